#pragma once

#include "host/Graphics/HWxDrawTarget.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Scene/Selections/Sketches/KQxSketchSelectionMessages.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

/// What the selections in planar and in 3-D sketches share. The scene path leads down to the node of the sketch, and
/// the pick point is in the coordinates of that node.
class KQxSketchSelectionBase : public VYxPartSelectionBase {
 public:
  using Item = ZObRef<GJxDisplayListItem>;

  /// From the root of the scene down to the node of the sketch that a stored target lies in; empty when an occurrence
  /// on the way is gone, or the sketch has no node.
  static GJxScenePath SketchPathOf(const NZxPathedObject& target, const ZObRef<WNxSketch>& sketch);

  /// One that was made in the browser works out its scene path here.
  const GJxScenePath& GetPath() const override;
  const GJxScenePath& GetSelectedPath() const override { return GetPath(); }
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  /// From the coordinates of the component that holds the sketch to those of the top document.
  OgmMatrix3d ComponentXform(KQxSpace space = KQxSpace::kWorld) const;
  BBox BoundingBox() const override;

  /// What shows the selected thing; null when nothing does.
  virtual Item GetDlItem() const = 0;
  /// Both are called with the coordinates of the selection in force.
  virtual void OnDraw(GJxGraphicsContext& context, bool highlight) = 0;
  virtual void HighlightAssociatedConstraintBars(GJxGraphicsContext&) {}

 protected:
  /// A path that stops at the component is led on to the sketch.
  KQxSketchSelectionBase(const ZObRef<WNxSketch>& sketch, const GJxScenePath& path, const OgmPoint3d& pickPoint);
  KQxSketchSelectionBase(const ZObRef<WNxSketch>& sketch, const QLxAbsPath& browserPath);

  /// As it was given.
  const ZObRef<WNxSketch>& StoredSketch() const { return m_sketch; }
  /// For a selection that finds out what it stands for only when it is asked.
  void SetStoredSketch(const ZObRef<WNxSketch>& sketch) const { m_sketch = sketch; }
  /// The last node of the path, if that is a sketch's.
  ZObRef<KVxSketchNodeBase> TopNode() const { return ZObRef<KVxSketchNodeBase>::DynamicCast(GetPath().Top()); }
  /// The item of a member of the sketch in that node, or null.
  Item ItemOf(const ZObRefBase& member) const;
  /// The list of all that the sketch shows, or null.
  Item WholeItem() const;

  /// How the scene path of a selection from the browser goes on from the node of its component.
  virtual GJxScenePath PathBelowComponent() const;
  /// Whose line in the browser stands for the selection; null for a class that has none.
  virtual ZObRefBase BrowserSubject() const { return {}; }

  /// Loads the graphics of the component, if they have been let go of.
  void ActivateComponent() const;
  /// Whether nothing uses the sketch, it is not rolled back, and its document is edited but in no special environment.
  /// Surface repair allows it when it edits `repaired`, the sketch's collector, and then no other environment counts.
  bool IsSketchFreeToDelete(const ZObRefBase& repaired = {}) const;

 private:
  mutable ZObRef<WNxSketch> m_sketch;
};

/// The steps that the selections of both kinds of sketch share.
namespace KQxSketchSelectionUtil {

/// Lets what is drawn from now on show through the model, if the user wants that of sketches.
void ShowThrough(HWxDrawTarget& target);
/// Whether a derived part uses the sketch, which is no dependent sketch: it may then leave the collector that holds it.
bool IsSketchUsedByDerivedPart(const ZObRef<WNxSketch>& sketch);
/// Draws an item where it lies in its list, and its constraint glyphs in their highlighted form.
void DrawWithGlyphs(GJxGraphicsContext& context, const ZObRef<GJxDisplayListItem>& item);
/// Draws an item with lines one pixel wider than its own or, if it has no line style, of `plainWidth`.
void DrawElement(GJxGraphicsContext& context, const ZObRef<GJxDisplayListItem>& item, float plainWidth);
/// Highlights the glyphs, in any bar of the node, of the constraints on a geometry.
void HighlightBarsOf(GJxGraphicsContext& context, const ZObRef<KVxSketchNodeBase>& node,
                     const ZObRef<WNxGeometry>& geometry);
/// What highlights a point: its coincident dot, unless it has none or the pick is on an arm of its centre mark.
ZObRef<GJxDisplayListItem> PointItem(const ZObRef<KVxSketchNodeBase>& node, const ZObRef<WNxGeometry>& point,
                                     bool isCenterMark, const OgmPoint3d& pickPoint);

/// From the centre of an arc to its point nearest the pick; of a closed one, the whole diameter.
OgmLineSeg3d RadiusThrough(const OgmCurve3d& curve, const OgmPoint3d& pickPoint);
/// Draws that, for an arc of a circle.
void DrawRadius(HWxDrawTarget& target, const OgmCurve3d& curve, const OgmPoint3d& pickPoint);
/// At the middle of the parameter, which need not be that of the length. A closed curve has none.
std::optional<OgmPoint3d> MiddleOf(const OgmCurve3d& curve);
/// How far along the curve a point lies, from 0 to 1. Near an end or the middle it snaps to that.
double SnappedFraction(const OgmCurve3d& curve, const OgmPoint3d& point);
bool IsSnapFraction(double fraction);
/// The parameters between two points of a curve. When they coincide: all of a closed curve, and none of an open one.
std::optional<OgmInterval> StretchBetween(const OgmCurve3d& curve, const OgmPoint3d& start, const OgmPoint3d& end);
/// For `kFull`, a straight curve becomes the unbounded line.
std::unique_ptr<OgmCurve3d> Extended(std::unique_ptr<OgmCurve3d> curve, KQxCurveExtent extent);

}  // namespace KQxSketchSelectionUtil
