/*
 * Answers questions about sketches and their geometry, largely by following links between nodes:
 * predecessors for what a sketch rests on, successors and dependents for the constraints, groups
 * and polygons attached to geometry. The helpers hold no state, so each call looks at the model as
 * it is then. A few also act on it, by marking geometry as behind or adding a constraint group.
 */
#include "host/Kernel/Sketch/WNxSketchUtil.h"

#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSketchPattern.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"

ZObRef<WNxDirectedConstraint> WNxSketchUtil::SketchAligner(ZObRef<WNxPlanarSketch> sketch) {
  // The constraint that defines the transform is the one that places the sketch, so it is looked
  // up from there.
  return sketch && sketch->GetTransform() ? sketch->GetTransform()->GetDefiningConstraint() : nullptr;
}

std::optional<OgmPlane> WNxSketchUtil::GetBasePlaneFromSketch(ZObRef<WNxPlanarSketch> sketch) {
  if (!sketch || !sketch->GetTransform()) return std::nullopt;
  const OgmMatrix3d matrix = sketch->GetMatrix();
  return OgmPlane(matrix.origin(), matrix.xAxis(), matrix.yAxis());
}

WNxSketchUtil::Support WNxSketchUtil::GetFacePlanesFromSketch(ZObRef<WNxPlanarSketch> sketch) {
  Support support;
  for (const auto& plane : WNxFragment::GetImmediateKindOfPredecessors<WNxPlane>(SketchAligner(sketch))) {
    const auto id = ZObRef<WNxBrepId>::DynamicCast(plane->GetDefiningConstraint());
    // A work plane, or a plane that no WNxBrepId defines, is itself the support. Otherwise the id
    // leads to the faces behind the plane, and one plane can add several.
    if (!id || plane->IsWorkPlane()) {
      support.planes.Insert(plane);
    } else {
      for (const auto& face : id->Match()) support.faces.emplace_back(face);
    }
  }
  return support;
}

bool WNxSketchUtil::IsConsumedSketchPurgeable(ZObRef<WNxSketch> sketch) {
  // One feature is allowed, as it may be the one that consumed the sketch; with two, another
  // feature could still need it.
  return sketch && sketch->IsConsumed() && !sketch->IsShared() && !sketch->IsConcealed() &&
         !sketch->IsFlagOn(WNxSketch::kDependentSketchFlag) && sketch->GetFeatures().size() <= 1;
}

void WNxSketchUtil::RefreshSolverData(ZObRef<WNxGeometry> geometry) { geometry->MarkBehind(); }

std::array<ZObRef<WNxPoint3>, 2> WNxSketchUtil3d::GetVisiblePortionOfLine(ZObRef<WNxLine3> line) {
  std::array<ZObRef<WNxPoint3>, 2> ends{line->GetStartPoint(), line->GetEndPoint()};
  for (const auto& bend : ZObOfKind<WNxBendConstraint>(line->Dependents())) {
    std::ranges::replace(ends, bend->GetCornerPoint(),
                         bend->GetLine1() == line ? bend->GetArcStartPoint() : bend->GetArcEndPoint());
  }
  return ends;
}

OQxBODY WNxSketchUtil3d::GetToolBodyFromWorkPlane(const OgmPlane& plane, const BBox& box, OQxPartition& partition) {
  if (box.IsEmpty()) return {};
  // A named local, so that it lives until the body below has been built.
  const OQxSetActivePartition active(partition);
  return oqx::make_bounding_face(OgmMatrix3d::planeToWorld(plane), box);
}

bool WNxSketchUtil3d::CanDelete(ZObRef<WNxGeometry3> geometry) {
  if (!geometry || geometry->IsGeomFlagOn(WNxGeometry::kLinkedFlag) || geometry->IsBaseOrUCSGeometry()) return false;
  const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry);
  // A point must stay while a curve is defined by it. Geometry other than points has passed all
  // its tests above.
  return !point ||
         std::ranges::none_of(point->GetAllCurveUses(), [&](auto& curve) { return curve->IsDefinedBy(point); });
}

ZObRefVect<WNxSpline3> WNxSketchUtil3d::CollectRelatedSplines(ZObRef<WNxNode> parameter) {
  // Walked by index below while it grows. As a set it takes nothing twice, so the walk ends even
  // where curves and points lead back to each other.
  WNxNodeSet shaped;
  for (const auto& dimension : WNxFragment::GetImmediateKindOfSuccessors<WNxDimension3>(parameter)) {
    shaped.InsertAll(dimension->GetGeometries());
  }
  // From a point to its curves, and from a handle on to its spline.
  for (size_t i = 0; i < shaped.size(); ++i) shaped.InsertAll(ZObOfKind<WNxCurve3>(shaped[i]->Dependents()));
  return ZObOfKind<WNxSpline3>(shaped);
}

ZObRef<WNxConstraintGroup3> WNxSketchUtil3d::CreateConstraintGroup(ZObRef<WNxGeometry3> geometry,
                                                                   const ZObRefVect<WNxConstraint3>& constraints) {
  return geometry->GetFragment()->New<WNxConstraintGroup3>(geometry, constraints);
}

ZObRef<WNxConstraintGroup3> WNxSketchUtil3d::GetConstraintGroup(ZObRef<WNxGeometry3> geometry) {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxConstraintGroup3>(geometry);
}

// CreateConstraintGroup hands the group both its geometry and its constraints, so the same
// one-step search works from either side.
ZObRef<WNxConstraintGroup3> WNxSketchUtil3d::GetOwningConstraintGroup(ZObRef<WNxConstraint3> constraint) {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxConstraintGroup3>(constraint);
}

ZObRef<WNxControlPolygon2> WNxGeomUtil::GetControlPolygon(ZObRef<WNxGeometry2> geometry) {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxControlPolygon2>(geometry);
}

ZObRef<WNxControlPolygon3> WNxGeomUtil::GetControlPolygon3(ZObRef<WNxGeometry3> geometry) {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxControlPolygon3>(geometry);
}

bool WNxGeomUtil::IsPatternElement(ZObRef<WNxGeometry2> geometry) {
  // Operand 1 is the copy. Geometry that is only an original, or only the reference of a
  // direction, is therefore no pattern element.
  return std::ranges::any_of(WNxFragment::GetImmediateKindOfSuccessors<WNxPatternDim2>(geometry),
                             [&](const auto& link) { return link->GetOperand(1) == geometry; });
}

ZObRefVect<WNxCurve3> WNxGeomUtil::ConnectCurve(ZObRef<WNxCurve3> curve) {
  // Starts with the given curve and grows while it is walked. Each curve enters once, so a closed
  // loop ends the walk, and the result is in the order of discovery.
  HBxSequentialSet<ZObRef<WNxCurve3>> chain{curve};
  for (size_t i = 0; i < chain.size(); ++i) {
    for (const auto& end : ZObOfKind<WNxPoint3>(std::array{chain[i]->GetStartPoint(), chain[i]->GetEndPoint()})) {
      for (const auto& next : end->GetCurveUses()) {
        // EndsAt leaves out curves that use the point in another way, such as for a centre, and
        // the sketch test keeps the chain from leaving the sketch.
        if (next->EndsAt(end) && next->GetSketch() == curve->GetSketch()) chain.Insert(next);
      }
    }
  }
  return chain.Entries();
}

std::optional<double> WNxGeomUtil::FindParam(const WNxCurve2& curve, const OgmPoint2d& point) {
  const auto shape = curve.AllocOgmCurve2d();
  return shape ? std::optional(shape->paramOf(point)) : std::nullopt;
}

std::optional<OgmInterval> WNxGeomUtil::GetInterval(const WNxCurve2& curve) {
  const auto shape = curve.AllocOgmCurve2d();
  return shape ? std::optional(shape->getInterval()) : std::nullopt;
}

WNxGeomUtil::BarPlacement WNxGeomUtil::GetBarPosAndAngle(ZObRef<WNxGeometry2> geometry) {
  constexpr double kClearance = 0.75;
  if (const WNxIPoint2 point(geometry); point) return {point.GetPosition(), 0, kClearance};
  const auto curve = WNxICurve2(geometry).AllocOgmCurve2d();
  if (!curve) return {};
  // The parameter is found from the midpoint, so the tangent belongs to the spot where the bar is
  // placed.
  const OgmVector2d tangent = curve->tangentAt(curve->paramOf(curve->midPoint()));
  // Turns the tangent into the right half-plane, so the angle stays between -90 and 90 degrees
  // whichever way the curve runs. A tangent of (-1, 1) becomes (1, -1), giving -45 degrees instead
  // of 135.
  return {curve->midPoint(), std::atan2(tangent.y * Sign(tangent.x), std::abs(tangent.x)), kClearance};
}

std::optional<OgmMatrix2d> WNxSketchUtil::GetInstancePosition(const ZObRef<WNxRigidSetInstance2>& instance,
                                                              const WNxSketchOccPath& path) {
  // Without an instance or the attribute there is no override. The position is looked up by path
  // because a nested instance can show in several places.
  const auto overrides = instance ? instance->FindAttribute<WNxSketchFlexibleInstancesAttribute>() : nullptr;
  return overrides ? overrides->GetPosition(path) : std::nullopt;
}
