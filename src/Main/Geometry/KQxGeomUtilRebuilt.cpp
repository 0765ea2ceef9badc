/*
 * Turns a stored constraint on an underlay or a mesh body back into the selection that a pick
 * would give. The entry function at the end sends the constraint to one of two builders by its
 * family. Each builder finds the node that now shows the object, lets the scene path end at that
 * node, and then picks the selection class by the exact class of the constraint. A null selection
 * means that the object is not shown or that the constraint has no matching pick. Mesh edge picks
 * can also be made directly from a body and a curve.
 */
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Geometry/WNxVector3.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Main/Geometry/KQxRebuiltSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"

// Picks on underlays and on mesh bodies, made again from the geometry that was kept of them.

namespace {

using Selection = KQxGeomUtil::Selection;
using Constraint = ZObRef<WNxDirectedConstraint>;
using EGeomType = OQxGeometryType;

// The class must match exactly; a derived class gives null. The builders rely on this, since they
// first cast to a base id and then tell its derived ids apart.
template <class T>
ZObRef<T> Exactly(const Constraint& constraint) {
  return constraint.IsExactly<T>() ? ZObRef<T>::DynamicCast(constraint) : nullptr;
}

bool IsReversed(const WNxPlwnUnderlayGeometryId& id) {
  // An id without a stored flag counts as not reversed.
  const auto reversed = id.GetReversed();
  return reversed && reversed->GetValue();
}

/// The stored point of a line as the pick names it; a stored number that is none of the three is the middle.
KQxPlwnLinePointSelection::ELinePointType PickedLinePoint(int32_t stored) {
  switch (stored) {
    case WNxPlwnUnderlayLinePointId::kStartPoint:
      return KQxPlwnLinePointSelection::kStart;
    case WNxPlwnUnderlayLinePointId::kEndPoint:
      return KQxPlwnLinePointSelection::kEnd;
    default:
      return KQxPlwnLinePointSelection::kMiddle;
  }
}

/// What a mesh rebuilder needs of the id: the node that shows its body, with the path ending there.
struct OnMesh {
  ZObRef<GJxMeshBodyNode> node;
  GJxScenePath path;
  BBox box;
};

std::optional<OnMesh> MeshOf(const WNxMeshObjectId& id, const GJxScenePath& path) {
  const auto body = id.GetMeshBody();
  // The body is checked before the lookup, so an unhealthy body gives nothing even if a node still
  // shows it.
  if (!WNxMeshUtil::IsMeshBodyHealthy(body)) return std::nullopt;
  const auto node = GJxDataUtil::GetSceneTagMap().GetScene<GJxMeshBodyNode>(body);
  if (!node) return std::nullopt;
  // The path is copied here, and the node is added to the copy.
  OnMesh on{node, path, id.GetBoundingBox()};
  // As a live pick on the mesh is, so that the two compare equal and store the same target.
  if (on.path.Top() != ZObRef<GJxSceneNode>(node)) on.path.Push(node);
  return on;
}

/// The corner that the triangles of a face start with, which a rebuilt face pick is made at; nothing for a face
/// without corners.
std::optional<OgmPoint3d> FirstVertex(const OQxMeshData& mesh) {
  const std::vector<float>& vertices = mesh.GetVertices();
  // The coordinates lie flat, three floats to a corner, so fewer than three hold no complete
  // corner.
  if (vertices.size() < 3) return std::nullopt;
  return OgmPoint3d(vertices[0], vertices[1], vertices[2]);
}

// A fixed direction for the rebuilt face, axis and center point selections, whose ids supply none
// here.
const OgmVector3d kView(0, 0, -1);

Selection FaceSelection(const ZObRef<WNxMeshFaceId>& id, const ZObRef<WNxSurface>& surface, const GJxScenePath& path) {
  const auto on = MeshOf(*id, path);
  const auto first = on ? FirstVertex(id->GetMeshData()) : std::nullopt;
  // An empty corner also covers a missing node, because the corner is looked up only once the node
  // was found. The node can therefore be used below without another test.
  if (!first || !surface) return nullptr;
  // The constructor takes a bare pointer, so this handle keeps the surface alive during the call.
  const OgmShared<OgmSurface> shape = surface->GetSurface();
  return MakeSmart<KQxMeshFaceSelection>(on->node, id->GetMeshData(), shape.get(), on->path, *first, *first, kView,
                                         on->box);
}

/// The selection of what a mesh id was picked on; null when the mesh body or its node is gone, or the id keeps no
/// pick that can be made again.
Selection MeshSelectionOf(const Constraint& constraint, const GJxScenePath& path) {
  // These four ids carry a surface and become whole face picks. They are handled before the
  // general face cast further down, which would accept them as well and then find no case for
  // them.
  if (const auto plane = Exactly<WNxMeshFacePlaneId>(constraint)) return FaceSelection(plane, plane->GetPlane(), path);
  if (const auto cylinder = Exactly<WNxMeshFaceCylinderId>(constraint)) {
    return FaceSelection(cylinder, cylinder->GetCylinder(), path);
  }
  if (const auto cone = Exactly<WNxMeshFaceConeId>(constraint)) return FaceSelection(cone, cone->GetCone(), path);
  if (const auto sphere = Exactly<WNxMeshFaceSphereId>(constraint)) {
    return FaceSelection(sphere, sphere->GetSphere(), path);
  }

  // Edge ids share one stored curve, so it is fetched once through the base class and the exact
  // class then decides what is made of it. An edge id without a case returns null here and does
  // not reach the vertex and face code.
  if (const auto edge = ZObRef<WNxMeshEdgeId>::DynamicCast(constraint)) {
    const auto on = MeshOf(*edge, path);
    const auto& curve = edge->GetOgmCurve();
    if (!on || !curve) return nullptr;
    if (constraint.IsExactly<WNxMeshEdgeLineId>()) {
      return MakeSmart<KQxMeshEdgeSelection>(on->node, *curve, on->path, on->box);
    }
    if (const auto point = Exactly<WNxMeshEdgePointId>(constraint)) {
      // One id class stands for two picks, the center and the middle of the edge, and this flag
      // tells them apart.
      if (point->IsResolveToCenter()) {
        return MakeSmart<KQxMeshEdgeCenterPointSelection>(on->node, *curve, on->path, OgmPoint3d::kOrigin, on->box);
      }
      return MakeSmart<KQxMeshEdgeMidPointSelection>(on->node, *curve, on->path);
    }
    // This id and the next both give a direction; the geometry type passed along records whether
    // it came from a circle or from a line.
    if (constraint.IsExactly<WNxMeshEdgeCurveId>()) {
      return MakeSmart<KQxMeshEdgeAxisVectorSelection>(on->node, *curve, on->path, OgmPoint3d::kOrigin, on->box,
                                                       EGeomType::kCircle);
    }
    if (constraint.IsExactly<WNxMeshEdgeVectorId>()) {
      return MakeSmart<KQxMeshEdgeVectorSelection>(on->node, *curve, on->path, OgmPoint3d::kOrigin, on->box,
                                                   EGeomType::kLine);
    }
    if (constraint.IsExactly<WNxMeshEdgeCircleAxisId>()) {
      return MakeSmart<KQxMeshEdgeCircleAxisSelection>(on->node, *curve, on->path, OgmPoint3d::kOrigin, on->box);
    }
    return nullptr;
  }

  // A vertex needs just its stored position, so unlike the faces below it can be made without
  // triangles.
  if (const auto vertex = Exactly<WNxMeshVertexId>(constraint)) {
    const auto on = MeshOf(*vertex, path);
    if (!on) return nullptr;
    return MakeSmart<KQxMeshVertexSelection>(on->node, vertex->GetPosition(), on->path, on->box);
  }

  const auto face = ZObRef<WNxMeshFaceId>::DynamicCast(constraint);
  const auto on = face ? MeshOf(*face, path) : std::nullopt;
  const auto first = on ? FirstVertex(face->GetMeshData()) : std::nullopt;
  // This one test catches a constraint that is no face, a body that is not shown and a face
  // without corners, since each leaves the corner empty. Below it the face and its node are known
  // to be there.
  if (!first) return nullptr;
  const OQxMeshData& mesh = face->GetMeshData();
  if (const auto line = Exactly<WNxMeshFaceLineId>(constraint)) {
    return MakeSmart<KQxMeshAxisSelection>(on->node, mesh, on->path, *first, *first, kView, on->box,
                                           line->GetDirection(), line->GetPoint(), line->GetFaceGeomType());
  }
  if (const auto vector = Exactly<WNxMeshFaceVectorId>(constraint)) {
    // Planes and cylinders are the kinds of face rebuilt as a direction: a plane as its normal, a
    // cylinder as its axis. Other kinds give null.
    switch (vector->GetFaceGeomType()) {
      case EGeomType::kPlane: {
        const auto normal =
            MakeSmart<KQxMeshFaceNormalSelection>(on->node, mesh, on->path, *first, on->box, *first, EGeomType::kPlane);
        // The constructor is not given the stored direction, so it has to be set before the
        // selection is handed out.
        normal->SetVector(vector->GetDirection());
        return normal;
      }
      case EGeomType::kCylinder: {
        const auto axis =
            MakeSmart<KQxMeshAxisVectorSelection>(on->node, mesh, on->path, *first, on->box, EGeomType::kCylinder);
        // The stored point and direction are set together, as the constructor receives neither of
        // them.
        axis->SetAxis(vector->GetPoint(), vector->GetDirection());
        return axis;
      }
      default:
        return nullptr;
    }
  }
  if (const auto centre = Exactly<WNxMeshFacePointId>(constraint)) {
    const auto point = centre->GetPoint3();
    if (!point) return nullptr;
    const auto made = MakeSmart<KQxMeshCenterPointSelection>(on->node, mesh, on->path, *first, *first, kView, on->box,
                                                             point->GetPoint(), centre->GetFaceGeomType());
    // Kept whatever the kind of the face, which alone decides whether the constructor keeps it.
    made->SetCenter(point->GetPoint());
    return made;
  }
  return nullptr;
}

/// The selection of an entity of an underlay, or of what was taken of it; null when the underlay is not shown or
/// has no such entity.
Selection UnderlaySelectionOf(const Constraint& constraint, const GJxScenePath& path) {
  const auto id = ZObRef<WNxPlwnUnderlayGeometryId>::DynamicCast(constraint);
  ZObRef<KQxPlwnEntityNode> node;
  ZObRef<GJxDisplayListItem> item;
  // The call fills both the node and the item, and the code below uses them without testing them
  // again.
  if (!id || !KQxGeomUtil::GetPlwnUnderlayGeometryDisplayListItem(id, node, item)) return nullptr;
  GJxScenePath onNode(path);
  // The node is pushed without a comparison with the top, unlike on a mesh, so the path passed in
  // must not already end at it.
  onNode.Push(node);
  // The ids supply no picked position here, so the origin is passed in its place.
  const OgmPoint3d& origin = OgmPoint3d::kOrigin;
  if (const auto point = Exactly<WNxPlwnUnderlayLinePointId>(constraint)) {
    return MakeSmart<KQxPlwnLinePointSelection>(node, item, nullptr, onNode, PickedLinePoint(point->GetLinePointType()),
                                                origin);
  }
  if (constraint.IsExactly<WNxPlwnUnderlayLineVectorId>()) {
    return MakeSmart<KQxPlwnLineVectorSelection>(node, item, onNode, IsReversed(*id), false, origin);
  }
  if (constraint.IsExactly<WNxPlwnUnderlayEllipArcCenterPointId>()) {
    return MakeSmart<KQxPlwnEllipArcCenterPointSelection>(node, item, onNode, origin);
  }
  if (constraint.IsExactly<WNxPlwnUnderlayEllipArcAxisId>()) {
    return MakeSmart<KQxPlwnEllipArcAxisSelection>(node, item, onNode, origin);
  }
  if (constraint.IsExactly<WNxPlwnUnderlayEllipArcNormalId>()) {
    return MakeSmart<KQxPlwnEllipArcNormalSelection>(node, item, onNode, IsReversed(*id), false, origin);
  }
  // This is the base id itself and means the whole entity. The exact test keeps the derived ids
  // for points, axes and directions out, so one without a case above ends as null.
  if (constraint.IsExactly<WNxPlwnUnderlayGeometryId>()) {
    return MakeSmart<KQxPlwnEntityNodeSelection>(node, item, nullptr, onNode, origin);
  }
  return nullptr;
}

}  // namespace

bool KQxGeomUtil::GetPlwnUnderlayGeometryDisplayListItem(const ZObRef<WNxPlwnUnderlayGeometryId>& id,
                                                         ZObRef<KQxPlwnEntityNode>& node,
                                                         ZObRef<GJxDisplayListItem>& item) {
  const auto generator = id ? id->GetGenerator() : nullptr;
  if (!generator) return false;
  // The node is written before the item is looked up, so it may be set although the result is
  // false. Callers must go by the result.
  node = GJxDataUtil::GetSceneTagMap().GetScene<KQxPlwnEntityNode>(generator);
  if (!node) return false;
  // The generator says which underlay is meant; the path and the index find the entity within it.
  item = KQxPlwnUnderlayUtil::GetDisplayListItem(generator, id->GetGeomPath(), id->GetGeomIndexId()).item;
  return bool(item);
}

KQxGeomUtil::Selection KQxGeomUtil::MakeMeshEdgeSelection(const ZObRef<WNxMeshBody>& body, const OgmCurve3d* curve,
                                                          const GJxScenePath& path) {
  if (!body || !curve) return nullptr;
  const auto node = GJxDataUtil::GetSceneTagMap().GetScene<GJxMeshBodyNode>(body);
  if (!node) return nullptr;
  GJxScenePath onNode(path);
  // A path that already ends at the body's node is left alone, so that the node does not appear
  // twice.
  if (onNode.Top() != ZObRef<GJxSceneNode>(node)) onNode.Push(node);
  // There is no id to take a bounding box from, so a default one is passed.
  return MakeSmart<KQxMeshEdgeSelection>(node, *curve, onNode, BBox());
}

KQxGeomUtil::Selection KQxGeomUtil::MakeMeshEdgeSelection(const ZObRef<WNxMeshEdgeLineId>& id,
                                                          const GJxScenePath& path) {
  // A null id and an id without a line both leave this empty, so the next test may use the id once
  // the line is known.
  const auto line = id ? id->GetLine3() : nullptr;
  if (!line || !id->GetMeshBody()) return nullptr;
  const OgmLineSeg3d segment = line->GetLine3();
  return MakeMeshEdgeSelection(id->GetMeshBody(), &segment, path);
}

KQxGeomUtil::Selection KQxRebuiltSelectionOf(const ZObRef<WNxDirectedConstraint>& constraint,
                                             const GJxScenePath& path) {
  // The two families are told apart by a cast to their base ids; a constraint of neither gives
  // null.
  if (ZObRef<WNxPlwnUnderlayGeometryId>::DynamicCast(constraint)) return UnderlaySelectionOf(constraint, path);
  if (ZObRef<WNxMeshObjectId>::DynamicCast(constraint)) return MeshSelectionOf(constraint, path);
  return nullptr;
}
