/*
 * Derives a centre, an axis line and a radius or diameter from the ellipse that defines an edge.
 * The centre and radius selections go through FindCenter, while the axis reads the ellipse itself
 * because it also needs the normal and the major radius. Each of them copes with an edge that has
 * no such ellipse by leaving out the derived geometry.
 */
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"

#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

using namespace KQxHighlightUtil;

VYxEdgeArcSelection::VYxEdgeArcSelection(const VYxEntityPick& pick) : VYxEdgeSelectionBase(pick) {
  DefaultBoxToPickPoint();
  RenderUsingTwoPasses(true);
}

// The centre is read in the edge's own space and then taken to the requested one by the matrix.
std::optional<OgmPoint3d> VYxEdgeArcSelection::FindCenter(KQxSpace space) const {
  const auto ellipse = oqx::get_def_ellipse(Edge());
  return ellipse ? std::optional(MatrixTo(space) * ellipse->center) : std::nullopt;
}

VYxEdgeCenterPointSelection::VYxEdgeCenterPointSelection(const VYxEntityPick& pick) : VYxEdgeArcSelection(pick) {
  // Virtual calls in a constructor do not reach a more derived class, and the qualified name makes
  // that plain.
  VYxEdgeCenterPointSelection::SetTypes();
}

void VYxEdgeCenterPointSelection::Draw(GJxGraphicsContext& context, bool) {
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  DrawEdge(context);
  context.GetDrawTarget().SetLineStyle(ThickLineStyle());
  if (const auto center = FindCenter()) DrawMarker(context, *center, GJxMarkerStyle::kPlus);
}

void VYxEdgeCircleAxisSelection::Draw(GJxGraphicsContext& context, bool) {
  constexpr double kRadiiEachWay = 4;
  const auto ellipse = oqx::get_def_ellipse(Edge());
  if (!ellipse) return;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  // Scales the line with the edge: a major radius of 5 reaches 20 to each side of the centre, 40
  // in all if the normal has unit length.
  const OgmVector3d reach = ellipse->normal * (ellipse->majorRadius * kRadiiEachWay);
  context.GetDrawTarget().SetLineStyle(ThickLineStyle(HWxLineStyle::kCenterLine));
  context.GetDrawTarget().DrawLine(ellipse->center + reach, ellipse->center - reach);
}

VYxEdgeArcRadiusSelection::VYxEdgeArcRadiusSelection(const VYxEntityPick& pick) : VYxEdgeArcSelection(pick) {
  VYxEdgeArcRadiusSelection::SetTypes();
}

void VYxEdgeArcRadiusSelection::SetTypes() {
  // IsFullCircle is true only for circles, so an ellipse gets the arc sub type even if it is
  // closed.
  StoreTypes(EMainType::kCurve, IsFullCircle() ? ECurveSubType::kCircleRadius : ECurveSubType::kArcRadius,
             GeomEnum::kLine3);
}

std::optional<OgmLineSeg3d> VYxEdgeArcRadiusSelection::SegmentTo(const OgmPoint3d& end) const {
  const auto center = FindCenter();
  if (!center) return std::nullopt;
  // A closed edge starts at the mirror image of the end through the centre. With the centre at
  // (0,0) and the end at (5,0), it runs from (-5,0) with length 10; an open arc runs from (0,0)
  // with length 5.
  return OgmLineSeg3d(oqx::is_ClosedCurveEdge(Edge()) ? *center + (*center - end) : *center, end);
}

std::unique_ptr<OgmCurve3d> VYxEdgeArcRadiusSelection::MakeCurve(ECurveSubType, KQxCurveExtent, KQxSpace space) const {
  const auto nearest = oqx::find_nearest_point_on_entity(Edge(), ClosestPoint());
  // The closest point may lie off the edge, so it is first moved onto it; if that fails, it is
  // used as it stands.
  const auto segment = SegmentTo(nearest ? nearest->point : ClosestPoint());
  return segment ? InSpace(space, OgmCopy(*segment)) : nullptr;
}

void VYxEdgeArcRadiusSelection::Draw(GJxGraphicsContext& context, bool) {
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  DrawEdge(context);
  context.GetDrawTarget().SetLineStyle(ThickLineStyle());
  if (const auto segment = SegmentTo(ClosestPoint())) {
    context.GetDrawTarget().DrawLine(segment->startPoint(), segment->endPoint());
  }
}
