#pragma once

#include "src/Scene/Selections/Sketches/KQxCacheSketchSelection.h"
#include "src/Scene/Selections/Sketches/KVxConstraintSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"

/// A curve of a planar sketch, picked in a light-weight scene.
class KVxCacheCurveSelection : public KQxCacheSketchSelection<KVxCurveSelection, KVxSketchNode> {
  ZPX_SELECTION(KVxCurveSelection, 430);

 public:
  explicit KVxCacheCurveSelection(KQxCachedPick pick) : KQxCacheSketchSelection(std::move(pick)) {
    KVxCacheCurveSelection::SetTypes();
  }

  /// Found in the real sketch node's list by the identifier of the item that was picked, and kept.
  ZObRef<WNxGeometry2> GetGeometry() const override;
  /// The curve by its node id in the representation of the pick's occurrence, so that it holds while that component
  /// is not loaded; a curve of the cached graphics that is no line nor circle is stored as the real one.
  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override { return IsSameItem(other, false); }
  /// From the cached graphics: a line, or else an arc, which is a circle when it is closed.
  void SetTypes() override;
};

/// A point of a planar sketch, picked in a light-weight scene: a point item, or an end of a curve item.
class KVxCachePointSelection : public KQxCacheSketchSelection<KVxPointSelection, KVxSketchNode> {
  ZPX_SELECTION(KVxPointSelection, 431);

 public:
  explicit KVxCachePointSelection(KQxCachedPick pick);

  ZObRef<WNxGeometry2> GetGeometry() const override;
  /// A point item by its node id, as the curve's; an end of a curve item, whose identifier is the curve's, is stored
  /// as the real point.
  NZxPathedObject OnTarget() const override;
  /// Equal also to a pick of another item at the same point.
  bool IsEqual(const ZPxSelection& other) const override { return IsSameItem(other, true); }
  /// An end of a curve is marked where it lies; a point item is highlighted itself.
  void Draw(GJxGraphicsContext& context, bool highlight) override { DrawPoint(context, highlight); }
};

/// A dimension of a planar sketch, picked in a light-weight scene.
class KVxCacheDimensionSelection : public KQxCacheSketchSelection<KVxDimensionSelection, KVxSketchNode> {
  ZPX_SELECTION(KVxDimensionSelection, 664);

 public:
  explicit KVxCacheDimensionSelection(KQxCachedPick pick) : KQxCacheSketchSelection(std::move(pick)) {}

  /// Found among the dimension lists of the real sketch node by the identifier of the item that was picked.
  ZObRef<WNxConstraint2> GetConstraint() const override;
  bool IsEqual(const ZPxSelection& other) const override { return IsSameItem(other, false); }
};
