#pragma once

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "src/Scene/Selections/KQxCachedSelInterface.h"
#include "src/Scene/Selections/Sketches/KVxConstraintSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"

class KQxCachedGraphicsGeometrySceneNode;

/// What the selections of a curve, a point or a dimension of a planar sketch share when they were picked in a
/// light-weight scene. They draw and compare through the cached graphics. The real sketch node, the sketch and what
/// was picked are found the first time a command asks for them, and kept; until then the selection has only its
/// pick.
template <class Base>
class KVxCacheSketchSelection : public Base, public KQxCachedSelInterface {
 public:
  const GJxScenePath& GetSelectedPath() const override { return GetCachedPath(); }
  /// The real path, once it leads to a sketch node; empty before.
  const GJxScenePath& GetPath() const override;
  /// Only the scene path; null while it cannot be made.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    if (type != typeid(GJxScenePath)) return nullptr;
    const GJxScenePath& path = GetPath();
    return path.IsValid() ? &path : nullptr;
  }
  OgmMatrix3d NetXform() const override { return GetNetXform(); }
  ZPxSceneDoc* GetDocument() const override { return ZPxSceneDoc::Of(GetNonBodyRep()); }

  /// That of the cached graphics, or, when they have none, that of the real item.
  BBox BoundingBox() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override {
    KQxCachedSelInterface::Draw(context, highlight && !this->IsPrivateFlagOn(GJxSelection::kKeepColors));
  }
  /// The same for every pick of its class: picks of different items may be equal.
  uint32_t HashKey() const override { return this->GetSelectionType(); }

 protected:
  explicit KVxCacheSketchSelection(KQxCachedPick pick) : Base(pick.item.IntersectPt()), KQxCachedSelInterface(pick) {}

  /// The node that the pick met, when it is the light-weight node of a sketch.
  ZObRef<KQxCachedGraphicsGeometrySceneNode> GetCachedNode() const;
  /// The real sketch node, once the path leads there; null while it cannot be reached.
  ZObRef<KVxSketchNode> RealSketchNode() const;
  /// Whether the other is of the same class and was picked on the same path.
  bool IsSamePick(const ZPxSelection& other, const KQxCachedSelInterface*& cached) const;
};

/// A curve of a planar sketch, picked in a light-weight scene.
class KVxCacheCurveSelection : public KVxCacheSketchSelection<KVxCurveSelection> {
  ZPX_SELECTION(KVxCurveSelection, 430);

 public:
  explicit KVxCacheCurveSelection(KQxCachedPick pick) : KVxCacheSketchSelection(std::move(pick)) {
    KVxCacheCurveSelection::SetTypes();
  }

  /// Found in the real sketch node's list by the identifier of the item that was picked.
  ZObRef<WNxGeometry2> GetGeometry() const override;
  // TODO(KQxCachedGraphicsUtil::GetPassiveNZxObject): while the component is not loaded, store the pick as the passive
  // object of the cached graphics, of code 0x5002700 for a line and, for a circle, 0x5003500 when it is closed and
  // 0x5003200 when it is open; until then it is stored as the real curve, once that is found.
  bool IsEqual(const ZPxSelection& other) const override;
  /// From the cached graphics: a line, or else an arc, which is a circle when it is closed.
  void SetTypes() override;
};

/// A point of a planar sketch, picked in a light-weight scene: a point item, or an end of a curve item.
class KVxCachePointSelection : public KVxCacheSketchSelection<KVxPointSelection> {
  ZPX_SELECTION(KVxPointSelection, 431);

 public:
  explicit KVxCachePointSelection(KQxCachedPick pick);

  ZObRef<WNxGeometry2> GetGeometry() const override;
  // TODO(KQxCachedGraphicsUtil::GetPassiveNZxObject): the same as the curve's, of code 0x5002900.
  /// Equal also to a pick of another item at the same point.
  bool IsEqual(const ZPxSelection& other) const override;
  /// An end of a curve is marked where it lies; a point item is highlighted itself.
  void Draw(GJxGraphicsContext& context, bool highlight) override;

 private:
  /// The point of the curve item nearest the pick: an end, or the middle.
  std::optional<Snap> PickedPoint() const { return ApproxPoint(GetRenderItem(), ClosestPoint()); }
  ZObRef<WNxPoint2> FindPoint(const ZObRef<KVxSketchNode>& node) const;
};

/// A dimension of a planar sketch, picked in a light-weight scene.
class KVxCacheDimensionSelection : public KVxCacheSketchSelection<KVxDimensionSelection> {
  ZPX_SELECTION(KVxDimensionSelection, 664);

 public:
  explicit KVxCacheDimensionSelection(KQxCachedPick pick) : KVxCacheSketchSelection(std::move(pick)) {}

  /// Found among the dimension lists of the real sketch node by the identifier of the item that was picked.
  ZObRef<WNxConstraint2> GetConstraint() const override;
  bool IsEqual(const ZPxSelection& other) const override;
};
