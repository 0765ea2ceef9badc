#pragma once

// Selections of what stands for several members of a planar sketch.

#include "host/Kernel/Sketch/WNxSketchGroups.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "host/Kernel/Sketch/WNxSketchReferences.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"

class KVxEquationCurve2Selection : public KQxNamedSketchGroupSelection<KVxSketchSelection, WNxEquationCurve2> {
  ZPX_SELECTION(KQxNamedSketchGroupSelection, 443, kEquationCurveSelectionName);

 public:
  KVxEquationCurve2Selection(const ZObRef<WNxEquationCurve2>& curve, const QLxAbsPath& browserPath)
      : KQxNamedSketchGroupSelection(curve, curve->GetSketch(), browserPath) {}
  KVxEquationCurve2Selection(const ZObRef<WNxEquationCurve2>& curve, const GJxScenePath& path)
      : KQxNamedSketchGroupSelection(curve, curve->GetSketch(), path, OgmPoint3d()) {}
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxEquationCurve2>& GetEquationCurve2() const { return Group(); }

  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group()); }
  /// Not while a pattern copies it.
  bool CanDelete() const override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;
};

/// The edges that were projected from where the sketch's plane cuts the model.
class KVxProjectCutEdgesSelection : public KQxNamedSketchGroupSelection<KVxSketchSelection, WNxProjectCutEdges> {
  ZPX_SELECTION(KQxNamedSketchGroupSelection, 454, kProjectCutEdgesSelectionName);

 public:
  KVxProjectCutEdgesSelection(const ZObRef<WNxProjectCutEdges>& edges, const QLxAbsPath& browserPath)
      : KQxNamedSketchGroupSelection(edges, edges->GetSketch(), browserPath) {}
  /// Null unless they have a line in the browser.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxProjectCutEdges>& GetCutEdges() const { return Group(); }

  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group()); }
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;
};

/// A pattern: its members, and the outline that bounds it.
class KVxSketchPatternSelection : public KQxSketchGroupSelection<KVxSketchSelection, WNx2dSketchPattern> {
  ZPX_SELECTION(KQxSketchGroupSelection, 462, kSketchPatternSelectionName);

 public:
  KVxSketchPatternSelection(const ZObRef<WNx2dSketchPattern>& pattern, const QLxAbsPath& browserPath)
      : KQxSketchGroupSelection(pattern, pattern->GetSketch(), browserPath) {}
  /// Null unless it has a line in the browser.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNx2dSketchPattern>& GetPattern() const { return Group(); }

  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group()); }
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  void DrawBoundary(HWxDrawTarget& target) const;
};

class KVxSketchFragmentSelection : public KQxSketchGroupSelection<KVxSketchSelection, WNxSketchFragment> {
  ZPX_SELECTION(KQxSketchGroupSelection, 455, kSketchFragmentSelectionName);

 public:
  KVxSketchFragmentSelection(const ZObRef<WNxSketchFragment>& fragment, const QLxAbsPath& browserPath)
      : KQxSketchGroupSelection(fragment, fragment->GetSketch(), browserPath) {}
  KVxSketchFragmentSelection(const ZObRef<WNxSketchFragment>& fragment, const GJxScenePath& path)
      : KQxSketchGroupSelection(fragment, fragment->GetSketch(), path, OgmPoint3d()) {}

  const ZObRef<WNxSketchFragment>& GetFragment() const { return Group(); }

  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  ZObRefBase BrowserSubject() const override { return Group(); }
};

/// A loop of edges together with the curves that were projected from it. By its kind it is no sketch selection.
class KVxLoopProjectionSelection : public KQxSketchSelectionBase {
  ZPX_SELECTION(KQxSketchSelectionBase, 448, kLoopProjectionSelectionName);

 public:
  using Loop = ZObRef<WNxReferenceEdgeLoopId>;

  KVxLoopProjectionSelection(const Loop& loop, const ZObRef<WNxPlanarSketch>& sketch, const QLxAbsPath& browserPath)
      : KQxSketchSelectionBase(sketch, browserPath), m_loop(loop) {}
  KVxLoopProjectionSelection(const Loop& loop, const ZObRef<WNxPlanarSketch>& sketch, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint = {})
      : KQxSketchSelectionBase(sketch, path, pickPoint), m_loop(loop) {}

  const Loop& GetLoop() const { return m_loop; }

  bool IsEqual(const ZPxSelection& other) const override;
  /// While its sketch is edited, unless a pattern copies any of its curves.
  bool CanDelete() const override;
  /// Hands out no request for a loop that has no line in the browser.
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  /// It has no one item, and so an empty box.
  Item GetDlItem() const override { return nullptr; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  ZObRefBase BrowserSubject() const override { return m_loop; }

  Loop m_loop;
};

/// A placed block, with all the blocks inside it. Its path ends at the node of the instance.
class KQxSketchRigidSetInstSelection : public KVxSketchGeomSelection {
  ZPX_SELECTION(KVxSketchGeomSelection, 633, kSketchBlockSelectionName);

 public:
  KQxSketchRigidSetInstSelection(const Sketch& sketch, const QLxAbsPath& browserPath);
  KQxSketchRigidSetInstSelection(const Sketch& sketch, const GJxScenePath& path, const OgmPoint3d& pickPoint = {});
  /// The occurrence is that of the component that holds the sketch; empty in that component itself.
  KQxSketchRigidSetInstSelection(const WNxOccurrencePath& occurrence, const WNxSketchOccPath& instances);
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  /// All instances down to the selected one; and those of them from the sketch or block that is being edited on.
  const WNxSketchOccPath& GetInstancePath() const { return m_instances; }
  const WNxSketchOccPath& GetRelativeInstancePath() const { return m_relative; }
  /// The selected instance.
  ZObRef<WNxGeometry2> GetGeometry() const override;

  /// A point or a curve of the block that a command has singled out, by the relative path; never an insert point.
  const WNxSketchOccGeom& GetSelectedInstanceGeom() const { return m_singledOut; }
  void SetSelectedInstanceGeom(const WNxSketchOccGeom& geometry);

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  NZxPathedObject OnTarget() const override;
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;
  bool IsEqual(const ZPxSelection& other) const override;
  EClass Classify() const override;
  void SetTypes() override {}

  BBox BoundingBox() const override { return GetBBox(GetPath()); }
  Item GetDlItem() const override { return nullptr; }
  void OnDraw(GJxGraphicsContext& context, bool highlight) override;

 private:
  /// Takes the next instance on the way down.
  void Enter(const ZObRef<WNxRigidSetInstance2>& instance);
  GJxScenePath PathBelowComponent() const override;

  WNxSketchOccPath m_instances;
  WNxSketchOccPath m_relative;
  WNxSketchOccGeom m_singledOut;
  mutable QLxAbsPath m_entries;
};
