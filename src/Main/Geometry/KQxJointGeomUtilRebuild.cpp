/*
 * Turns a joint origin constraint back into the selections that stand for it: a pick for the
 * origin, one for the x axis and two for reference geometry. GetRebuildGeometry chooses the
 * geometry to start from, GetDependency gives the constraint behind it, and Rebuild passes that
 * constraint by its exact class to a builder for edges, faces, sketches, work features, underlays
 * or meshes. The builders share one Rebuilding context and answer null on failure, which the
 * public methods turn into false. ConfigureOriginSelection must come last, because it completes
 * the first pick with data from the composer and the other three.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Geometry/WNxPointConstraints.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Identifiers/WNxFaceConePointId.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Identifiers/WNxMeshIds.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"
#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureProxies.h"
#include "src/Main/Geometry/KQxBrepMatch.h"
#include "src/Main/Geometry/KQxJointGeomUtil.h"
#include "src/Main/Geometry/KQxSketchSource.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshOriginSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxOriginSketchGeomSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnOriginSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxJointWorkFeatureSelections.h"

namespace {

using Selection = KQxJointGeomUtil::Selection;
using Constraint = ZObRef<WNxDirectedConstraint>;

// Folds IsExactly over the listed classes and stops at the first match. DynamicCast alone is the
// wider test, so callers that have cast a constraint still ask this before they treat it as the
// listed class.
template <class... Classes>
bool IsOneOf(const Constraint& constraint) {
  return (constraint.IsExactly<Classes>() || ...);
}

/// What every rebuilt pick is placed by: the origin and, for the x axis, the point that it runs to.
struct Placing {
  // Kept as the composer's own point and not as coordinates, because the matching of edges and
  // faces takes the point object to decide between candidates.
  ZObRef<WNxPoint3> originRef;
  // Either point in it may be unset. Mesh edges and underlay entities then use a default point as
  // the pick point.
  KQxOriginPlacement placement;
};

// For the origin only pickPoint is set. For the x axis both points are set when the axis is given
// by a point, and neither when it is given by anything else, so the placement then stays empty.
// The composer must have an origin; MakeOriginGeometrySelection tests that before it calls this.
Placing PlacingOf(const WNxJointOriginComposer& composer, bool forOrigin) {
  const auto origin = composer.GetOrigin();
  const auto xPoint = ZObRef<WNxPoint3>::DynamicCast(composer.GetXAxis());
  Placing placing{origin, {}};
  if (forOrigin || xPoint) placing.placement.pickPoint = origin->GetPoint(WNxSpace::kNative);
  if (!forOrigin && xPoint) placing.placement.axisPoint = xPoint->GetPoint(WNxSpace::kNative);
  return placing;
}

/// The face pick point kind of a cone point.
std::optional<KQxOrigin::EPointSubType> ConeSubType(uint8_t type, int32_t birthday) {
  // The type is unsigned, so one comparison covers the range from 0 to kEnd, both included.
  if (type > WNxFaceConePointId::kEnd) return std::nullopt;
  // The type is an offset into one of two runs of subtypes. Type 1 with birthday -1 gives
  // kBoxConeStart + 1, and type 1 with any other birthday gives kConeStart + 1. The cone point
  // types must therefore keep the same order as both runs.
  const int32_t first = birthday == -1 ? KQxOrigin::kBoxConeStart : KQxOrigin::kConeStart;
  return static_cast<KQxOrigin::EPointSubType>(first + type);
}

/// Activated, with its display list made, and its box.
BBox Ready(const ZObRef<VYxBodyNode>& node) {
  // The order matters: the node is activated before its display list is filled, and the list is
  // filled before its box is read. A node that is active with a valid list goes straight to the
  // box.
  if (!node->IsActive()) node->Activate();
  if (!node->IsDisplayListValid()) node->PopulateBodyDL();
  return node->GetBodyDL().GetBoundingBox();
}

// Decides which faces OnFace accepts. A face that passes none of these tests, such as a free-form
// one, gives no selection.
bool IsJointFaceKind(const OQxFACE& face) {
  return oqx::is_PlanarFace(face) || oqx::is_CylindricalFace(face) || oqx::is_ConicalFace(face) ||
         oqx::is_StronglyConicalFace(face) || oqx::is_ToroidalFace(face) || oqx::is_SphericalFace(face);
}

// Holds references only, so it must not outlive what it was made from. MakeOriginGeometrySelection
// makes it as a temporary in its call to Rebuild, where the component, the node, the path and the
// placing all live longer.
struct Rebuilding {
  const ZObRef<WNxComponent>& component;
  const ZObRef<VYxPartNode>& partNode;
  const GJxScenePath& path;
  const Placing& placing;
  bool forOrigin;
};

// Matches the edge by its id and the origin point, then looks for the body node that shows it. The
// result is null when no edge matches, when the edge is neither straight nor elliptical, or when
// it has no node.
Selection OnEdge(const Rebuilding& in, const Constraint& dependency) {
  const auto id = ZObRef<WNxBrepId>::DynamicCast(dependency);
  const OQxEDGE edge = KQxBrepMatch::Edge(id, in.placing.originRef);
  if (!edge || !(oqx::is_LinearEdge(edge) || oqx::is_EllipticalEdge(edge))) return nullptr;
  const auto node = KQxGeomUtil::GetBodyNode(id, in.partNode, edge, in.component);
  if (!node) return nullptr;
  // Called before the selection is made, so that the node is active and has its display list by
  // the time the pick refers to it.
  const BBox box = Ready(node);
  return MakeSmart<KQxJointEdgeSelection>(VYxEntityPick::OnBodyNode(node, edge, in.path + node).WithBox(box),
                                          in.placing.placement);
}

// Works as OnEdge does, but with a match that depends on the constraint and with a subtype added
// for cone points. The constraint must be one that casts to WNxBrepId, which the dispatch in
// Rebuild is there to ensure.
Selection OnFace(const Rebuilding& in, const Constraint& dependency) {
  const auto id = ZObRef<WNxBrepId>::DynamicCast(dependency);
  // A centre is found as the first face of its name, all others by the origin.
  const OQxFACE face =
      dependency.IsKindOf<WNxFacePointId>() ? KQxBrepMatch::Face(id) : KQxBrepMatch::Face(id, in.placing.originRef);
  if (!face || !IsJointFaceKind(face)) return nullptr;
  const auto node = KQxGeomUtil::GetBodyNode(id, in.partNode, face, in.component);
  if (!node) return nullptr;
  const BBox box = Ready(node);
  // No view ray is known for a rebuilt pick, so it gets a fixed one from a default point along the
  // negative z axis.
  const auto selection = MakeSmart<KQxJointFaceSelection>(
      VYxEntityPick::OnBodyNode(node, face, in.path + node).WithBox(box).WithRay({}, -OgmVector3d::kZAxis),
      in.placing.placement);
  // Only a cone point proper carries a subtype over; other faces keep the one that the selection
  // was made with. A cone point type out of range also leaves it alone and does not fail the pick.
  if (const auto cone = ZObRef<WNxFaceConePointId>::DynamicCast(dependency);
      cone && IsOneOf<WNxFaceConePointId>(dependency)) {
    if (const auto subtype = ConeSubType(cone->GetConePointType(), cone->GetBirthday())) {
      selection->SetFacePickPointSubType(*subtype);
    }
  }
  return selection;
}

// Goes from the constraint to the sketch geometry it was taken from, and from there to the sketch
// and its node. The node serves only as proof that the scene holds the sketch; without one the
// result is null.
Selection OnSketch(const Rebuilding& in, const Constraint& dependency) {
  const WNxSketchOccGeom geometry = KQxSketchSourceOf(dependency);
  if (geometry.IsNull()) return nullptr;
  const auto sketch = geometry.GetPlanarSketch();
  const auto node = sketch ? GJxDataUtil::GetSceneTagMap().GetScene<KVxSketchNode>(sketch) : nullptr;
  if (!node) return nullptr;
  using enum WNxGeometry::GeomEnum;
  // A handle without geometry counts as kUnclassified and so fails the next test, which lets
  // through points, lines, arcs and elliptic arcs.
  const auto type = geometry.GetGeometry() ? geometry.GetGeometry()->GetGeometryEnum() : kUnclassified;
  if (type != kPoint2 && type != kLine2 && type != kArc2 && type != kEllipticArc2) return nullptr;
  // A selection in a sketch goes by the path of its component: the sketch's node, and the blocks that the geometry is
  // seen through, it finds from the geometry itself.
  return MakeSmart<KVxJointSelection>(geometry, in.path, OgmPoint3d(), in.placing.placement);
}

/// The node that shows the sound mesh body of an id; null otherwise.
ZObRef<GJxMeshBodyNode> MeshNodeOf(const WNxMeshObjectId& id) {
  const auto body = id.GetMeshBody();
  if (!WNxMeshUtil::IsMeshBodyHealthy(body)) return nullptr;
  return GJxDataUtil::GetSceneTagMap().GetScene<GJxMeshBodyNode>(body);
}

// The id stores a curve and no edge, so an edge is made from the curve just to test its kind with
// the same functions as in OnEdge. The selection is given the curve itself.
Selection OnMeshEdge(const Rebuilding& in, const Constraint& dependency) {
  const auto id = ZObRef<WNxMeshEdgeId>::DynamicCast(dependency);
  const auto& curve = id->GetOgmCurve();
  const OQxEDGE edge = curve ? oqx::make_edge(*curve) : OQxEDGE();
  if (!edge || !(oqx::is_LinearEdge(edge) || oqx::is_EllipticalEdge(edge))) return nullptr;
  const auto node = MeshNodeOf(*id);
  if (!node) return nullptr;
  // An x axis that is given by a direction leaves the pick point unset, and a default point takes
  // its place here.
  return MakeSmart<KQxJointMeshEdgeSelection>(node, *curve, in.path + node,
                                              in.placing.placement.pickPoint.value_or(OgmPoint3d()),
                                              in.placing.placement, id->GetBoundingBox());
}

// Collects a point and a direction from whichever kind of mesh face constraint this is, then makes
// the pick from the face's own mesh data. Stored geometry that is gone, a surface kind that is not
// accepted or a body without a node gives null.
Selection OnMeshFace(const Rebuilding& in, const Constraint& dependency) {
  const auto id = ZObRef<WNxMeshFaceId>::DynamicCast(dependency);
  // These defaults remain where a branch below has nothing to set: a centre or a cone point fills
  // in only the point, while a vector or a line fills in both.
  OgmVector3d direction = OgmVector3d::kIdentity;
  OgmPoint3d point;
  if (const auto centre = ZObRef<WNxMeshFacePointId>::DynamicCast(dependency)) {
    if (!centre->GetPoint3()) return nullptr;
    point = centre->GetPoint3()->GetPoint(WNxSpace::kNative);
  } else if (const auto cone = ZObRef<WNxMeshFaceConePointId>::DynamicCast(dependency)) {
    if (!cone->GetPoint3()) return nullptr;
    point = cone->GetPoint3()->GetPoint(WNxSpace::kNative);
  } else if (const auto vector = ZObRef<WNxMeshFaceVectorId>::DynamicCast(dependency)) {
    if (!vector->GetVector()) return nullptr;
    direction = vector->GetVector()->GetVector(WNxSpace::kNative);
    point = vector->GetPoint();
  } else if (const auto line = ZObRef<WNxMeshFaceLineId>::DynamicCast(dependency)) {
    if (!line->GetLine()) return nullptr;
    direction = line->GetLine()->GetDirection(WNxSpace::kNative);
    point = line->GetLine()->GetRootPosition(WNxSpace::kNative);
  }
  using enum OQxGeometryType;
  const auto type = id->GetFaceGeomType();
  // The two comparisons depend on the order of the enumerators from kPlane to kTorus. A spline
  // surface is refused by name, whatever its place in that order.
  if (type < kPlane || type > kTorus || type == kSplineSurface) return nullptr;
  const auto node = MeshNodeOf(*id);
  const std::vector<float>& vertices = id->GetMeshData().GetVertices();
  // The pick is made at the first corner of the face; a face without one is not picked again.
  if (!node || vertices.size() < 3) return nullptr;
  // Coordinates lie flat in the array, three floats to a corner, so elements 0, 1 and 2 are the x,
  // y and z of the first one. The size test above must stay ahead of this.
  const OgmPoint3d first(vertices[0], vertices[1], vertices[2]);
  const auto selection = MakeSmart<KQxJointMeshFaceSelection>(node, id->GetMeshData(), in.path + node, first, direction,
                                                              point, type, in.placing.placement, id->GetBoundingBox());
  if (const auto cone = ZObRef<WNxMeshFaceConePointId>::DynamicCast(dependency)) {
    // Passing 0 and not -1 as the birthday selects the plain cone run, so type 1 becomes
    // kConeStart + 1.
    if (const auto subtype = ConeSubType(cone->GetConePointType(), 0)) selection->SetFacePickPointSubType(*subtype);
  }
  return selection;
}

// The lookup fills in both node and item, so neither may be used before it has returned true.
Selection OnUnderlay(const Rebuilding& in, const Constraint& dependency) {
  const auto id = ZObRef<WNxPlwnUnderlayGeometryId>::DynamicCast(dependency);
  ZObRef<KQxPlwnEntityNode> node;
  ZObRef<GJxDisplayListItem> item;
  if (!KQxGeomUtil::GetPlwnUnderlayGeometryDisplayListItem(id, node, item)) return nullptr;
  const auto selection = MakeSmart<KQxJointPlwnEntityNodeSelection>(
      node, item, in.path + node, in.placing.placement.pickPoint.value_or(OgmPoint3d()), in.placing.placement);
  // Only the origin pick takes this flag over from the id; for the x axis the selection keeps its
  // own setting.
  if (in.forOrigin && id->IsFlagOn(WNxPlwnUnderlayGeometryId::kUseBasePlaneNormalFlag)) {
    selection->SetUseBasePlaneNormalAsDirection(true);
  }
  return selection;
}

/// A selection on a new proxy of the work feature, on the path through its node; null when it has none.
template <class Joint, class Proxy>
Selection OnWorkFeature(const Rebuilding& in, const ZObRef<typename Proxy::Geometry>& feature, auto... arguments) {
  if (!feature) return nullptr;
  // The proxy has to be made first, because the scene node that ends the path is asked of it. The
  // same test tells whether the feature is shown at all.
  const auto proxy = MakeSmart<Proxy>(in.component, feature);
  if (!proxy->GetSceneNode()) return nullptr;
  // The extra arguments go straight to the constructor of the selection: direction options for
  // axes and planes, the placement for points.
  return MakeSmart<Joint>(proxy, in.path + proxy->GetSceneNode(), OgmPoint3d(), arguments...);
}

// Sorts by exact class, so a new constraint class has to be listed here before a pick on it can be
// rebuilt; until then it ends at the null at the bottom. Each builder casts the constraint to the
// class that it needs, so a class must be listed under a builder whose cast fits it.
Selection Rebuild(const Rebuilding& in, const Constraint& dependency) {
  if (IsOneOf<WNxEdgePointId, WNxEdgeLineId, WNxEdgeCircleAxisId>(dependency)) return OnEdge(in, dependency);
  if (IsOneOf<WNxFacePointId, WNxFaceVectorId, WNxFaceLineId, WNxFaceConePointId>(dependency)) {
    return OnFace(in, dependency);
  }
  if (IsOneOf<WNxSketchPoint, WNxSketchMidpoint, WNxSketchLineVector, WNxSketchCircleAxis, WNxSketchEllipseAxis,
              WNxSketchGeomNormalVector>(dependency)) {
    return OnSketch(in, dependency);
  }
  // The cast gives access to the reference line, while the exact test keeps classes derived from
  // this one out of the branch. The plane and point branches below follow the same pattern.
  if (const auto axis = ZObRef<WNxLineVectorId>::DynamicCast(dependency);
      axis && IsOneOf<WNxLineVectorId>(dependency)) {
    // The reversal is a parameter that may be absent, which counts as not reversed.
    const bool reversed = axis->GetReversed() && axis->GetReversed()->GetValue();
    return OnWorkFeature<KQxJointWorkAxisVectorSelection, KQxWorkaxisProxy>(
        in, axis->GetRefLine(), KQxWorkDirectionOptions{.flipped = reversed});
  }
  if (const auto plane = ZObRef<WNxPlaneVectorId>::DynamicCast(dependency);
      plane && IsOneOf<WNxPlaneVectorId>(dependency)) {
    return OnWorkFeature<KQxJointWorkPlaneNormalSelection, KQxWorkplaneProxy>(
        in, plane->GetRefPlane(), KQxWorkDirectionOptions{.flipped = plane->GetFlipped()});
  }
  if (const auto point = ZObRef<WNxPointCopyPoint>::DynamicCast(dependency);
      point && IsOneOf<WNxPointCopyPoint>(dependency)) {
    return OnWorkFeature<KQxJointWorkPointSelection, KQxWorkpointProxy>(in, point->GetRefPoint(), in.placing.placement);
  }
  if (IsOneOf<WNxPlwnUnderlayGeometryId, WNxPlwnUnderlayLinePointId, WNxPlwnUnderlayEllipArcCenterPointId,
              WNxPlwnUnderlayLineVectorId, WNxPlwnUnderlayEllipArcAxisId>(dependency)) {
    return OnUnderlay(in, dependency);
  }
  if (IsOneOf<WNxMeshEdgePointId, WNxMeshEdgeLineId, WNxMeshEdgeCircleAxisId, WNxMeshEdgeNearPointId>(dependency)) {
    return OnMeshEdge(in, dependency);
  }
  if (IsOneOf<WNxMeshFacePointId, WNxMeshFaceVectorId, WNxMeshFaceLineId, WNxMeshFaceConePointId>(dependency)) {
    return OnMeshFace(in, dependency);
  }
  return nullptr;
}

// An x axis pick draws nothing, and neither does a pick on a work feature, even for the origin.
// Other origin picks draw the glyph and the water drop. For example, an edge picked as the origin
// gets both, and the same edge picked as the x axis gets neither.
void SetDrawFlags(GJxSelection& selection, bool forOrigin) {
  auto* const origin = dynamic_cast<KQxOriginSelectionInterface*>(&selection);
  if (!origin) return;
  const bool workFeature = SelectionCast<KQxWorkFeatureSelection>(&selection) != nullptr;
  if (!forOrigin || workFeature) {
    origin->SetDrawNothing(true);
    return;
  }
  origin->SetDrawNothing(false);
  origin->SetDrawOriginGlyph(true);
  // The drop belongs to the joint interface, which is asked for separately because having the
  // origin interface does not imply it.
  if (auto* const joint = dynamic_cast<KQxJointSelectionInterface*>(&selection)) joint->SetDrawWaterDrop(true);
}

/// The plane, segment or arc that an offset is measured to, in the space of the top document.
std::unique_ptr<OgmEntity3d> ReferenceGeometryOf(const GJxSelection& reference) {
  // Takes ownership of the entity and gives it back moved. Null passes through, so the result of
  // edgeGeometry can be handed over untested.
  const auto transformed = [&](std::unique_ptr<OgmEntity3d> entity, const OgmMatrix3d& matrix) {
    if (entity) entity->transformBy(matrix);
    return entity;
  };
  // A straight edge becomes the segment between its ends. Any other edge becomes an arc if one can
  // be made from it, and null if not, so an elliptical edge that can serve as a pick may still be
  // no reference.
  const auto edgeGeometry = [&](const OQxEDGE& edge) -> std::unique_ptr<OgmEntity3d> {
    if (oqx::is_LinearEdge(edge)) {
      return std::make_unique<OgmLineSeg3d>(oqx::edge_start_position(edge), oqx::edge_end_position(edge));
    }
    if (const auto arc = oqx::make_cirarc(edge)) return std::make_unique<OgmCircArc3d>(*arc);
    return nullptr;
  };
  // The plane of a face that is not flat is no reference.
  const auto plane = [&](const OQxFACE& face) -> std::unique_ptr<OgmEntity3d> {
    if (!face || !oqx::is_PlanarFace(face)) return nullptr;
    return transformed(std::make_unique<OgmPlane>(oqx::plane_point(face), oqx::plane_normal(face)),
                       reference.NetXform());
  };
  if (const auto* const face = SelectionCast<VYxFaceSelection>(&reference)) return plane(face->Face());
  if (const auto* const face = SelectionCast<KQxMeshFaceSelection>(&reference)) return plane(face->Face());
  // Work planes, work axes and sketch curves are placed by the transform of their component, taken
  // from the path, whereas faces and edges use the net transform of the selection. Mixing the two
  // up would put the reference in the wrong space.
  if (const auto* const plane = SelectionCast<KQxWorkplaneSelection>(&reference)) {
    if (!plane->GetWorkplane()) return nullptr;
    return transformed(std::make_unique<OgmPlane>(plane->GetWorkplane()->GetPlane(WNxSpace::kNative)),
                       KQxWorkFeatureSelection::ComponentXformOf(reference.GetPath()));
  }
  if (const auto* const edge = SelectionCast<VYxEdgeSelection>(&reference)) {
    return transformed(edgeGeometry(edge->Edge()), reference.NetXform());
  }
  if (const auto* const axis = SelectionCast<KQxWorkaxisSelection>(&reference)) {
    if (!axis->GetWorkaxis()) return nullptr;
    return transformed(std::make_unique<OgmLineSeg3d>(axis->GetWorkaxis()->GetLine3(WNxSpace::kNative)),
                       KQxWorkFeatureSelection::ComponentXformOf(reference.GetPath()));
  }
  if (const auto* const curve = SelectionCast<KVxCurveSelection>(&reference)) {
    auto shape = curve->GetCurve() ? WNxICurve2(curve->GetSketchGeomOccGeom()).AllocOgmCurve3d() : nullptr;
    if (!shape || !(shape->isKindOf(OgmKind::kLineSeg3d) || shape->isKindOf(OgmKind::kCircArc3d))) return nullptr;
    // Ownership passes from the curve pointer to a pointer of the base class that transformed
    // takes. It is released only after the kind test, so a refused curve stays with its first
    // owner.
    return transformed(std::unique_ptr<OgmEntity3d>(shape.release()),
                       KQxWorkFeatureSelection::ComponentXformOf(reference.GetPath()));
  }
  if (const auto* const edge = SelectionCast<KQxMeshEdgeSelection>(&reference)) {
    // The kind is tested before the edge is asked for, so Edge is called only for lines and
    // circles, the two kinds that edgeGeometry is meant for.
    const auto type = edge->GetGeomType();
    if (type != OQxGeometryType::kLine && type != OQxGeometryType::kCircle) return nullptr;
    const OQxEDGE fitted = edge->Edge();
    return fitted ? transformed(edgeGeometry(fitted), reference.NetXform()) : nullptr;
  }
  return nullptr;
}

}  // namespace

// The x axis pick is rebuilt from the x axis, and the result is false when there is none. The
// origin pick is rebuilt from the z axis, or from the origin point if that was placed at certain
// centres. When this returns false, geometry may already have been overwritten.
bool KQxJointGeomUtil::GetRebuildGeometry(const Composer& composer, bool forOrigin, ZObRef<WNxGeometry3>& geometry) {
  if (!composer) return false;
  if (!forOrigin) {
    geometry = composer->GetXAxis();
    return static_cast<bool>(geometry);
  }
  const auto origin = KQxRequestUtil::GetDependency(composer->GetOrigin());
  if (!origin) return false;
  // This is the choice unless a test below replaces it. An origin on an edge keeps the z axis, and
  // so does one at the centre of a cylindrical face.
  geometry = composer->GetZAxis();
  // An origin at a centre is found again through the centre, whatever gives its direction.
  if (IsOneOf<WNxFacePointId, WNxFaceConePointId>(origin)) {
    const OQxFACE face = KQxBrepMatch::Face(ZObRef<WNxBrepId>::DynamicCast(origin));
    if (!face) return false;
    // For these three kinds the centre replaces the z axis. An origin at the centre of a flat face
    // is thus rebuilt from its WNxFacePointId, even if its direction comes from some other
    // geometry.
    if (oqx::is_SphericalFace(face) || oqx::is_PlanarFace(face) || oqx::is_ConicalFace(face)) {
      geometry = composer->GetOrigin();
    }
  } else if (const auto mesh = ZObRef<WNxMeshFaceId>::DynamicCast(origin);
             mesh && IsOneOf<WNxMeshFacePointId, WNxMeshFaceConePointId>(origin)) {
    using enum OQxGeometryType;
    // The id of a mesh face carries its surface type, so nothing has to be matched here, and the
    // same three kinds switch to the origin.
    const auto type = mesh->GetFaceGeomType();
    if (type == kPlane || type == kCone || type == kSphere) geometry = composer->GetOrigin();
  }
  return static_cast<bool>(geometry);
}

// Chooses the geometry, finds its constraint, rebuilds the pick and sets what it draws. The
// selection is assigned only at the very end, so on false the caller still has its old one;
// RebuildOriginSelectionSet depends on this for the second pick.
bool KQxJointGeomUtil::MakeOriginGeometrySelection(const Composer& composer, const ZObRef<WNxComponent>& component,
                                                   const ZObRef<VYxPartNode>& partNode, const GJxScenePath& path,
                                                   bool forOrigin, Selection& selection) {
  if (!composer || !composer->GetOrigin()) return false;
  const Placing placing = PlacingOf(*composer, forOrigin);
  ZObRef<WNxGeometry3> geometry;
  if (!GetRebuildGeometry(composer, forOrigin, geometry)) return false;
  const auto dependency = KQxRequestUtil::GetDependency(geometry);
  if (!dependency) return false;
  const Selection made = Rebuild({component, partNode, path, placing, forOrigin}, dependency);
  if (!made) return false;
  SetDrawFlags(*made, forOrigin);
  selection = made;
  return true;
}

// Only prepares the two kinds of face plane, since a body face needs its node made ready and a
// mesh face needs its node on the path. KQxGeomUtil::MakeSelection then makes the selection for
// these and for all other kinds.
bool KQxJointGeomUtil::MakeReferenceGeometrySelection(const Composer& composer, const ZObRef<WNxGeometry3>& reference,
                                                      const ZObRef<WNxComponent>& component,
                                                      const ZObRef<VYxPartNode>& partNode, const GJxScenePath& path,
                                                      Selection& selection) {
  const auto dependency = KQxRequestUtil::GetDependency(reference);
  if (!dependency || !composer) return false;
  if (IsOneOf<WNxFacePlaneId>(dependency)) {
    // The face of several of the same name that the origin was placed by.
    const auto id = ZObRef<WNxBrepId>::DynamicCast(dependency);
    const OQxFACE face = KQxBrepMatch::Face(id, composer->GetOrigin());
    const auto node = face ? KQxGeomUtil::GetBodyNode(id, partNode, face, component) : nullptr;
    if (!node) return false;
    // Called for its effect on the node alone; the box that it returns is not needed here.
    Ready(node);
  }
  // A copy, because the node of a mesh body may be added to it while the caller's path has to stay
  // as it is.
  GJxScenePath through = path;
  if (IsOneOf<WNxMeshFacePlaneId>(dependency)) {
    // The plane fitted to a face of a mesh is found again only on a mesh body that is still sound.
    const auto body = ZObRef<WNxMeshObjectId>::DynamicCast(dependency)->GetMeshBody();
    if (!WNxMeshUtil::IsMeshBodyHealthy(body)) return false;
    // A sound body without a node is no failure at this point: the path simply goes on without
    // one.
    if (const auto node = GJxSceneTagMap::Get().GetScene<GJxMeshBodyNode>(body)) through.Push(node);
  }
  return KQxGeomUtil::MakeSelection(selection, reference, partNode, component, through, dependency);
}

// The first pick is required and the second is optional. The third and fourth are required as soon
// as the composer has a reference for them. Picks made before a failure stay in the caller's
// variables, so on false the four must not be taken as a complete set.
bool KQxJointGeomUtil::RebuildOriginSelectionSet(const Composer& composer, const ZObRef<WNxComponent>& component,
                                                 const ZObRef<VYxPartNode>& partNode, const GJxScenePath& path,
                                                 Selection& first, Selection& second, Selection& third,
                                                 Selection& fourth) {
  if (!composer) return false;
  if (!MakeOriginGeometrySelection(composer, component, partNode, path, true, first)) return false;
  // Without an x axis the second pick stays as it was.
  MakeOriginGeometrySelection(composer, component, partNode, path, false, second);
  const auto firstReference = composer->GetRefGeom1(), secondReference = composer->GetRefGeom2();
  // A mid plane origin needs both references, so lacking either one ends the rebuild. For other
  // types a missing reference is just skipped.
  if (composer->OriginType() == WNxJointOriginComposer::kMidPlane && (!firstReference || !secondReference)) {
    return false;
  }
  if (firstReference && !MakeReferenceGeometrySelection(composer, firstReference, component, partNode, path, third)) {
    return false;
  }
  if (secondReference &&
      !MakeReferenceGeometrySelection(composer, secondReference, component, partNode, path, fourth)) {
    return false;
  }
  // Has to follow all four picks, since it reads the later ones to complete the first.
  ConfigureOriginSelection(composer, first, second, third, fourth);
  return true;
}

// The handles are passed by value, but what is set here goes to the object that first points to,
// which is the caller's too. If that object has no joint interface, nothing is configured.
void KQxJointGeomUtil::ConfigureOriginSelection(const Composer& composer, Selection first, Selection second,
                                                Selection third, Selection fourth) {
  auto* const joint = dynamic_cast<KQxJointSelectionInterface*>(first.Get());
  if (!joint) return;
  // The glyph is turned only when there is a second pick that yields a direction; otherwise its x
  // axis is left alone.
  if (OgmVector3d direction; second && GetSelectionDirectionData(second, direction, true)) {
    joint->InitOriginGlyphXAxis(direction);
  }
  if (composer->OriginType() == WNxJointOriginComposer::kMidPlane && third && fourth) {
    const auto* const firstFace = SelectionCast<VYxFaceSelection>(third);
    const auto* const secondFace = SelectionCast<VYxFaceSelection>(fourth);
    const auto* const firstMesh = SelectionCast<KQxMeshFaceSelection>(third);
    const auto* const secondMesh = SelectionCast<KQxMeshFaceSelection>(fourth);
    // Both references must be of the same sort. Two body faces or two mesh faces are passed on,
    // while one of each, or a work plane, sets no reference faces.
    if (firstFace && secondFace) {
      joint->SetRefFaces(firstFace->Face(), secondFace->Face());
    } else if (firstMesh && secondMesh) {
      joint->SetRefFaces(firstMesh->Face(), secondMesh->Face());
    }
  }
  if (composer->OriginType() == WNxJointOriginComposer::kOffset) {
    if (const auto x = composer->GetXOffset()) joint->SetXOffset(x->GetValue());
    if (const auto y = composer->GetYOffset()) joint->SetYOffset(y->GetValue());
    // The third pick is the reference for x and the fourth the one for y, and a null pick clears
    // its side. Since they are to be computed at once, the offsets are set on the joint before
    // them.
    SetOffsetRefGeomToOriginSelection(third, true, joint, true);
    SetOffsetRefGeomToOriginSelection(fourth, false, joint, true);
  }
}

// Reports the type and, for an offset origin, the texts of both offsets, and then rebuilds the
// picks. The type is written before anything else can fail, while the two texts are touched only
// for kOffset.
bool KQxJointGeomUtil::MakeOriginSelections(const ZObRef<VYxPartNode>& partNode, const ZObRef<WNxComponent>& component,
                                            const GJxScenePath& path, const Composer& composer,
                                            WNxJointOriginComposer::EOriginType& type, Selection& first,
                                            Selection& second, Selection& third, Selection& fourth,
                                            std::u16string& xOffset, std::u16string& yOffset) {
  if (!composer) return false;
  type = composer->OriginType();
  if (type == WNxJointOriginComposer::kOffset) {
    ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(composer);
    const auto x = composer->GetXOffset(), y = composer->GetYOffset();
    // An offset origin needs both offsets as well as a document whose units they are written in;
    // without any one of them there is nothing to show.
    if (!doc || !x || !y) return false;
    const WNxUnitContext units(doc->GetUnitMgr());
    // Gives text in the units of the document. ConfigureOriginSelection reads the same parameters
    // again, but as plain values.
    xOffset = x->GetDisplayValue(units);
    yOffset = y->GetDisplayValue(units);
  }
  return RebuildOriginSelectionSet(composer, component, partNode, path, first, second, third, fourth);
}

void KQxJointGeomUtil::SetOffsetRefGeomToOriginSelection(Selection reference, bool isX,
                                                         KQxJointSelectionInterface* joint, bool compute) {
  if (!joint) return;
  const auto when = compute ? KQxJointSelectionInterface::Compute::kNow : KQxJointSelectionInterface::Compute::kLater;
  const auto set = [&](const OgmEntity3d* entity) {
    if (isX) {
      joint->SetRefGeomX(entity, when);
    } else {
      joint->SetRefGeomY(entity, when);
    }
  };
  // No reference is a request to clear the one that the joint has on this side.
  if (!reference) {
    set(nullptr);
    return;
  }
  // A reference of an unsuitable kind, such as a curved face, yields no entity and leaves the
  // joint as it was, unlike a null reference. The entity exists only for the duration of the call.
  if (const auto entity = ReferenceGeometryOf(*reference)) set(entity.get());
}

// Finds the path and the constraint of the geometry, rebuilds all the picks and stores the one
// that the operand asks for. As the whole set is rebuilt, a required pick that fails makes this
// fail even if the wanted one could be made.
bool KQxJointGeomUtil::MakeJointSelection(const ZObRef<WNxGeometry3>& geometry,
                                          WNxAssyTypes::ZJxJointOriginOperandType operand, ZPxSceneDoc* active,
                                          ZPxSceneDoc* owner, NZxPathedObject& target) {
  if (!geometry || !active || !owner) return false;
  GJxScenePath path;
  if (!KQxGeomUtil::GetScenePathToComponent(geometry, active, owner, path)) return false;
  ZObRef<VYxPartNode> partNode;
  ZObRef<KQxComponentNode> componentNode;
  ZObRef<WNxComponent> component;
  ZObRef<WNxDirectedConstraint> dependency;
  if (!KQxGeomUtil::PrepareSelectionData(geometry->GetFragment()->GetRootFragment(), geometry, partNode, componentNode,
                                         component, dependency)) {
    return false;
  }
  // Only geometry that depends on a joint origin composer can be rebuilt here; anything else ends
  // with false.
  const auto composer = ZObRef<WNxJointOriginComposer>::DynamicCast(dependency);
  if (!composer) return false;
  WNxJointOriginComposer::EOriginType type{};
  Selection picks[4];
  std::u16string xOffset, yOffset;
  if (!MakeOriginSelections(partNode, component, path, composer, type, picks[0], picks[1], picks[2], picks[3], xOffset,
                            yOffset)) {
    return false;
  }
  const auto index = static_cast<size_t>(operand);
  // The operand is used as an index: 0 is the origin, 1 the x axis, 2 and 3 the references. A
  // negative value becomes a very large size_t and is refused by the same comparison as 4. An
  // optional pick that was not made is refused too.
  if (index >= std::size(picks) || !picks[index]) return false;
  // A pick that stores nothing, such as a joint origin on a mesh face, gives no target.
  NZxPathedObject stored = picks[index]->OnTarget();
  if (stored.IsNull()) return false;
  // The only place where target is written, so it keeps its old value whenever the result is
  // false.
  target = std::move(stored);
  return true;
}
