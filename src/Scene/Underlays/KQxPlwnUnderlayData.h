#pragma once

#include <string>

#include "host/Database/ZObRef.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Scene/GJxSelection.h"

class KQxComponentNode;
class WNxComponent;
class WNxFeature;
class WNxPlwnUnderlayGenerator;
class WNxPlwnUnderlayPlacement;

/// What a command collects for placing or editing an underlay. Nothing is checked here.
struct KQxPlwnUnderlayData {
  /// Its values are the command's own.
  enum class BodyAction : int32_t {};

  void SetData(std::u16string file, const OgmMatrix3d& matrix, ZObRef<WNxPlwnUnderlayGenerator> underlay) {
    path = std::move(file);
    transform = matrix;
    generator = underlay;
  }

  std::u16string path;
  OgmMatrix3d transform;
  ZObRef<WNxPlwnUnderlayGenerator> generator;
  ZObRef<WNxPlwnUnderlayPlacement> placement;
  SmartPtr<ZPxSelection> basePlaneSelection, originSelection, locateSelection;
  /// Expressions.
  std::u16string moveX = u"0.0", moveY = u"0.0", rotateAngle = u"0.0";
  ZObRef<KQxComponentNode> componentNode;
  ZObRef<WNxComponent> containingComponent;
  /// Opposite corners of the crop.
  OgmPoint3d cropFirstPoint, cropSecondPoint;
  ZObRef<WNxFeature> rolledToFeature;
  BodyAction bodyAction{};
};
