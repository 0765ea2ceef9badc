#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Database/ZObField.h"
#include "host/Geometry/OgmEntity3d.h"
#include "host/Geometry/OgmMatrix3d.h"

/// Names an entity of a drawing: the handle of each block reference on the way, outermost first, and then its own.
using WNxPlwnGeomPath = std::vector<std::u16string>;

/// The geometries of one entity by their index, and those of several entities by their paths.
using WNxPlwnOgmEntity3dMap = std::map<uint32_t, std::unique_ptr<OgmEntity3d>>;
using WNxPlwnHandleToOgmEntity3dMap = std::map<WNxPlwnGeomPath, WNxPlwnOgmEntity3dMap>;

/// What an entity of a drawing is. The number is also the item identifier of the display list that shows it.
enum class WNxPlwnKind : int32_t {
  kNone = 0,
  kBlockReference = 3,
  kPoint = 7,
  kLine = 8,
  kArc = 9,
  kCircle = 10,
  kEllipse = 11,
  kSpline = 12,
  kLightPolyline = 13,
  kPolyline2d = 14,
  kPolyline3d = 15,
  /// Shown whole or not at all, like a dimension or a hatch.
  kComplex = 16,
  kBlockContent = 17,
  /// Any number of geometries, each with its own index.
  kCompound = 18,
  kComplexLeader = 19,
  kVRT = 20,
};

constexpr bool IsPolylineKind(WNxPlwnKind kind) {
  return kind >= WNxPlwnKind::kLightPolyline && kind <= WNxPlwnKind::kPolyline3d;
}
constexpr bool IsCompoundKind(WNxPlwnKind kind) { return kind == WNxPlwnKind::kCompound || kind == WNxPlwnKind::kVRT; }

/// One entity of a 2-D drawing, in the drawing's own units.
struct WNxPlwnEntity {
  std::u16string handle;
  WNxPlwnKind kind = WNxPlwnKind::kNone;
  /// Points and bounded curves.
  std::vector<OgmShared<OgmEntity3d>> geometry;
  /// Written at the origin of `transform`.
  std::u16string text;
  /// For a block reference: the handle of its block, and where that is put.
  std::u16string block;
  OgmMatrix3d transform;
  ZOB_FIELDS(handle, kind, geometry, text, block, transform);
};

/// The contents of a drawing file, as a translator hands them over.
struct WNxPlwnDrawing {
  std::vector<WNxPlwnEntity> entities;
  std::map<std::u16string, std::vector<WNxPlwnEntity>> blocks;
  ZOB_FIELDS(entities, blocks);
};
