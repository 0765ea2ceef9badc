/*
 * Works backwards from an existing joint origin to what it was placed on. The two composer lookups
 * fetch the constraint behind the origin point, sort it by its exact class with the helpers above
 * them, and only then cast it to a broader id type to reach the face, edge, sketch curve or
 * underlay entity. The z axis is consulted as well, except where the origin sits at a sphere's
 * centre. Nothing is kept between calls; results leave through the output arguments. The last
 * function is separate and reads a direction from a live joint selection.
 */
#include "host/Kernel/Identifiers/WNxFaceConePointId.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/GJxSelection.h"
#include "src/Main/Geometry/KQxBrepMatch.h"
#include "src/Main/Geometry/KQxJointGeomUtil.h"
#include "src/Main/Geometry/KQxSketchSource.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"

namespace {

using Constraint = ZObRef<WNxDirectedConstraint>;

// Tests the classes one after another and stops at the first match. A class derived from a listed
// one does not count, so a new kind of id has to be added to the lists below by name.
template <class... Classes>
bool IsOneOf(const Constraint& constraint) {
  return (constraint.IsExactly<Classes>() || ...);
}

bool IsOnUnderlay(const Constraint& constraint) {
  return IsOneOf<WNxPlwnUnderlayGeometryId, WNxPlwnUnderlayLinePointId, WNxPlwnUnderlayEllipArcCenterPointId,
                 WNxPlwnUnderlayLineVectorId, WNxPlwnUnderlayEllipArcAxisId>(constraint);
}

/// Whether the origin lies at the centre of a sphere: its own definition then gives its direction.
bool IsAtSphereCenter(const Constraint& origin, bool& unmatched) {
  // A face point whose face is no longer found is reported through `unmatched`, which keeps it
  // apart from a face that is found but is no sphere. The caller gives up on the first and goes on
  // to the z axis on the second.
  if (IsOneOf<WNxFacePointId>(origin)) {
    const OQxFACE face = KQxBrepMatch::Face(ZObRef<WNxBrepId>::DynamicCast(origin));
    unmatched = !face;
    return face && oqx::is_SphericalFace(face);
  }
  if (const auto point = ZObRef<WNxMeshFacePointId>::DynamicCast(origin);
      point && IsOneOf<WNxMeshFacePointId>(origin)) {
    return point->GetFaceGeomType() == OQxGeometryType::kSphere;
  }
  return false;
}

/// The geometry of a mesh that the constraint computes; null for any other.
ZObRef<WNxGeometry3> MeshGeometryOf(const Constraint& constraint) {
  if (IsOneOf<WNxMeshEdgePointId, WNxMeshFacePointId, WNxMeshFaceConePointId, WNxMeshEdgeLineId,
              WNxMeshEdgeCircleAxisId, WNxMeshFaceVectorId, WNxMeshFaceLineId>(constraint)) {
    return constraint->Output<WNxGeometry3>();
  }
  return nullptr;
}

}  // namespace

bool KQxJointGeomUtil::GetJointGeometryFromComposer(Composer composer, ZObRef<WNxPlwnUnderlayGenerator>& generator,
                                                    WNxPlwnGeomPath& path) {
  if (!composer) return false;
  const auto origin = KQxRequestUtil::GetDependency(composer->GetOrigin());
  if (!origin) return false;
  if (IsOnUnderlay(origin)) {
    // The cast is used as it comes, so whatever class is listed in IsOnUnderlay has to be a kind
    // of WNxPlwnUnderlayGeometryId.
    const auto entity = ZObRef<WNxPlwnUnderlayGeometryId>::DynamicCast(origin);
    generator = entity->GetGenerator();
    path = entity->GetGeomPath();
  }
  return generator && !path.empty();
}

bool KQxJointGeomUtil::GetJointGeometryFromComposer(Composer composer, OQxENTITY& entity,
                                                    ZObRef<WNxCurve2>& sketchCurve,
                                                    ZObRef<WNxGeometry3>& meshGeometry) {
  meshGeometry = nullptr;
  if (!composer) return false;
  const auto origin = KQxRequestUtil::GetDependency(composer->GetOrigin());
  if (!origin) return false;
  bool unmatched = false;
  const bool atCenter = IsAtSphereCenter(origin, unmatched);
  if (unmatched) return false;
  // At a sphere's centre the origin's own constraint is carried on, and as a WNxFacePointId it
  // lands in the face branch below, giving the spherical face. For other origins the z axis
  // decides, so an origin on an edge point of a flat face can still give that face.
  const auto dependency = atCenter ? origin : KQxRequestUtil::GetDependency(composer->GetZAxis());
  if (!dependency) return false;

  if (IsOneOf<WNxEdgePointId, WNxEdgeLineId, WNxEdgeCircleAxisId>(dependency)) {
    const OQxEDGE edge = KQxBrepMatch::Edge(ZObRef<WNxBrepId>::DynamicCast(dependency));
    if (!edge) return false;
    entity = edge;
  } else if (IsOneOf<WNxFacePointId, WNxFaceVectorId, WNxFaceLineId, WNxFaceConePointId>(dependency)) {
    const OQxFACE face = KQxBrepMatch::Face(ZObRef<WNxBrepId>::DynamicCast(dependency));
    if (!face) return false;
    entity = face;
  } else if (IsOneOf<WNxSketchLineVector, WNxSketchCircleAxis, WNxSketchEllipseAxis, WNxSketchGeomNormalVector>(
                 dependency)) {
    const WNxSketchOccGeom geometry = KQxSketchSourceOf(dependency);
    if (geometry.IsNull()) return false;
    sketchCurve = ZObRef<WNxCurve2>::DynamicCast(geometry.GetGeometry());
  } else {
    // No entity or curve is set here, which is how a mesh comes to give its geometry together with
    // false.
    meshGeometry = MeshGeometryOf(dependency);
  }
  return entity || sketchCurve;
}

bool KQxJointGeomUtil::GetSelectionDirectionData(Selection selection, OgmVector3d& direction, bool local) {
  const auto* const joint = dynamic_cast<const KQxJointSelectionInterface*>(selection.Get());
  if (!joint) return false;
  direction = joint->Direction();
  // The transform may carry scale, so the length is brought back to one afterwards: (0, 0, 1)
  // under a uniform scale of 2 becomes (0, 0, 2), then (0, 0, 1) again. The local direction is
  // handed out exactly as the selection gives it.
  if (!local) direction = (selection->NetXform() * direction).normal(OgmContext::gTol);
  return true;
}
