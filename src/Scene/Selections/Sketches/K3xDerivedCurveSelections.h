/*
 * Ties a kernel object that owns sketch curves to a place in the browser or the scene, through one
 * template that the classes for the single kinds of object fill in. The template takes the sketch
 * from the object and draws the object's geometries, at a width that a derived class changes by
 * overriding PlainWidth. The classes that override OnTarget also declare GenerateFromTarget, so
 * that a stored target can be turned back into a selection. Projections have a level of their own,
 * which holds them as plain groups and casts them back when asked.
 */
#pragma once

// Selections of what has put curves into a 3-D sketch. Each highlights those curves, and can be deleted only while its
// sketch is edited.

#include "host/Kernel/Sketch/WNxSketchGroups.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Selections/Sketches/K3xSketch3dSelection.h"

// The base depends on the template argument, so its members have to be reached through this-> or
// Base::, or the compiler does not look for them there.
template <class Object>
class K3xDerivedCurveSelection : public KQxNamedSketchGroupSelection<K3xSketch3dSelection, Object> {
  using Base = KQxNamedSketchGroupSelection<K3xSketch3dSelection, Object>;

 public:
  // The object must not be null, since its sketch is read from it before the base is built.
  K3xDerivedCurveSelection(const ZObRef<Object>& object, const QLxAbsPath& browserPath)
      : Base(object, object->GetSketch3d(), browserPath) {}
  // For a selection made from the scene and not from the browser. No pick place is known here, so
  // a default point is passed.
  K3xDerivedCurveSelection(const ZObRef<Object>& object, const GJxScenePath& path)
      : Base(object, object->GetSketch3d(), path, OgmPoint3d()) {}

  // Draws nothing when there is no group. The width comes from the virtual PlainWidth, so a
  // derived class changes it without overriding the drawing.
  void OnDraw(GJxGraphicsContext& context, bool) override {
    if (this->Group()) this->DrawMembers(context, this->Group()->GetGeometries(), PlainWidth());
  }

 protected:
  /// Of the highlight of a curve that has no line style of its own.
  virtual float PlainWidth() const { return Base::kPlainElementWidth; }
  // Read from the highlight style at each call, so a derived class keeps no copy that could differ
  // from it.
  static float ThickWidth() { return KQxHighlightUtil::ThickLineStyle().GetWidth(); }
};

class K3xOffsetSelection : public K3xDerivedCurveSelection<WNxOffsetCurve3> {
  ZPX_SELECTION(K3xDerivedCurveSelection, 419, kDerivedCurve3SelectionName);

 public:
  using K3xDerivedCurveSelection::K3xDerivedCurveSelection;
  /// Null unless it has a line in the browser.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxOffsetCurve3>& GetOffsetConstraint() const { return Group(); }
  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group()); }
};

// Has the same type name as K3xOffsetSelection, so code that must tell the two apart has to go by
// the class and not by the name.
class K3xCurveOnSurfaceSelection : public K3xDerivedCurveSelection<WNxCurveOnSurface> {
  ZPX_SELECTION(K3xDerivedCurveSelection, 411, kDerivedCurve3SelectionName);

 public:
  using K3xDerivedCurveSelection::K3xDerivedCurveSelection;
  /// Null unless it has a line in the browser.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxCurveOnSurface>& GetCurveOnSurface() const { return Group(); }
  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group()); }
};

class K3xHelixCurveSelection : public K3xDerivedCurveSelection<WNxHelixConstraint3> {
  ZPX_SELECTION(K3xDerivedCurveSelection, 416, kHelixCurveSelectionName);

 public:
  using K3xDerivedCurveSelection::K3xDerivedCurveSelection;

  const ZObRef<WNxHelixConstraint3>& GetHelixConstraint() const { return Group(); }

 private:
  // It can be private because OnDraw calls it through the template, where it is protected.
  float PlainWidth() const override { return ThickWidth(); }
};

// Keeps the template's PlainWidth, so its curves are highlighted thinner or thicker only as their
// own line styles say.
class K3xEquationCurve3Selection : public K3xDerivedCurveSelection<WNxEquationCurve3> {
  ZPX_SELECTION(K3xDerivedCurveSelection, 414, kEquationCurveSelectionName);

 public:
  using K3xDerivedCurveSelection::K3xDerivedCurveSelection;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxEquationCurve3>& GetEquationCurve3() const { return Group(); }
  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group()); }
};

class K3xIntersectionCurveSelection : public K3xDerivedCurveSelection<WNxIntersectionCurve> {
  ZPX_SELECTION(K3xDerivedCurveSelection, 417, kIntersectionCurveSelectionName);

 public:
  using K3xDerivedCurveSelection::K3xDerivedCurveSelection;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxIntersectionCurve>& GetIntersectionCurve() const { return Group(); }
  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group()); }

 private:
  float PlainWidth() const override { return ThickWidth(); }
};

class K3xSilhouetteCurveSelection : public K3xDerivedCurveSelection<WNxSilhouette3DCurves> {
  ZPX_SELECTION(K3xDerivedCurveSelection, 424, kSilhouetteCurveSelectionName);

 public:
  using K3xDerivedCurveSelection::K3xDerivedCurveSelection;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  const ZObRef<WNxSilhouette3DCurves>& GetSilhouetteCurve() const { return Group(); }
  NZxPathedObject OnTarget() const override { return MakeObjectTarget(Group()); }
};

/// Something that was projected to a surface.
class K3xProjectionBaseSelection : public K3xDerivedCurveSelection<WNxSketchGroup> {
  // The group is held as WNxSketchGroup, the type that both kinds of projection share, so one base
  // serves curves and whole sketches.
  ZPX_SELECTION(K3xDerivedCurveSelection, 421, kProjectionSelectionName);

 public:
  const ZObRef<WNxSketchGroup>& GetNode() const { return Group(); }
  // Gives an empty list without a group, so a caller can loop over the result unchecked.
  WNxGeometries GetProjectionGeometries() const { return Group() ? Group()->GetGeometries() : WNxGeometries(); }

 protected:
  // Protected, so that a projection is made only as one of the derived kinds. The constructor that
  // takes a scene path is not passed on, which leaves the browser path as the way in.
  K3xProjectionBaseSelection(const ZObRef<WNxSketchGroup>& projection, const QLxAbsPath& browserPath)
      : K3xDerivedCurveSelection(projection, browserPath) {}

 private:
  float PlainWidth() const override { return ThickWidth(); }
};

class K3xProjectionCurveSelection : public K3xProjectionBaseSelection {
  ZPX_SELECTION(K3xProjectionBaseSelection, 422, kProjectionCurveSelectionName);

 public:
  using Projection = ZObRef<WNxCurveToSurfaceProjection>;

  // Taking the exact kind of projection here is what lets GetProjectionCurve cast the plain group
  // back.
  K3xProjectionCurveSelection(const Projection& projection, const QLxAbsPath& browserPath)
      : K3xProjectionBaseSelection(projection, browserPath) {}

  // Null when there is no group, so the result has to be checked before it is used.
  Projection GetProjectionCurve() const { return Projection::DynamicCast(GetNode()); }
};

class K3xProjectionSketchSelection : public K3xProjectionBaseSelection {
  ZPX_SELECTION(K3xProjectionBaseSelection, 423, kProjectionSketchSelectionName);

 public:
  using Projection = ZObRef<WNxSketchToSurfaceProjection>;

  K3xProjectionSketchSelection(const Projection& projection, const QLxAbsPath& browserPath)
      : K3xProjectionBaseSelection(projection, browserPath) {}

  // The same cast back from the plain group as in K3xProjectionCurveSelection, and it can give
  // null for the same reason.
  Projection GetProjectionSketch() const { return Projection::DynamicCast(GetNode()); }
};
