#pragma once

#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KQxCacheSketchSelection.h"

/// A curve of a 3-D sketch, picked in a light-weight scene.
class K3xCacheCurveSelection : public KQxCacheSketchSelection<K3xCurveSelection, K3xSketch3dNode> {
  ZPX_SELECTION(K3xCurveSelection, 408);

 public:
  explicit K3xCacheCurveSelection(KQxCachedPick pick) : KQxCacheSketchSelection(std::move(pick)) {}

  /// The kind of geometry of the item that was picked.
  OQxGeometryType GetGeometryType() const { return GetRenderItem().GeomType(); }

  /// Looked for anew in the real sketch node's list, each time, by the identifier of the item that was picked.
  ZObRef<WNxGeometry3> GetGeometry() const override;
  /// Taken from the light-weight node of the 3-D sketch when it names one of the component, without making the real
  /// path; else from the real path's sketch node. Kept once found.
  Sketch GetSketch3d() const override;
  bool IsEqual(const ZPxSelection& other) const override { return IsSameItem(other, false); }
};

/// A point of a 3-D sketch, picked in a light-weight scene: a point item, or an end of a curve item.
class K3xCachePointSelection : public KQxCacheSketchSelection<K3xPointSelection, K3xSketch3dNode> {
  ZPX_SELECTION(K3xPointSelection, 665);

 public:
  explicit K3xCachePointSelection(KQxCachedPick pick);

  /// Found once in the real sketch node's list, and kept.
  ZObRef<WNxGeometry3> GetGeometry() const override;
  Sketch GetSketch3d() const override;
  /// Equal also to a pick of another item at the same point.
  bool IsEqual(const ZPxSelection& other) const override { return IsSameItem(other, true); }
  uint32_t HashKey() const override { return 0; }
  /// An end of a curve is marked where it lies; a point item is highlighted itself.
  void Draw(GJxGraphicsContext& context, bool highlight) override { DrawPoint(context, highlight); }
};
