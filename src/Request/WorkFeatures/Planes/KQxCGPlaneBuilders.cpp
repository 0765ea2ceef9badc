/*
 * Builds work planes from two or three picks, such as two planes, a plane and a surface, three
 * points, or a line and a plane at an angle. As picks arrive, CanUseSelection or Completes judges
 * them, BuildRep or FindPreview works out the plane, and BuildRequest or NewRequest makes the
 * request that will hold it. The same geometry helpers mostly serve both the test and the preview.
 * Picks are carried into the edited part's space before they are combined, and a missing
 * representation or an unsolvable case comes back as null or an empty optional.
 */
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneBuilders.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Geometry/OgmNurbSurface.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Planes/KQxCGSeveralInputPlaneRequests.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

using Builder = KQxCGRequestBuilder;
using Pick = Builder::Pick;

// Points and directions are both compared to the modeler's own absolute resolution.
constexpr OgmTol kResTol(oqx::get_resabs(), oqx::get_resabs());

template <class T>
bool Is(const Pick& pick) {
  // Asks for the pick's geometry, not its selection class, so a face, a sketch line and a work
  // feature can all pass for the same T.
  return KQxCGSelectUtil::GetOgmRep<T>(pick) != nullptr;
}

bool IsEditingSketch3d() {
  const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveServerDocument();
  const KQxCommandCtx* const context = doc ? doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch3d) : nullptr;
  // With no active document, or no 3-D sketch context in it, the answer is false.
  return context && context->IsEnabled();
}

// A planar entity may also count as a surface, so planes have to be ruled out by name.
bool IsCurvedSurface(const Pick& pick) { return Is<OgmSurface>(pick) && !Is<OgmPlanarEnt>(pick); }

std::optional<OgmPlane> PlaneInEditedPart(const Pick& pick) {
  const auto rep = Builder::RepInEditedPart<OgmPlanarEnt>(pick);
  if (!rep) return std::nullopt;
  // Built from both axes and not from a normal alone, which keeps the orientation of the pick in
  // the plane.
  return OgmPlane(rep->pointOnPlane(), rep->uAxis(), rep->vAxis());
}

/// Where a plane was picked, in the space of the edited component; none for a work plane that gives no point. A
/// face's plane is turned over to follow the face's own outward normal.
std::optional<OgmPoint3d> PrepareTwoPlaneInput(const Pick& pick, OgmPlane& plane) {
  const OgmMatrix3d toEdited = Builder::GetSelectionToEditedPartTransform(pick);
  if (const auto* const face = SelectionCast<VYxFaceSelection>(pick); face && Is<OgmPlanarEnt>(pick)) {
    if (const auto outward = face->GetNormal()) {
      // For example, with an outward normal of (0, 0, 1) and a plane normal of (0, 0, -1), the
      // plane is rebuilt through the same point with the normal (0, 0, 1). The outward normal is
      // carried into the edited part first, since the plane is already there.
      if (!(toEdited * *outward).isCodirectionalTo(plane.normal(), kResTol)) {
        plane = OgmPlane(plane.pointOnPlane(), -plane.normal());
      }
    }
    return toEdited * face->PrecisePoint().value_or(pick->ClosestPoint());
  }
  const OgmPoint3d point = pick->ClosestPoint();
  // A closest point at the origin is taken to mean that the pick gave no point, and
  // GetNormalsOpposed then falls back on its default.
  if (point.isEqualTo(OgmPoint3d::kOrigin)) return std::nullopt;
  const auto* const inScene = SelectionCast<GJxSelection>(pick);
  // A scene pick gives its point in the model space of its node, so it goes to the part's space
  // first and only then to the edited component's.
  return toEdited * (inScene ? KQxCGSelectUtil::GetLocalModelToPartSpace(inScene) * point : point);
}

/// The first occurrence on the pick's path below what is edited; null when there is none.
ZObRef<GJxInstanceNode> OccurrenceBelow(const GJxScenePath& edited, const Pick& pick) {
  GJxScenePath path = GetSelectionScenePath(pick);
  // Drops the part of the path that leads to what is edited, so that the first occurrence found is
  // one directly beneath it and not one that holds it.
  path.MakeRelativeTo(edited);
  for (const auto& node : path) {
    if (const auto occurrence = ZObRef<GJxInstanceNode>::DynamicCast(node)) return occurrence;
  }
  return nullptr;
}

/// In an assembly the two planes must come from different occurrences of what is edited, for it to hold the plane to
/// them.
bool InOneComponent(const Pick& first, const Pick& second) {
  GJxScenePath edited = KQxCGRequest::GetActiveEditScenePath();
  if (KQxCachedGraphicsUtil::IsLWResolvedState(QHxDocUtil::GetActiveServerDocument())) {
    GJxScenePath cached;
    // In this state the edited path is exchanged for its cache path, so that it can be compared
    // with the picks' paths. When there is no counterpart, the real path stays.
    if (KQxPathUtil::RealPathToCachePath(edited, cached, true)) edited = cached;
  }
  const auto a = OccurrenceBelow(edited, first);
  // A pick that belongs to the edited assembly itself has no occurrence. The test on a makes two
  // such picks count as different components, though both results are null.
  return a && a == OccurrenceBelow(edited, second);
}

/// An assembly holds the plane to the faces, the facets or the work plane that were picked, each on its own path.
void SetAssemblyInput(TwoPlanePlaneReq& request, size_t n, const Pick& pick) {
  const GJxScenePath path = GetSelectionScenePath(pick);
  if (const auto* const mesh = SelectionCast<KQxMeshFaceSelection>(pick)) {
    const auto& node = mesh->GetBodyNode();
    request.SetMeshFaceInput(n, node ? node->GetMeshBody() : nullptr, mesh->GetSelectedMeshIndexVec(),
                             mesh->GetBoundingBox(), mesh->ClosestPoint(), mesh->GetTol(), path);
  } else if (const auto* const face = SelectionCast<VYxFaceSelection>(pick)) {
    request.SetFaceInput(n, face->Face(), path);
  } else {
    // Any other plane, such as a work plane, is identified by its path alone.
    request.SetScenePath(n, path);
  }
}

std::optional<OgmPlane> BisectorOf(const Pick& first, const Pick& second, bool* opposed = nullptr) {
  auto a = PlaneInEditedPart(first);
  auto b = PlaneInEditedPart(second);
  if (!a || !b) return std::nullopt;
  // Must run before Bisect, because it may turn either plane over to follow its face's outward
  // normal, and the bisector is to be taken from the turned planes.
  const bool normalsOpposed = TwoPlanePlaneReqBuilder::GetNormalsOpposed(first, second, *a, *b);
  if (opposed) *opposed = normalsOpposed;
  return WNxGeomUtil::Bisect(*a, *b, normalsOpposed);
}

std::unique_ptr<OgmEntity3d> PreviewOf(const std::optional<OgmPlane>& plane) {
  return plane ? std::make_unique<OgmPlane>(*plane) : nullptr;
}

/// Two picks, in either order, of which one is to be a plane and the other a curved surface.
struct PlaneAndSurface {
  // If the first pick is not planar it is taken for the surface, whatever the second is. Two
  // planes, or two surfaces, are sorted as well, but Touch then finds the wrong kind in one place
  // and gives nothing.
  PlaneAndSurface(const Pick& first, const Pick& second)
      : plane(Is<OgmPlanarEnt>(first) ? first : second), surface(Is<OgmPlanarEnt>(first) ? second : first) {}

  /// Whatever the surface's kind, it is copied into the edited part with the plane and the pick point.
  std::optional<WNxGeomUtil::ParallelTangent> Touch() const {
    const auto reference = PlaneInEditedPart(plane);
    const auto curved = Builder::RepInEditedPart<OgmSurface>(surface);
    // The planar test is needed because a plane can pass as an OgmSurface too, and would otherwise
    // be treated as curved.
    if (!reference || !curved || dynamic_cast<const OgmPlanarEnt*>(curved.get())) return std::nullopt;
    return WNxGeomUtil::MakePlaneByParallelPlaneTangentSurface(*reference, *curved,
                                                               Builder::PickPointInEditedPart(surface));
  }

  Pick plane;
  Pick surface;
};

}  // namespace

// Two planes.

bool TwoPlanePlaneReqBuilder::GetNormalsOpposed(const Pick& first, const Pick& second, OgmPlane& firstPlane,
                                                OgmPlane& secondPlane) {
  // Decides which of two bisectors is meant, from where the planes were picked. The first normal
  // is turned about the meeting line by the angle between the pick points, then compared with the
  // second. Take z = 0 with normal (0, 0, 1) picked at (2, 0, 0), and x = 0 with normal (1, 0, 0)
  // picked at (0, 0, 3): turning X onto Z carries the first normal to (-1, 0, 0), so the normals
  // are opposed.
  const std::optional<OgmPoint3d> q1 = PrepareTwoPlaneInput(first, firstPlane);
  const std::optional<OgmPoint3d> q2 = PrepareTwoPlaneInput(second, secondPlane);
  const OgmVector3d n1 = firstPlane.normal(), n2 = secondPlane.normal();
  // Parallel planes have no meeting line, so their normals are compared directly: the same way
  // gives false, opposite ways give true.
  if (firstPlane.isParallelTo(secondPlane, kResTol)) return !n1.isCodirectionalTo(n2, kResTol);
  if (!q1 || !q2) return true;
  const std::optional<OgmLine3d> meeting = firstPlane.intersectWith(secondPlane);
  if (!meeting) return true;
  const OgmVector3d v1 = *q1 - meeting->closestPointTo(*q1);
  const OgmVector3d v2 = *q2 - meeting->closestPointTo(*q2);
  // A pick on the meeting line itself gives no direction to measure an angle from, so the default
  // of true applies.
  if (v1.isZeroLength() || v2.isZeroLength()) return true;
  const OgmVector3d axis = meeting->direction();
  OgmVector3d turned = n1;
  turned.rotateBy(v1.angleTo(v2, axis), axis);
  return !turned.isCodirectionalTo(n2, kResTol);
}

auto TwoPlanePlaneReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  const bool assembly = IsAssemblyDocument();
  // A part takes planes only from itself. An assembly also takes others, and asks below that they
  // come from different occurrences.
  if (!assembly && !IsInEditedPart(pick)) return SelectionUsability::Unusable;
  if (!KQxCGSelectUtil::GetOgmRep(pick)) return SelectionUsability::Unusable;
  if (held.IsEmpty()) return IncompleteIf(Is<OgmPlanarEnt>(pick));
  if (held.Count() != 1) return SelectionUsability::Unusable;
  const Pick first = PickAt(held, 0);
  if (assembly && InOneComponent(first, pick)) return SelectionUsability::Unusable;
  // The bisector is actually worked out here, so a second plane is accepted only when a plane can
  // be made. The held pick is checked again because the edited part is a condition for both.
  return CompleteIf((assembly || IsInEditedPart(first)) && BisectorOf(first, pick));
}

std::unique_ptr<OgmEntity3d> TwoPlanePlaneReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return picks.Count() >= 2 ? PreviewOf(BisectorOf(PickAt(picks, 0), PickAt(picks, 1))) : nullptr;
}

// Planes that have no bisector give no request, rather than one whose plane was never worked out.
auto TwoPlanePlaneReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  bool opposed = true;
  const auto bisector = picks.Count() >= 2 ? BisectorOf(PickAt(picks, 0), PickAt(picks, 1), &opposed) : std::nullopt;
  if (!bisector) return nullptr;
  const auto request = MakeSmart<TwoPlanePlaneReq>();
  const bool assembly = IsAssemblyDocument();
  // An assembly refers to the picked geometry by path, while a part resolves each pick to an input
  // of its own. One pick that cannot be resolved drops the whole request.
  for (size_t n = 0; n < 2; ++n) {
    const Pick pick = PickAt(picks, n);
    if (assembly) {
      SetAssemblyInput(*request, n, pick);
      continue;
    }
    const KQxCGInput input = ResolvePlaneInput(pick);
    if (!input) return nullptr;
    request->SetInput(n, input);
  }
  // The flag is the one that the preview's bisector was made with; with another value, the
  // finished plane could be the other bisector.
  request->SetNormalsOpposed(opposed);
  return MakePackage(request, PreviewOf(bisector));
}

// A plane and a surface.

auto PlaneSurfacePlaneReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  if (!KQxCGSelectUtil::GetOgmRep(pick)) return SelectionUsability::Unusable;
  const Pick first = PickAt(held, 0);
  // Can only be judged once both picks are known: a NURBS surface on either side is refused in an
  // assembly and while a 3-D sketch is edited.
  if (held.Count() == 1 && (Is<OgmNurbSurface>(first) || Is<OgmNurbSurface>(pick))) {
    if (IsAssemblyDocument() || IsEditingSketch3d()) return SelectionUsability::Unusable;
  }
  // Applies to the curved pick alone; the plane may lie outside the edited part.
  if (IsCurvedSurface(pick) && !IsInEditedPart(pick)) return SelectionUsability::Unusable;
  // A torus cannot be the first pick, but it can still complete a pair that a plane has begun.
  if (held.IsEmpty()) return IncompleteIf(Is<OgmSurface>(pick) && !Is<OgmTorus>(pick));
  if (held.Count() != 1) return SelectionUsability::Unusable;
  // Picked second, the plane must be a whole plane; picked first, any planar entity will do.
  const bool pair = (IsCurvedSurface(first) && Is<OgmPlane>(pick)) || (Is<OgmPlanarEnt>(first) && IsCurvedSurface(pick));
  return CompleteIf(pair && PlaneAndSurface(first, pick).Touch());
}

std::unique_ptr<OgmEntity3d> PlaneSurfacePlaneReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  if (picks.Count() < 2) return nullptr;
  const auto touching = PlaneAndSurface(PickAt(picks, 0), PickAt(picks, 1)).Touch();
  return touching ? std::make_unique<OgmPlane>(touching->plane) : nullptr;
}

auto PlaneSurfacePlaneReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  if (picks.Count() < 2) return nullptr;
  const PlaneAndSurface pair(PickAt(picks, 0), PickAt(picks, 1));
  const auto touching = pair.Touch();
  if (!touching) return nullptr;
  // PlaneAndSurface has sorted the picks, so each lands in its own slot whichever was picked
  // first.
  const KQxCGInput plane = ResolvePlaneInput(pair.plane);
  const KQxCGInput surface = ResolveSurfaceInput(pair.surface);
  if (!plane || !surface) return nullptr;
  const auto request = MakeSmart<PlaneSurfacePlaneReq>();
  request->SetInput(PlaneSurfacePlaneReq::kRefPlane, plane);
  request->SetInput(PlaneSurfacePlaneReq::kSurface, surface);
  // The sense is passed inverted: the request takes true when the touching plane is not opposed.
  // The pick point goes along in the edited part's space, the same one that Touch used.
  request->SetPick(PickPointInEditedPart(pair.surface), touching->plane, !touching->opposed);
  return MakePackage(request, std::make_unique<OgmPlane>(touching->plane));
}

// Three points.

namespace {

/// The points of exactly three picks, in the space of the edited component.
std::optional<std::array<OgmPoint3d, 3>> ThreePointsOf(const ZPxSelectionSet& picks) {
  // Exactly three picks are needed, so a preview asked for after one or two stays empty.
  if (picks.Count() != 3) return std::nullopt;
  std::array<OgmPoint3d, 3> points;
  for (size_t n = 0; n < 3; ++n) {
    const auto point = Builder::RepInEditedPart<OgmPointEnt3d>(picks.GetSelections()[n]);
    if (!point) return std::nullopt;
    points[n] = point->point3d();
  }
  return points;
}

std::optional<OgmPlane> PlaneThrough(const ZPxSelectionSet& picks) {
  const auto points = ThreePointsOf(picks);
  return points ? WNxGeomUtil::Coplanar((*points)[0], (*points)[1], (*points)[2]) : std::nullopt;
}

}  // namespace

auto ThreePointPlaneReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  if (!Is<OgmPointEnt3d>(pick) || held.Count() > 2) return SelectionUsability::Unusable;
  // With one point held, the new one is accepted without comparing the two; whether the points
  // make a plane is settled at the third.
  if (held.Count() < 2) return IncompleteIf(held.IsEmpty() || Is<OgmPointEnt3d>(PickAt(held, 0)));
  // Tries the plane with the new pick added to the two that are held, as the set itself does not
  // contain it yet.
  return CompleteIf(PlaneThrough(ZPxSelectionSet({PickAt(held, 0), PickAt(held, 1), pick})).has_value());
}

std::unique_ptr<OgmEntity3d> ThreePointPlaneReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return PreviewOf(PlaneThrough(picks));
}

BBox ThreePointPlaneReqBuilder::BuildRepBBox(const ZPxSelectionSet& picks) const {
  const auto points = ThreePointsOf(picks);
  // Returns a box of no size at the origin, not an empty one, when there are not three usable
  // points.
  if (!points) return BBox(OgmPoint3d::kOrigin, OgmPoint3d::kOrigin);
  BBox box((*points)[0], (*points)[1]);
  // The first two points may come in any order, so they are sorted before the third is added. From
  // (5, 0, 0) and (1, 2, 0) comes the box (1, 0, 0) to (5, 2, 0), and (3, -1, 4) stretches it to
  // (1, -1, 0) to (5, 2, 4).
  box.Normalize();
  box.Extend((*points)[2]);
  return box;
}

auto ThreePointPlaneReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  // The preview doubles as the test of the picks: past this line there are three points and they
  // give a plane.
  auto preview = BuildRep(picks);
  if (!preview) return nullptr;
  const auto request = MakeSmart<ThreePointPlaneReq>();
  for (size_t n = 0; n < 3; ++n) {
    const KQxCGInput input = ResolvePointInput(PickAt(picks, n));
    if (!input) return nullptr;
    request->SetInput(n, input);
  }
  return MakePackage(request, std::move(preview));
}

// Two lines, a point and a line, a point and a plane.

SmartPtr<KQxCGRequest> TwoLinePlaneReqBuilder::NewRequest() const { return MakeSmart<TwoLinePlaneReq>(); }

std::unique_ptr<OgmEntity3d> TwoLinePlaneReqBuilder::FindPreview(const Pick& first, const Pick& second) const {
  const auto a = RepInEditedPart<OgmLinearEnt3d>(first);
  const auto b = RepInEditedPart<OgmLinearEnt3d>(second);
  if (!a || !b) return nullptr;
  // Both picks are extended to whole lines, so two edges need not touch for a plane to hold them.
  return PreviewOf(WNxGeomUtil::Coplanar(OgmLine3d(a->pointOnLine(), a->direction()),
                                         OgmLine3d(b->pointOnLine(), b->direction())));
}

SmartPtr<KQxCGRequest> PointLinePlaneReqBuilder::NewRequest() const { return MakeSmart<PointLinePlaneReq>(); }

std::unique_ptr<OgmEntity3d> PointLinePlaneReqBuilder::FindPreview(const Pick& first, const Pick& second) const {
  const auto point = RepInEditedPart<OgmPointEnt3d>(first);
  const auto line = RepInEditedPart<OgmLinearEnt3d>(second);
  if (!point || !line) return nullptr;
  // The plane passes through the point and stands square to the line; the point need not lie on
  // the line.
  return PreviewOf(WNxGeomUtil::Normal(point->point3d(), OgmLine3d(line->pointOnLine(), line->direction())));
}

SmartPtr<KQxCGRequest> PointPlanePlaneReqBuilder::NewRequest() const { return MakeSmart<PointPlanePlaneReq>(); }

std::unique_ptr<OgmEntity3d> PointPlanePlaneReqBuilder::FindPreview(const Pick& first, const Pick& second) const {
  const auto point = RepInEditedPart<OgmPointEnt3d>(first);
  const auto plane = RepInEditedPart<OgmPlanarEnt>(second);
  // Unlike its neighbours, this case has an answer for every point and plane, so only missing
  // geometry gives null.
  return point && plane ? std::make_unique<OgmPlane>(WNxGeomUtil::Parallel(point->point3d(), *plane)) : nullptr;
}

// A line and a surface.

namespace {

/// Two picks, in either order, of which one is to be a line segment and the other a curved surface.
struct LineAndSurface {
  // A first pick that is not linear is taken for the surface. A wrong pair is still sorted, and it
  // is left to Touch to turn it down.
  LineAndSurface(const Pick& first, const Pick& second)
      : line(Is<OgmLinearEnt3d>(first) ? first : second), surface(Is<OgmLinearEnt3d>(first) ? second : first) {}

  /// Whatever the surface's kind, it is copied into the edited part with the line and the pick point.
  std::optional<OgmPlane> Touch() const {
    const auto edge = Builder::RepInEditedPart<OgmLinearEnt3d>(line);
    const auto curved = Builder::RepInEditedPart<OgmSurface>(surface);
    if (!edge || !curved || dynamic_cast<const OgmPlanarEnt*>(curved.get())) return std::nullopt;
    // A line outside a cylinder and parallel to its axis has two tangent planes through it; the
    // pick point on the surface is passed as what can tell them apart.
    return WNxGeomUtil::Tangent(OgmLine3d(edge->pointOnLine(), edge->direction()), *curved,
                                Builder::PickPointInEditedPart(surface));
  }

  Pick line;
  Pick surface;
};

}  // namespace

auto LineSurfacePlaneReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  if (!KQxCGSelectUtil::GetOgmRep(pick)) return SelectionUsability::Unusable;
  if (IsCurvedSurface(pick) && !IsInEditedPart(pick)) return SelectionUsability::Unusable;
  if (held.IsEmpty()) {
    // A whole line is taken as a first pick, although the pair test below will not let it be
    // completed. A torus cannot begin a pair, but can follow an edge's segment.
    return IncompleteIf(Is<OgmLinearEnt3d>(pick) || (Is<OgmSurface>(pick) && !Is<OgmTorus>(pick)));
  }
  if (held.Count() != 1) return SelectionUsability::Unusable;
  const Pick first = PickAt(held, 0);
  // Only an edge's segment completes the pair; a whole line does not.
  const bool pair = (IsCurvedSurface(first) && Is<OgmLineSeg3d>(pick)) || (Is<OgmLineSeg3d>(first) && IsCurvedSurface(pick));
  return CompleteIf(pair && LineAndSurface(first, pick).Touch());
}

std::unique_ptr<OgmEntity3d> LineSurfacePlaneReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return picks.Count() >= 2 ? PreviewOf(LineAndSurface(PickAt(picks, 0), PickAt(picks, 1)).Touch()) : nullptr;
}

auto LineSurfacePlaneReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  if (picks.Count() < 2) return nullptr;
  const LineAndSurface pair(PickAt(picks, 0), PickAt(picks, 1));
  const auto touching = pair.Touch();
  if (!touching) return nullptr;
  const KQxCGInput surface = ResolveSurfaceInput(pair.surface);
  const KQxCGInput line = ResolveLineInput(pair.line);
  if (!surface || !line) return nullptr;
  const auto request = MakeSmart<LineSurfacePlaneReq>();
  request->SetInput(LineSurfacePlaneReq::kSurface, surface);
  request->SetInput(LineSurfacePlaneReq::kLine, line);
  // The request gets the same pick point and tangent plane as the preview, so that both start from
  // one solution.
  request->SetPick(PickPointInEditedPart(pair.surface), *touching);
  return MakePackage(request, PreviewOf(touching));
}

// A line and a plane at an angle.

namespace {

/// Whether the line of the pick's edge is to be turned about the other way: an edge that runs against its curve, or a
/// part edge that runs against the loop of its first face. A mesh pick's edge is made for the question in the scratch
/// partition, and goes with its handle on every path out.
bool IsEdgeTurned(const Pick& pick) {
  if (const auto* const part = SelectionCast<VYxEdgeSelection>(pick)) {
    const OQxEDGE edge = part->Edge();
    // Two reversals cancel out: an edge that is reversed and also needs a flip by its loop gives
    // true != true, so it is not turned. Exactly one of them turns it.
    return edge && oqx::is_ReverseEdge(edge) != KQxCGUtil::IsFlipNeededByCoedge(edge);
  }
  const auto* const mesh = SelectionCast<KQxMeshEdgeSelection>(pick);
  if (!mesh) return false;
  // Has to be active before make_edge runs, since the new edge goes into whichever partition is
  // active. It is declared ahead of the edge, so the edge's handle is released first.
  OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  const auto curve = mesh->MakeCurve();
  // A mesh pick that gives no curve falls back on the edge it already has.
  const OQxEDGE edge = curve ? oqx::make_edge(*curve) : mesh->Edge();
  return edge && oqx::is_ReverseEdge(edge);
}

}  // namespace

SmartPtr<KQxCGRequest> LinePlanePlaneReqBuilder::NewRequest() const {
  const auto request = MakeSmart<LinePlanePlaneReq>();
  // The request takes the angle as text, while the previews use the number in m_angle, so the two
  // members must describe the same angle.
  request->SetAngleStr(m_angleText);
  return request;
}

bool LinePlanePlaneReqBuilder::Completes(const Pick& line, const Pick& plane) const {
  const auto a = RepInEditedPart<OgmLinearEnt3d>(line);
  const auto b = RepInEditedPart<OgmPlanarEnt>(plane);
  // The plane is to turn about the line, and completion asks that the line run parallel to the
  // reference plane. BuildRep is less strict and refuses only a line square to it.
  return a && b && a->isParallelTo(*b, kResTol);
}

std::unique_ptr<OgmEntity3d> LinePlanePlaneReqBuilder::FindPreview(const Pick& line, const Pick& plane) const {
  const auto a = RepInEditedPart<OgmLinearEnt3d>(line);
  const auto b = RepInEditedPart<OgmPlanarEnt>(plane);
  // Takes the line as it comes, without the edge's sense, the flip or the offset, which BuildRep
  // adds.
  return a && b ? PreviewOf(WNxGeomUtil::AtAngle(*a, *b, m_angle)) : nullptr;
}

std::unique_ptr<OgmEntity3d> LinePlanePlaneReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  // Puts the line first and the plane second, whatever the order of picking.
  const auto pair = Ordered(picks);
  if (!pair) return nullptr;
  const auto line = RepInEditedPart<OgmLinearEnt3d>(pair->first);
  const auto plane = RepInEditedPart<OgmPlanarEnt>(pair->second);
  if (!line || !plane) return nullptr;
  OgmVector3d way = line->direction();
  // The edge's own sense and the user's flip cancel each other. With neither or both set the
  // direction is kept; with just one it is reversed, and the angle is then measured the other way.
  if (IsEdgeTurned(pair->first) != m_flip) way = -way;
  // A line square to the plane turns no plane through it.
  if (way.isParallelTo(plane->normal())) return nullptr;
  // Only the start and direction of this segment matter, not the length of the picked edge.
  auto result = WNxGeomUtil::AtAngle(OgmLineSeg3d(line->pointOnLine(), line->pointOnLine() + way), *plane, m_angle);
  if (!result || std::abs(m_offset) <= 1e-8) return PreviewOf(result);
  const OgmVector3d normal = result->normal();
  // The sign is settled once, against the normal the plane had when editing began. With both
  // normals at (0, 0, 1), an offset of 5 becomes -5 and stays so, as m_offset keeps its value
  // between calls. Clearing m_editingNormal afterwards stops the next preview from changing the
  // sign back.
  if (!m_editingNormal.isZeroLength() && normal.dotProduct(m_editingNormal) > 0) m_offset = -m_offset;
  m_editingNormal = OgmVector3d::kIdentity;
  return std::make_unique<OgmPlane>(WNxGeomUtil::Parallel(result->pointOnPlane() + normal * m_offset, *result));
}

// A point and a surface.

SmartPtr<KQxCGRequest> PointSurfacePlaneReqBuilder::NewRequest() const { return MakeSmart<PointSurfacePlaneReq>(); }

bool PointSurfacePlaneReqBuilder::Completes(const Pick& point, const Pick& surface) const {
  const auto* const at = KQxCGSelectUtil::GetOgmRep<OgmPointEnt3d>(point);
  const auto* const on = KQxCGSelectUtil::GetOgmRep<OgmSurface>(surface);
  // Leaves a little room for computed points. With a resolution of 1e-6, a point 5e-6 off the
  // surface still counts as on it and one 2e-5 off does not.
  const OgmTol tol(10 * oqx::get_resabs(), WNxGeomUtil::kTolerance.equalVector());
  return at && on && on->isOn(at->point3d(), tol);
}

std::unique_ptr<OgmEntity3d> PointSurfacePlaneReqBuilder::FindPreview(const Pick& point, const Pick& surface) const {
  const auto at = RepInEditedPart<OgmPointEnt3d>(point);
  const auto on = RepInEditedPart<OgmSurface>(surface);
  return at && on ? PreviewOf(WNxGeomUtil::Tangent(at->point3d(), *on)) : nullptr;
}

// A point and a curve.

namespace {

/// What the constraints of a sketch call two occurrences: as seen from the deepest block occurrence they share.
std::pair<WNxSketchOccGeom, WNxSketchOccGeom> FromSharedOccurrence(const WNxSketchOccGeom& a,
                                                                   const WNxSketchOccGeom& b) {
  // For the paths A, B, C and A, B, D the first two instances are shared, so the results are seen
  // as C and D. Two equal paths are cut to nothing, which leaves plain geometry of the sketch they
  // share.
  const auto& first = a.GetSketchOccPath().Instances();
  const auto& second = b.GetSketchOccPath().Instances();
  size_t shared = 0;
  while (shared < first.size() && shared < second.size() && first[shared] == second[shared]) ++shared;
  const auto below = [shared](const WNxSketchOccGeom& occurrence) {
    const auto& instances = occurrence.GetSketchOccPath().Instances();
    return WNxSketchOccGeom(WNxSketchOccPath({instances.begin() + shared, instances.end()}), occurrence.GetGeometry());
  };
  return {below(a), below(b)};
}

bool ShareAConstraint(const WNxSketchOccGeom& a, const WNxSketchOccGeom& b) {
  // The constraints name occurrences relative to the shared block, so a lookup by the full paths
  // would not match them.
  const auto [first, second] = FromSharedOccurrence(a, b);
  const auto sketch = first.GetPlanarSketch();
  const auto one = first.FindGeomOrInstGeom(), other = second.FindGeomOrInstGeom();
  if (!sketch || !one || !other) return false;
  for (const auto& constraint : sketch->GetRelatedConstraints<WNxConstraint2>(one)) {
    // It is enough that one constraint names both; its kind is not asked.
    if (std::ranges::count(constraint->GetGeometries(), other) > 0) return true;
  }
  return false;
}

bool IsSketchPointOnSketchCurve(const WNxSketchOccGeom& point, const WNxSketchOccGeom& curve) {
  const WNxIPoint2 at(point);
  const WNxICurve2 along(curve);
  // Points and curves of different sketches are never tied here, even where they coincide in
  // space.
  if (!at.IsNotNull() || !along.IsNotNull() || !at.GetPlanarSketch() ||
      at.GetPlanarSketch() != along.GetPlanarSketch()) {
    return false;
  }
  if (along.EndsAt(point)) return true;
  if (const auto spline = ZObRef<WNxSpline2>::DynamicCast(along.Get())) {
    for (size_t n = 0; n < spline->GetNumFitPoints(); ++n) {
      const WNxIPoint2 fit(WNxSketchOccGeom(curve.GetSketchOccPath(), spline->GetAssociatedPoint(n)));
      // Fit points are compared by position, not identity, so another sketch point that lies
      // exactly on a fit point counts too.
      if (fit.IsNotNull() && fit.GetPosition().isEqualTo(at.GetPosition())) return true;
    }
  }
  if (ShareAConstraint(point, curve)) return true;
  // Last resort: a point constrained to one of the curve's own points, for instance its end, is
  // tied to the curve through it.
  return std::ranges::any_of(along.GetAllPointUses(), [&](const auto& use) { return ShareAConstraint(point, use); });
}

bool IsSketch3dPointOnCurve(const ZObRef<WNxPoint3>& point, const ZObRef<WNxCurve3>& curve) {
  if (!point || !curve || !point->GetSketch3d() || point->GetSketch3d() != curve->GetSketch3d()) return false;
  if (curve->EndsAt(point)) return true;
  const auto spline = ZObRef<WNxSpline3>::DynamicCast(curve);
  const auto fitted = spline ? spline->GetSplineConstraint() : nullptr;
  // Here a fit point must be the very same node; unlike in the planar case, an equal position is
  // not enough.
  return fitted && std::ranges::count(fitted->GetPoints(), point) > 0;
}

ZObRef<WNxNode> FirstDependency(const ZObRef<WNxNode>& node) {
  const WNxNodeSet dependencies = WNxFragment::GetImmediateDependencies(node);
  // Takes just the first of the set, which tells the whole story only for a node with a single
  // dependency.
  return dependencies.empty() ? nullptr : *dependencies.begin();
}

/// Whether the work point was made where a curve of an edge meets a surface, or as a copy of a vertex or of a point
/// of an edge. Which edge that was is not asked.
bool IsWorkPointOnEdge(const ZObRef<WNxPoint3>& point) {
  const auto made = FirstDependency(point);
  if (const auto crossing = ZObRef<WNxCurveSurfaceIntersectionPoint>::DynamicCast(made)) {
    // The chain runs from the point to its intersection, from there to the curve, and from the
    // curve to the identifier of an edge. A curve of any other origin breaks it and gives false.
    return ZObRef<WNxEdgeCurveId>::DynamicCast(FirstDependency(crossing->GetRefCurve())) != nullptr;
  }
  if (const auto copy = ZObRef<WNxPointCopyPoint>::DynamicCast(made)) {
    const auto source = FirstDependency(copy->GetRefPoint());
    return ZObRef<WNxVertexPointId>::DynamicCast(source) || ZObRef<WNxEdgePointId>::DynamicCast(source);
  }
  return false;
}

// Says whether the point is bound to the curve in the model, and does not merely lie on it. Each
// kind of point has its own branch that gives the final answer, so a sketch point, for example, is
// tied only to a sketch curve and never to a body's edge.
bool IsTied(const Pick& point, const Pick& curve) {
  const auto* const edge = SelectionCast<VYxEdgeSelection>(curve);
  if (const auto* const sketched = SelectionCast<KVxPointSelection>(point)) {
    const auto* const along = SelectionCast<KVxCurveSelection>(curve);
    return along && IsSketchPointOnSketchCurve(sketched->GetSketchGeomOccGeom(), along->GetSketchGeomOccGeom());
  }
  if (const auto* const sketched = SelectionCast<K3xPointSelection>(point)) {
    const auto* const along = SelectionCast<K3xCurveSelection>(curve);
    return along && IsSketch3dPointOnCurve(sketched->GetPoint(), along->GetCurve());
  }
  if (const auto* const vertex = SelectionCast<VYxVertexSelection>(point)) {
    if (!edge) return false;
    const OQxVERTEX end = vertex->Vertex();
    // Compares the vertices themselves, so a vertex of another edge that happens to lie at the
    // same place does not count.
    return end && (end == oqx::get_start_vertex(edge->Edge()) || end == oqx::get_end_vertex(edge->Edge()));
  }
  if (const auto* const middle = SelectionCast<VYxEdgeMidpointSelection>(point)) {
    return edge && middle->Edge() == edge->Edge();
  }
  const auto* const work = SelectionCast<KQxWorkpointSelection>(point);
  const auto workPoint = work ? work->GetWorkpoint() : nullptr;
  // A grounded point is held in place by itself and follows no curve.
  if (!workPoint || workPoint->IsGrounded()) return false;
  if (const auto* const along = SelectionCast<KVxCurveSelection>(curve)) {
    // For a sketch curve the dependency graph is asked, so a link through nodes in between can
    // count as well.
    return WNxFragment::IsNodePredecessor(workPoint, along->GetSketchGeomOccGeom().GetGeometry());
  }
  if (const auto* const along = SelectionCast<K3xCurveSelection>(curve)) {
    return WNxFragment::IsNodePredecessor(workPoint, along->GetCurve());
  }
  return edge && IsWorkPointOnEdge(workPoint);
}

/// A 3-D sketch spline held to a surface need not end where its end points are stored: a point found at one of those
/// stored positions is moved to the spline's own end. The first pick is tried first.
OgmPoint3d AdjustPointToSurfaceSplineEnd(const Pick& first, const Pick& second, const OgmPoint3d& point) {
  for (const Pick* const pick : {&first, &second}) {
    const auto* const along = SelectionCast<K3xCurveSelection>(*pick);
    const auto spline = along ? ZObRef<WNxRefSpline3>::DynamicCast(along->GetCurve()) : nullptr;
    // Passes over picks that are not such splines; a spline without a surface constraint leaves
    // the point as it was.
    if (!spline || !WNxFragment::GetImmediateKindOfSuccessor<WNxCurveOnSurface>(spline)) continue;
    const auto curve = spline->AllocOgmNurbCurve3d();
    const auto start = curve.hasStartPoint();
    const auto end = curve.hasEndPoint();
    if (!start || !end) return point;
    if (spline->GetStartPoint() && point.isEqualTo(spline->GetStartPoint()->GetPoint())) return *start;
    if (spline->GetEndPoint() && point.isEqualTo(spline->GetEndPoint()->GetPoint())) return *end;
    // The first spline held to a surface decides the matter: if the point is at neither of its
    // stored ends, it is returned unmoved and the other pick is not looked at.
    return point;
  }
  return point;
}

}  // namespace

SmartPtr<KQxCGRequest> PointCurvePlaneReqBuilder::NewRequest() const { return MakeSmart<PointCurvePlaneReq>(); }

bool PointCurvePlaneReqBuilder::Completes(const Pick& point, const Pick& curve) const {
  const auto at = RepInEditedPart<OgmPointEnt3d>(point);
  const auto along = RepInEditedPart<OgmCurve3d>(curve);
  const OgmTol tol(10 * oqx::get_resabs(), WNxGeomUtil::kTolerance.equalVector());
  // Lying on the curve is not enough: the point must also be tied to it, or the plane could not
  // follow when the curve changes. The cheaper geometric test runs first.
  return at && along && along->isOn(AdjustPointToSurfaceSplineEnd(point, curve, at->point3d()), tol) &&
         IsTied(point, curve);
}

std::unique_ptr<OgmEntity3d> PointCurvePlaneReqBuilder::FindPreview(const Pick& point, const Pick& curve) const {
  const auto at = RepInEditedPart<OgmPointEnt3d>(point);
  const auto along = RepInEditedPart<OgmCurve3d>(curve);
  // More lenient than Completes, as it tests neither the distance from the curve nor the tie. The
  // point is adjusted in the same way, so that the plane stands at the spline's true end.
  return at && along ? PreviewOf(WNxGeomUtil::Normal(AdjustPointToSurfaceSplineEnd(curve, point, at->point3d()), *along))
                     : nullptr;
}
