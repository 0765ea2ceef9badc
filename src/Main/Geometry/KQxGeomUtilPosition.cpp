/*
 * Finds the point in space that stands for a selection. The kind of the selection picks a helper
 * for sketch geometry, edges, faces or work features, and each helper answers with a flag and an
 * optional point. The flag says that the kind has a position, the optional whether there is one
 * now. The public method returns the flag and writes the point only when there is one, so a true
 * result alone does not mean that the point was set.
 */
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

/// Whether the selection is of a kind that has a position, and that position when it has one now.
struct Position {
  bool known = false;
  std::optional<OgmPoint3d> point;
};

// An empty optional is a valid argument: the kind is then known although no position was found.
Position Known(std::optional<OgmPoint3d> point) { return {true, point}; }

/// The first of the points that define the curve, in the model.
Position FirstPointOf(const ZObRef<WNxCurve2>& curve) {
  if (!curve) return {};
  // The order matters: a curve with a start point is placed there, and the center serves a curve
  // that has neither end.
  for (const auto& point : {curve->GetStartPoint(), curve->GetEndPoint(), curve->GetCenter()}) {
    if (point) return Known(point->GetPosition3d());
  }
  return {};
}

/// The middle of the parameters of an open curve; the first of its points for a closed one.
Position MiddleOf(const ZObRef<WNxCurve2>& curve) {
  const auto shape = curve ? curve->AllocOgmCurve2d() : nullptr;
  if (!shape || shape->isClosed(OgmContext::gTol)) return FirstPointOf(curve);
  // A range from 2 to 6 is evaluated at 4. This halves the parameter, which need not halve the
  // length of the curve.
  const OgmInterval range = shape->getInterval();
  const OgmPoint2d middle = shape->evalPoint((range.lowerBound() + range.upperBound()) * 0.5);
  // The curve is flat in its sketch, so the point gets a height of 0 before the transform takes it
  // into the model.
  return Known(curve->GetTransform() * OgmPoint3d(middle.x, middle.y, 0));
}

Position OfWorkFeature(const ZPxSelection& selection) {
  // In this helper a selection whose object is gone counts as unknown, so the public method
  // returns false for it.
  if (const auto* const point = SelectionCast<KQxWorkpointSelection>(&selection)) {
    return point->GetWorkpoint() ? Known(point->GetWorkpoint()->GetPoint()) : Position();
  }
  if (const auto* const plane = SelectionCast<KQxWorkplaneSelection>(&selection)) {
    return plane->GetWorkplane() ? Known(plane->GetWorkplane()->GetPlane().pointOnPlane()) : Position();
  }
  if (const auto* const axis = SelectionCast<KQxWorkaxisSelection>(&selection)) {
    return axis->GetWorkaxis() ? Known(axis->GetWorkaxis()->GetRootPosition()) : Position();
  }
  if (const auto* const point = SelectionCast<K3xPointSelection>(&selection)) {
    return point->GetPoint() ? Known(point->GetPoint()->GetPoint(WNxSpace::kNative)) : Position();
  }
  return {};
}

Position OfFace(const VYxFaceSelectionBase& selection) {
  const OQxFACE face = selection.Face();
  if (!face) return {};
  // Origin selections come first because they depend on how the face was picked. A planar face
  // gives its center only for that subtype; with another subtype it fails the sphere and torus
  // tests and ends at the pick point.
  if (const auto* const origin = SelectionCast<KQxOriginFaceSelectionBase>(&selection)) {
    if (oqx::is_PlanarFace(face) && origin->FacePickPointSubType() == KQxOrigin::kPlaneCenter) {
      return Known(oqx::planar_face_property(face));
    }
    if (const auto sphere = oqx::get_def_sphere(face)) return Known(sphere->center);
    if (const auto torus = oqx::get_def_torus(face)) return Known(torus->center);
    return Known(origin->PickPoint());
  }
  if (oqx::is_PlanarFace(face)) return Known(oqx::planar_face_property(face));
  if (oqx::is_SphericalFace(face) || oqx::is_ToroidalFace(face) || oqx::is_CylindricalFace(face) ||
      oqx::is_ConicalFace(face) || oqx::is_StronglyConicalFace(face)) {
    // For these faces the position is the point that defines the axis, which need not lie on the
    // face.
    const auto axis = oqx::get_face_axis(face);
    return axis ? Known(axis->point) : Position();
  }
  // Other faces are placed at their first vertex. A face without vertices stays known but has no
  // point.
  const auto vertices = oqx::get_all_vertices(face);
  return Known(vertices.empty() ? std::nullopt : std::optional(oqx::get_position(vertices.front())));
}

Position OfEdge(const VYxEdgeSelectionBase& selection) {
  const OQxEDGE edge = selection.Edge();
  if (SelectionCast<VYxEdgeSelection>(&selection)) {
    if (!edge) return {};
    if (oqx::is_LinearEdge(edge)) return Known(oqx::edge_mid_position(edge));
    if (const auto ellipse = oqx::is_EllipticalEdge(edge) ? oqx::make_ellipse(edge) : std::nullopt) {
      return Known(ellipse->center());
    }
    // An edge that is neither straight nor elliptical, such as a spline, has a known kind and no
    // position.
    return Known(std::nullopt);
  }
  if (const auto* const origin = SelectionCast<KQxOriginEdgeSelectionBase>(&selection)) {
    return edge ? Known(origin->PickPoint()) : Position();
  }
  // These selections work out their own point, so the edge is not tested here.
  if (SelectionCast<VYxVertexSelection>(&selection) || SelectionCast<VYxEdgeMidpointSelection>(&selection) ||
      SelectionCast<VYxEdgeCenterPointSelection>(&selection)) {
    return Known(selection.MakePoint(KQxSpace::kLocal));
  }
  return Known(std::nullopt);
}

Position PositionOf(const ZPxSelection& selection) {
  if (const auto* const point = SelectionCast<KVxPointSelection>(&selection)) {
    return Known(WNxIPoint2(point->GetSketchGeomOccGeom()).GetPosition3d());
  }
  if (const auto* const curve = SelectionCast<KVxCurveSelection>(&selection)) return FirstPointOf(curve->GetCurve());
  if (const auto* const middle = SelectionCast<KVxMidPointSelection>(&selection)) return MiddleOf(middle->GetCurve());
  if (const auto* const edge = SelectionCast<VYxEdgeSelectionBase>(&selection)) return OfEdge(*edge);
  if (const auto* const face = SelectionCast<VYxFaceSelectionBase>(&selection)) return OfFace(*face);
  // What none of the tests above takes ends here, so an unsupported selection comes back as
  // unknown.
  return OfWorkFeature(selection);
}

}  // namespace

bool KQxGeomUtil::GetSelectedPosition(const ZPxSelection* selection, OgmPoint3d& point) {
  if (!selection) return false;
  const Position position = PositionOf(*selection);
  // The caller's point keeps its old value when there is no position. For a selected spline edge
  // the result is true and the point is unchanged.
  if (position.point) point = *position.point;
  return position.known;
}
