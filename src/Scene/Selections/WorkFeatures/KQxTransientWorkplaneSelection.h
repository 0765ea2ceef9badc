#pragma once

#include "host/Scene/WorkFeatures/KQxTransientWorkplaneNode.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelectionMessages.h"

/// A plane that a command shows for a while in the active document. Its path ends at the plane's node.
class KQxTransientWorkplaneSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 635, kTransientWorkplaneSelectionName);

 public:
  KQxTransientWorkplaneSelection(const GJxScenePath& path, const OgmPoint3d& pickPoint);

  /// What the plane was derived from.
  OQxEDGE Edge() const { return Node() ? Node()->Edge() : OQxEDGE(); }
  OQxFACE Face() const { return Node() ? Node()->Face() : OQxFACE(); }
  /// The rectangle as it is drawn, in world coordinates and in the scratch partition.
  OQxFACE MakeRectangleFace() const;

  bool IsEqual(const ZPxSelection& other) const override;
  void SetTypes() override;
  BBox BoundingBox() const override { return Node() ? Node()->BoundingBox().Transformed(NetXform()) : BBox(); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  ZObRef<KQxTransientWorkplaneNode> Node() const {
    return ZObRef<KQxTransientWorkplaneNode>::DynamicCast(GetPath().Top());
  }
};
