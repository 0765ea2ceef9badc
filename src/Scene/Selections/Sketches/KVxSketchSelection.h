#pragma once

#include "src/Scene/Selections/Sketches/KQxSketchGroupSelection.h"

/// The base of the selections in a planar sketch. Inside a block the path goes on from the node of the sketch through
/// that of each instance and of its definition.
class KVxSketchSelection : public KQxSketchSelectionBase {
  ZPX_SELECTION(KQxSketchSelectionBase, 459, kSketchSelectionName);

 public:
  using Sketch = ZObRef<WNxPlanarSketch>;

  /// `SketchPathOf` for a generator. In a drawing, only what lies in the sketch that is being edited comes back.
  static GJxScenePath AcceptedPathOf(const NZxPathedObject& target, const Sketch& sketch);

  /// The outermost sketch on the path, and the innermost: they differ inside a block.
  Sketch GetSketch() const;
  Sketch GetOwningSketch() const;
  /// The instances that the path passes through.
  WNxSketchOccPath GetSketchOccPath() const;
  /// Whether all that the selection names is still there.
  virtual bool IsSelectionValid() const { return HierPath<GJxScenePath>() != nullptr; }
  /// Whether any sketch on the path is active.
  bool IsOnActiveSketch() const;

  /// With the blocks of the sketch.
  BBox BoundingBox() const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 protected:
  KVxSketchSelection(const Sketch& sketch, const GJxScenePath& path, const OgmPoint3d& pickPoint)
      : KQxSketchSelectionBase(sketch, path, pickPoint) {}
  KVxSketchSelection(const Sketch& sketch, const QLxAbsPath& browserPath)
      : KQxSketchSelectionBase(sketch, browserPath) {}
  /// Leads the path on through the instances, unless it ends so, and measures at the scale of the sketch.
  KVxSketchSelection(const Sketch& sketch, const WNxSketchOccPath& instances, const GJxScenePath& path,
                     const OgmPoint3d& pickPoint);

  /// Whether the user is editing the sketch or the block that holds the selected thing.
  bool IsOwningSketchEdited() const { return KQxSketchSelectionUtil::IsBeingEdited(GetOwningSketch()); }
  /// Hands out the request, if the document has styles for its objects.
  HBxResult AssignStyle(const ZObRef<WNxObject>& object, std::string_view collection, const ZObRef<ZPxStyle>& style,
                        SmartPtr<ZPxChangeRequest>& request) const;

  /// These change the state of the target. A drawing has no model to show through, but keeps ranges of depth for
  /// highlights, and behind them for the marks that go with them.
  void ShowThrough(HWxDrawTarget& target) const;
  void UseMarkDepth(HWxDrawTarget& target) const;
  /// Highlights an item of the node.
  void DrawItem(GJxGraphicsContext& context, bool highlight, const ZObRef<KVxSketchNodeBase>& node,
                const Item& item) const;
  /// Highlights the whole block whose instance node the path ends at.
  void DrawInstance(GJxGraphicsContext& context, bool highlight, const GJxScenePath& path) const;
  /// In world coordinates, of the block whose instance node the path ends at.
  static BBox GetBBox(const GJxScenePath& path);
};

/// A point, a curve or a block instance of a planar sketch.
class KVxSketchGeomSelection : public KVxSketchSelection {
  ZPX_SELECTION(KVxSketchSelection, 456, kSketchGeomSelectionName);

 public:
  /// What a stored target names, with the instances that it was seen through.
  static WNxSketchOccGeom OccurrenceOf(const NZxPathedObject& target);

  virtual ZObRef<WNxGeometry2> GetGeometry() const { return m_geometry; }
  /// The geometry with the instances that it was picked through; null when it or the path is gone.
  WNxSketchOccGeom GetSketchGeomOccGeom() const;
  ZObRef<WNxObject> GetSelectionObject() const override { return GetGeometry(); }

  bool IsSelectionValid() const override { return GetGeometry() && KVxSketchSelection::IsSelectionValid(); }
  bool IsEqual(const ZPxSelection& other) const override;
  /// The same in every occurrence of the geometry.
  uint32_t HashKey() const override;
  bool IsComponentOf(const ZPxSelection& other) const override;
  bool CanDelete() const override { return GetGeometry() && IsOwningSketchEdited() && GetGeometry()->CanDelete(); }
  /// Leaves `layer` as it is for geometry that lies on none.
  HBxResult GetLayer(ZObRef<ZPxStyle>& layer) const override;
  HBxResult SetLayer(const ZObRef<ZPxStyle>& layer, SmartPtr<ZPxChangeRequest>& request) const override;

  Item GetDlItem() const override { return ItemOf(GetGeometry()); }
  void HighlightAssociatedConstraintBars(GJxGraphicsContext& context) override;

 protected:
  KVxSketchGeomSelection(const Sketch& sketch, const WNxSketchOccGeom& geometry, const GJxScenePath& path,
                         const OgmPoint3d& pickPoint)
      : KVxSketchSelection(sketch, geometry.GetSketchOccPath(), path, pickPoint), m_geometry(geometry.GetGeometry()) {}
  KVxSketchGeomSelection(const Sketch& sketch, const QLxAbsPath& browserPath)
      : KVxSketchSelection(sketch, browserPath) {}
  /// Knows neither its sketch nor its path: a selection in a light-weight scene finds them when it is asked.
  explicit KVxSketchGeomSelection(const OgmPoint3d& pickPoint) : KVxSketchSelection(nullptr, GJxScenePath(), pickPoint) {}

  /// For a selection that finds out what it stands for only when it is asked.
  void SetGeometry(const ZObRef<WNxGeometry2>& geometry) const { m_geometry = geometry; }
  /// `GenerateFromTarget` for a class that is made from an occurrence of a `Geometry`.
  template <class Selection, class Geometry>
  static SmartPtr<HBxSelection> Regenerate(const NZxPathedObject& target) {
    const WNxSketchView<Geometry> geometry(OccurrenceOf(target));
    const GJxScenePath path = geometry ? AcceptedPathOf(target, geometry.GetPlanarSketch()) : GJxScenePath();
    return path.IsEmpty() ? nullptr : MakeSmart<Selection>(geometry.GetPlanarSketch(), geometry, path);
  }
  /// `OnTarget` that keeps the instances.
  NZxPathedObject MakeOccurrenceTarget() const;
  /// From the coordinates of the geometry to those of the top document.
  OgmMatrix3d GeometryToWorld() const;
  /// What the layer of the selection is that of.
  virtual ZObRef<WNxObject> GetLayerOwner() const { return GetGeometry(); }

 private:
  mutable ZObRef<WNxGeometry2> m_geometry;
};

/// A planar sketch as a whole.
class KVxSketchObjectSelection : public KQxNamedSketchGroupSelection<KVxSketchSelection, WNxPlanarSketch> {
  ZPX_SELECTION(KQxNamedSketchGroupSelection, 457, kSketchObjectSelectionName);

 public:
  KVxSketchObjectSelection(const Sketch& sketch, const GJxScenePath& path, const OgmPoint3d& pickPoint = {})
      : KQxNamedSketchGroupSelection(sketch, sketch, path, pickPoint) {}
  KVxSketchObjectSelection(const Sketch& sketch, const QLxAbsPath& browserPath)
      : KQxNamedSketchGroupSelection(sketch, sketch, browserPath) {}
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  /// The selected one, wherever it lies. Asking activates its component.
  Sketch GetSketch() const;
  /// Whether the highlight takes in the dimensions, as it does at first.
  void HighlightDimensions(bool highlight) { m_highlightDimensions = highlight; }

  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group(), WNxPlanarSketch::kObjectType); }
  bool CanDelete() const override;
  EClass Classify() const override { return EClass::kCurve; }
  /// The plane of the sketch.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  bool m_highlightDimensions = true;
};

/// A whole sketch that has no highlight.
class KVxSketchWithoutGeomSelection : public KVxSketchObjectSelection {
  ZPX_SELECTION(KVxSketchObjectSelection, 460, kSketchWithoutGeomSelectionName);

 public:
  KVxSketchWithoutGeomSelection(const Sketch& sketch, const GJxScenePath& path)
      : KVxSketchObjectSelection(sketch, path) {}

  void Draw(GJxGraphicsContext&, bool) override {}
};
