/*
 * Creates work planes in two steps: Define or DefineBy builds the plane from a constraint, and
 * Finish presents it with a rule for the rectangle it is drawn as. The rule follows the kind of
 * definition: across the component, about the plane's origin, around the defining points, or like
 * the base plane. Planes taken from faces, sketches and mesh facets skip Finish, because they
 * serve as inputs of other geometry. Offsets and angles become parameters before their plane is
 * defined, and enter the transcript after it.
 */
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Request/WorkFeatures/Definitions/JTxDefining.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"

namespace JTxWorkGeomUtil {
namespace {

/// The first builds in which these planes took their axes from their inputs.
constexpr uint32_t kAlignedFacePlanesBuild = 80041000;
constexpr uint32_t kAlignedTangentPlanesBuild = 110254000;

// Keeps old transcripts replaying with the axes they were recorded with, since later steps may
// rely on the plane's coordinates. For 110254000, a replay of build 110253999 gets kFromNormal; a
// replay of 110254000, or live work, gets kFromInputs.
WNxPlaneAxes AxesSince(uint32_t build) {
  return IsReplayingOlderThan(build) ? WNxPlaneAxes::kFromNormal : WNxPlaneAxes::kFromInputs;
}

// The rule holds `target` by reference and must not outlive the call that made it. Finish runs it
// before returning, which keeps to that.
ExtentsRule AcrossComponent(const PlaneTarget& target) {
  return [&target](const OgmPlane& plane) { return ComputeWorkPlaneExtents(target.component, plane); };
}

/// The shadow of the box that has `reach` along both axes of the plane, either way, as its diagonal.
ExtentsRule AboutOrigin(double reach = 1) {
  // With a reach of 1, axes (1, 0, 0) and (0, 1, 0) and the plane's point at the origin, the
  // diagonal is (1, 1, 0) and the box handed on runs from (-1, -1, 0) to (1, 1, 0).
  return [reach](const OgmPlane& plane) {
    const OgmVector3d diagonal = (plane.uAxis() + plane.vAxis()) * reach;
    return KQxCGUtil::BBoxToWorkPlane(
        BBox::Around(std::array{plane.pointOnPlane() - diagonal, plane.pointOnPlane() + diagonal}), plane);
  };
}

WNxUnitContext UnitsOf(const PlaneTarget& target) { return ZPxSceneDoc::Of(target.component)->GetUnitMgr(); }

// Files the parameter beside the feature that Finish has registered, in a slot of its own. When
// the plane is null the parameter is not registered.
ZObRef<WNxPlane> WithParameter(Plane plane, const ZObRef<WNxReal>& parameter) {
  if (plane) RegisterMade(kParameterSlot, parameter);
  return plane;
}

}  // namespace

ZObRef<WNxPlane> CreatePlaneFromPlanarFace(const ZObRef<WNxComponent>& part, const WNxPickedFace& face) {
  // Works in two steps: the first plane is aligned with the face, and the second copies it with
  // axes chosen by build. The copy is what callers get.
  const auto onFace = Define<WNxFacePlaneAligner>(PlaneTarget{part}, face);
  return DefineBy(PlaneTarget{part}, {onFace}, [&](WNxFragment& fragment, Plane plane) {
    return fragment.New<WNxPlaneCopyPlane>(onFace, plane, AxesSince(kAlignedFacePlanesBuild));
  });
}

ZObRef<WNxPlane> CreatePlaneFromPlanarSketch(const ZObRef<WNxComponent>& part, const ZObRef<WNxPlanarSketch>& sketch) {
  // The sketch's transform is the input, so the plane follows the sketch when that moves.
  return sketch ? Define<WNxTransformPlane>(PlaneTarget{part}, sketch->GetTransform()) : nullptr;
}

ZObRef<WNxPlane> CreatePlaneFromMeshFace(const ZObRef<WNxComponent>& part, const MeshPick& face) {
  OQxFACE rebuilt;
  OQxMeshData facets;
  // The call fills `rebuilt` and `facets`, so planarity can be tested only once it has succeeded.
  // Facets that fit a curved face end in null.
  if (!KQxMeshUtil::GetMeshFace(face.body, face.facets, face.point, face.value, rebuilt, facets) ||
      !oqx::is_PlanarFace(rebuilt)) {
    return nullptr;
  }
  const OgmPlane geometry(oqx::plane_point(rebuilt), oqx::plane_normal(rebuilt));
  const auto onMesh = WNxGeomUtil::MakePlane(part->GetFragment(), {}, face.body, facets, geometry, {});
  return onMesh ? Define<WNxPlaneCopyPlane>(PlaneTarget{part}, onMesh) : nullptr;
}

ZObRef<WNxPlane> CreateOffsetPlane(const PlaneTarget& target, Plane base, std::u16string_view offset) {
  // Made before the plane, because the constraint takes the parameter as one of its inputs.
  const auto distance = WNxUnitUtil::CreateDistanceAndEqn(offset, UnitsOf(target), target.component->GetFragment());
  // The new plane is drawn with the rectangle of its base when that is a work plane with a node. A
  // base without one, such as an intermediate plane on a face, leads to the extents of the
  // component.
  const auto likeBase = [&](const OgmPlane& plane) {
    const std::optional<BBox> rectangle = GetWorkGeometryNodeBox(base);
    return rectangle ? *rectangle : ComputeWorkPlaneExtents(target.component, plane);
  };
  return WithParameter(Finish(target, Define<WNxPlaneOffsetPlane>(target, base, distance), {base}, likeBase), distance);
}

ZObRef<WNxPlane> CreatePlaneFromLinePlaneAngle(const PlaneTarget& target, Line line, Plane base,
                                               std::u16string_view angle) {
  const auto turn = WNxUnitUtil::CreateAngleAndEqn(angle, UnitsOf(target), target.component->GetFragment());
  const auto plane = Define<WNxLinePlaneAnglePlane>(target, line, base, turn);
  return WithParameter(Finish(target, plane, {line, base}, AcrossComponent(target)), turn);
}

ZObRef<WNxPlane> CreatePlaneFrom2Lines(const PlaneTarget& target, Line first, Line second) {
  return Finish(target, Define<WNxLineLineCoplanarPlane>(target, first, second), {first, second},
                AcrossComponent(target));
}

ZObRef<WNxPlane> CreatePlaneFrom2Planes(const PlaneTarget& target, Plane first, Plane second, bool normalsOpposed) {
  // Two crossing planes have two bisectors: for x = 0 and y = 0 these are x = y and x = -y. The
  // flag is handed to the constraint to tell such cases apart.
  return Finish(target, Define<WNxPlanePlaneBisectingPlane>(target, first, second, normalsOpposed), {first, second},
                AcrossComponent(target));
}

ZObRef<WNxPlane> CreatePlaneFrom3Points(const PlaneTarget& target, Point first, Point second, Point third) {
  // Boxes the three points in the plane's own coordinates: (0, 0), (4, 0) and (0, 3) give a box
  // from (0, 0) to (4, 3), which is then rescaled. The points are read without a null test, since
  // the rule runs only after they have yielded a plane.
  const auto aroundPoints = [&](const OgmPlane& plane) {
    BBox box;
    for (const auto& point : {first, second, third}) box.Extend(To3d(plane.paramOf(point->GetPoint())));
    return KQxCGUtil::RescaleBoundingBox(box);
  };
  return Finish(target, Define<WNxPointPointPointCoplanarPlane>(target, first, second, third), {first, second, third},
                aroundPoints);
}

ZObRef<WNxPlane> CreatePlaneFromPointCurve(const PlaneTarget& target, Point point, Curve curve) {
  return Finish(target, Define<WNxPointCurveNormalPlane>(target, point, curve), {point, curve}, AboutOrigin());
}

ZObRef<WNxPlane> CreatePlaneFromPointLine(const PlaneTarget& target, Point point, Line line) {
  return Finish(target, Define<WNxPointLineNormalPlane>(target, point, line), {point, line}, AboutOrigin());
}

ZObRef<WNxPlane> CreatePlaneFromPointPlane(const PlaneTarget& target, Point point, Plane plane) {
  return Finish(target, Define<WNxPointPlaneParallelPlane>(target, point, plane), {point, plane},
                AcrossComponent(target));
}

ZObRef<WNxPlane> CreatePlaneFromPointSurface(const PlaneTarget& target, Point point, Surface surface) {
  // Here and in the functions below, a surface helps to define the plane but is not listed among
  // its browser children.
  return Finish(target, Define<WNxPointSurfaceTangentPlane>(target, point, surface), {point}, AboutOrigin());
}

ZObRef<WNxPlane> CreatePlaneFromLineSurface(const PlaneTarget& target, Line line, Surface surface,
                                            const OgmPoint3d& pick) {
  // A plane through a line can touch a cylinder on either of two sides, so the pick is turned into
  // surface parameters that tell the constraint which one is meant.
  const auto tangent = DefineBy(target, {line, surface}, [&](WNxFragment& fragment, Plane plane) {
    return fragment.New<WNxLineSurfaceTangentPlane>(line, surface, surface->GetSurface()->paramOf(pick), plane,
                                                    AxesSince(kAlignedTangentPlanesBuild));
  });
  return Finish(target, tangent, {line}, AcrossComponent(target));
}

ZObRef<WNxPlane> CreatePlaneFromPlaneSurface(const PlaneTarget& target, Plane plane, Surface surface,
                                             const OgmPoint3d& pick) {
  // Tested here because the next line already reads the surface, before Define receives the
  // inputs.
  if (!surface) return nullptr;
  const OgmPoint2d side = surface->GetSurface()->paramOf(pick);
  return Finish(target, Define<WNxPlaneParallelSurfaceTangentPlane>(target, plane, surface, side), {plane},
                AcrossComponent(target));
}

ZObRef<WNxPlane> CreatePlaneFromTorusMidPlane(const PlaneTarget& target, Surface surface) {
  const auto torus = ZObRef<WNxTorus>::DynamicCast(surface);
  // A surface of another kind than a torus has no such plane and gives null.
  if (!torus) return nullptr;
  // The outer radius of the torus: 5 and 2 give 7, and the absolute values keep it at 7 for a
  // minor radius of -2. The margin then carries the rectangle past the rim.
  const double radius = std::abs(torus->GetTorus().majorRadius()) + std::abs(torus->GetTorus().minorRadius());
  return Finish(target, Define<WNxTorusMidPlane>(target, torus), {}, AboutOrigin(radius * (1 + KQxCGUtil::kMargin)));
}

ZObRef<WNxPlane> CreateFixedPlane(const PlaneTarget& target, const OgmPlane& plane) {
  // In a part the rectangle stays small, with a reach of 1 about the plane's origin; in an
  // assembly it spans the component.
  return Finish(target, NewFixed(target, plane), {},
                target.component.IsKindOf<WNxPart>() ? AboutOrigin() : AcrossComponent(target));
}

}  // namespace JTxWorkGeomUtil
