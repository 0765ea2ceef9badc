/*
 * Represents a 3-D sketch as a whole, or one of its constraints, as a selection that can be drawn,
 * compared, stored as a target and rebuilt from it. The common base fixes the drawing sequence in
 * Draw and takes what to draw from GetDlItem. The whole-sketch class inherits its equality and
 * renaming from the group templates, while the constraint class supplies its own target and
 * equality.
 */
#pragma once

#include "src/Scene/Selections/Sketches/KQxSketchGroupSelection.h"

class WNxConstraint3;

/// The base of the selections in a 3-D sketch, whose coordinates are those of its part.
class K3xSketch3dSelection : public KQxSketchSelectionBase {
  ZPX_SELECTION(KQxSketchSelectionBase, 427, kSketch3dSelectionName);

 public:
  using Sketch = ZObRef<WNxSketch3d>;

  // Null when the stored sketch is not a WNxSketch3d. The whole-sketch selection overrides this to
  // return its group instead.
  virtual Sketch GetSketch3d() const { return Sketch::DynamicCast(StoredSketch()); }

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  // Ignores the highlight flag and draws nothing when GetDlItem is null, as it is for constraints;
  // Draw still goes on to the associated constraint bars.
  void OnDraw(GJxGraphicsContext& context, bool) override {
    KQxSketchSelectionUtil::DrawWithGlyphs(context, GetDlItem());
  }

 protected:
  K3xSketch3dSelection(const Sketch& sketch, const GJxScenePath& path, const OgmPoint3d& pickPoint)
      : KQxSketchSelectionBase(sketch, path, pickPoint) {}
  K3xSketch3dSelection(const Sketch& sketch, const QLxAbsPath& browserPath)
      : KQxSketchSelectionBase(sketch, browserPath) {}
};

/// A 3-D sketch as a whole.
class K3xSketch3dObjectSelection : public KQxNamedSketchGroupSelection<K3xSketch3dSelection, WNxSketch3d> {
  ZPX_SELECTION(KQxNamedSketchGroupSelection, 426, kSketch3dObjectSelectionName);

 public:
  // The sketch is passed twice: first as the group's object, which IsEqual compares, then as the
  // stored sketch, from which the display item is taken.
  K3xSketch3dObjectSelection(const Sketch& sketch, const GJxScenePath& path, const OgmPoint3d& pickPoint = {})
      : KQxNamedSketchGroupSelection(sketch, sketch, path, pickPoint) {}
  K3xSketch3dObjectSelection(const Sketch& sketch, const QLxAbsPath& browserPath)
      : KQxNamedSketchGroupSelection(sketch, sketch, browserPath) {}
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  /// Asking activates its component.
  Sketch GetSketch3d() const override;

  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group()); }
  bool CanDelete() const override;
  EClass Classify() const override { return EClass::kCurve; }
};

/// A constraint of a 3-D sketch. It comes only from a stored target, and has no highlight.
class K3xGeoConstraintSelection : public K3xSketch3dSelection {
  ZPX_SELECTION(K3xSketch3dSelection, 415, kSketch3dConstraintSelectionName);

 public:
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxConstraint3>& GetConstraint() const { return m_constraint; }

  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  bool CanDelete() const override;
  // With no item, the inherited BoundingBox is empty as well.
  Item GetDlItem() const override { return nullptr; }

 private:
  K3xGeoConstraintSelection(const Sketch& sketch, const ZObRef<WNxConstraint3>& constraint, const GJxScenePath& path);

  ZObRef<WNxConstraint3> m_constraint;
};
