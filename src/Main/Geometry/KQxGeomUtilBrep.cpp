/*
 * Rebuilds the selection that a pick on a face, edge or vertex would have made, starting from a
 * stored identifier. MakeBrepSelection sends loops and slots to functions of their own, and other
 * identifiers either to SurfaceOf or to an entry of the table in Rules, by exact class. Each route
 * goes through Find, which matches the name to an entity and asks GetBodyNode for the node that
 * shows it; the resulting Found then supplies the pick. Find may activate that node and fill its
 * display list, which the picks read afterwards. The table is the only state kept between calls.
 */
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Geometry/WNxVectorConstraints.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

namespace {

using Selection = KQxGeomUtil::Selection;

/// A face or an edge found again, on the node that shows it, ready to be picked.
struct Found {
  // Null when the entity was matched but no node shows it. Pick and DisplayEntity dereference it,
  // so it must be checked before either is called.
  ZObRef<VYxBodyNode> bodyNode;
  OQxENTITY entity;
  GJxScenePath path;
  /// All that the name matched.
  std::vector<OQxENTITY> matches;

  /// At the origin, unless a point is given.
  VYxEntityPick Pick(const OgmPoint3d& point = {}) const {
    // The path of the pick ends with the body node, while `path` itself stops before it.
    auto pick = VYxEntityPick::OnBodyNode(bodyNode, entity, path + bodyNode, point)
                    .WithBox(bodyNode->GetBodyDL().GetBoundingBox());
    // Only a pick on a face carries a ray, and it is a fixed one along -Z, not one derived from a
    // view.
    return entity.Type() == OQxEntityType::kFace ? pick.WithRay({}, -OgmVector3d::kZAxis) : pick;
  }
  ZObRef<GJxBodyDLEntity> DisplayEntity() const { return bodyNode->GetBodyDL().GetEntityItem(OQxDualCurrency(entity)); }
  /// A point on the facets of a face.
  OgmPoint3d PointOnFace() const {
    // Falls back to the origin when the face has no display item or the item offers no point.
    const auto item = DisplayEntity();
    return item ? item->GetAPoint().value_or(OgmPoint3d()) : OgmPoint3d();
  }
};

/// How an identifier's entity is chosen among those that its name matches.
enum class Choose : bool { kByBody, kFirst };

/// Nothing when the name matches nothing. `bodyNode` is null when no node shows the entity.
std::optional<Found> Find(const ZObRef<WNxBrepId>& id, const ZObRef<VYxPartNode>& partNode,
                          const ZObRef<WNxComponent>& component, const GJxScenePath& path, OQxEntityType type,
                          Choose choose = Choose::kByBody) {
  // Any type other than a face or a vertex is looked up as an edge. A name without a match ends
  // the search here, whereas a missing node does not: the caller has to tell the two apart by
  // `bodyNode`.
  if (!id) return std::nullopt;
  WNxMatchingManager manager;
  KQxGeomUtil::InitMatchingManager(id, manager);
  Found found{.path = path};
  if (type == OQxEntityType::kFace) {
    QFxFaceMatch match;
    if (!manager.MatchFaceName(id->GetName(), match)) return std::nullopt;
    found.entity = choose == Choose::kFirst ? match.GetFace(0) : KQxGeomUtil::GetValidFaceThruBrepBody(match, id);
    found.matches.assign(match.GetFaces().begin(), match.GetFaces().end());
  } else if (type == OQxEntityType::kVertex) {
    QFxVertexMatch match;
    if (!manager.MatchVertexName(id->GetName(), match)) return std::nullopt;
    // Vertices are taken by position alone; `choose` has no effect on them.
    found.entity = match.GetVertex(0);
    found.matches.assign(match.GetVertices().begin(), match.GetVertices().end());
  } else {
    QFxEdgeMatch match;
    if (!manager.MatchEdgeName(id->GetName(), match)) return std::nullopt;
    found.entity = choose == Choose::kFirst ? match.GetEdge(0) : KQxGeomUtil::GetValidEdgeThruBrepBody(match, id);
    found.matches.assign(match.GetEdges().begin(), match.GetEdges().end());
  }
  found.bodyNode = KQxGeomUtil::GetBodyNode(id, partNode, found.entity, component);
  if (found.bodyNode) {
    // Pick reads the bounding box and DisplayEntity the items of the display list, so the node is
    // made active and its list filled before Found is handed out.
    if (!found.bodyNode->IsActive()) found.bodyNode->Activate();
    if (!found.bodyNode->IsDisplayListValid()) found.bodyNode->PopulateBodyDL();
  }
  return found;
}

// Takes the first output of the identifier, in native space. With no output, or one that is not a
// point, the result is the origin, so callers cannot tell that case from a real point there.
OgmPoint3d PointOf(const ZObRef<WNxBrepId>& id) {
  const auto point = ZObRef<WNxPoint3>::DynamicCast(id->Outputs().empty() ? nullptr : id->Outputs().front());
  return point ? point->GetPoint(WNxSpace::kNative) : OgmPoint3d();
}

// Like PointOf, but for a direction: a default vector stands for a missing output or one of
// another class.
OgmVector3d VectorOf(const ZObRef<WNxBrepId>& id) {
  const auto vector = ZObRef<WNxVector3>::DynamicCast(id->Outputs().empty() ? nullptr : id->Outputs().front());
  return vector ? vector->GetVector(WNxSpace::kNative) : OgmVector3d();
}

/// The vertex, the middle or the centre of an edge that is nearest to where the point was taken.
Selection PointOnEdge(const Found& found, const WNxEdgePointId& id, const OgmPoint3d& point) {
  // The stored point decides what was meant, as the identifier itself only tells a centre from the
  // rest.
  const VYxEntityPick pick = found.Pick(point);
  if (id.IsResolveToCenter()) return MakeSmart<VYxEdgeCenterPointSelection>(pick);
  const auto item = found.DisplayEntity();
  const auto ends = item ? item->GetEdgeVertices() : std::nullopt;
  if (ends) {
    const double toMiddle = point.distanceTo(oqx::edge_mid_position(OQxEDGE(found.entity)));
    const double toStart = point.distanceTo(ends->first), toEnd = point.distanceTo(ends->second);
    // The middle wins a tie. On a straight edge from 0 to 10, a point at 8 is 3 from the middle
    // and 2 from the end, so the end vertex is selected; at 7.5 both distances are 2.5 and the
    // midpoint is kept. An edge without display item or vertices also falls through to the
    // midpoint.
    if (toMiddle > toStart || toMiddle > toEnd) {
      using enum VYxVertexSelection::EWhichVertex;
      return MakeSmart<VYxVertexSelection>(pick, toStart > toEnd ? kEnd : kStart);
    }
  }
  return MakeSmart<VYxEdgeMidpointSelection>(pick);
}

template <class Direction>
Selection WithAxis(const Found& found, SmartPtr<Direction> selection) {
  // A face without an axis still gets its selection, with no axis set on it.
  if (const auto axis = oqx::get_face_axis(OQxFACE(found.entity))) selection->SetAxis(axis->point, axis->direction);
  return selection;
}

/// The direction of a face: its normal, or the axis of a face of revolution. Nothing for other faces.
Selection FaceDirection(const Found& found, const ZObRef<WNxBrepId>& id) {
  const auto item = found.DisplayEntity();
  // A null selection here is not a failure: it becomes a filled optional, and MakeBrepSelection
  // returns true without touching the caller's selection. The default case below works the same
  // way.
  if (!item) return nullptr;
  using enum OQxGeometryType;
  switch (item->GetGeomType()) {
    case kPlane: {
      const auto normal = MakeSmart<VYxFaceNormalSelection>(found.Pick(found.PointOnFace()));
      // The direction comes from the identifier's own output and is not computed again from the
      // face.
      normal->SetVector(VectorOf(id));
      return normal;
    }
    case kCylinder:
    case kEllipticalCylinder:
    case kCone:
    case kEllipticalCone:
    case kTorus:
      return WithAxis(found, MakeSmart<VYxAxisVectorSelection>(found.Pick()));
    default:
      return nullptr;
  }
}

Selection SurfaceOf(const Found& found, const ZObRef<WNxBrepId>& id) {
  // Only a plane identifier needs a point on the face and the list of matches; other surfaces are
  // picked at the origin.
  if (!id.IsExactly<WNxFacePlaneId>()) return MakeSmart<VYxFaceSelection>(found.Pick());
  const auto face = MakeSmart<VYxFaceSelection>(found.Pick(found.PointOnFace()));
  // One name can match several faces, for instance after a face was split. The selection then
  // carries them all, though the pick is on the one chosen by body.
  if (found.matches.size() > 1) {
    std::vector<OQxFACE> faces(found.matches.begin(), found.matches.end());
    face->SetMatchedFaces(std::move(faces));
  }
  return face;
}

/// The loop of the face whose edges the identifier names; it needs a node to show it.
std::optional<Selection> LoopOf(const ZObRef<WNxLoopCentroidPointId>& id, const ZObRef<VYxPartNode>& partNode,
                                const ZObRef<WNxComponent>& component, const GJxScenePath& path) {
  const auto found = Find(id, partNode, component, path, OQxEntityType::kFace, Choose::kFirst);
  // Unlike the identifiers handled by the table, a face that is found but not shown counts as a
  // failure here.
  if (!found || !found->bodyNode) return std::nullopt;
  const OQxFACE face(found->entity);
  const auto loops = oqx::get_all_loops(face);
  // A single loop needs no search. Only a face with several, such as one with a hole, has to be
  // asked which loop the identifier means.
  const OQxLOOP loop = loops.size() == 1 ? loops.front() : id->FindLoop(face);
  if (!loop) return std::nullopt;
  return MakeSmart<VYxLoopSelection>(found->Pick(), loop);
}

/// The ends of a slot, shown whole, with their common axis.
std::optional<Selection> SlotOf(const ZObRef<WNxSlotFeaturePointCircleId>& id, const ZObRef<VYxPartNode>& partNode,
                                const ZObRef<WNxComponent>& component, const GJxScenePath& path) {
  // Finds one edge by the identifier's main name, to learn the node and to have something to pick.
  // The remaining edges are collected below.
  const auto found = Find(id, partNode, component, path, OQxEntityType::kEdge);
  if (!found || !found->bodyNode) return std::nullopt;
  // Find keeps its manager to itself, so a second one is set up for the list of names.
  WNxMatchingManager manager;
  KQxGeomUtil::InitMatchingManager(id, manager);
  VYxEdgeAxisVectorSelection::Circle circle;
  for (const QFxName& name : id->GetNames()) {
    QFxEdgeMatch match;
    // A name that no longer matches is skipped, so the circle may hold fewer edges than there are
    // names.
    if (manager.MatchEdgeName(name, match))
      circle.edges.insert(circle.edges.end(), match.GetEdges().begin(), match.GetEdges().end());
  }
  const auto curve = id->GetCurve();
  // The cast is made on a copy of the curve and gives null for anything but a circular arc. In
  // that case the selection is still made, but without a radius or an axis.
  const auto arc = curve ? OgmCast<OgmCircArc3d>(OgmCopy(*curve->GetCurve(WNxSpace::kNative))) : nullptr;
  if (arc) circle.radius = arc->radius();
  const auto selection = MakeSmart<VYxEdgeAxisVectorSelection>(
      found->Pick(oqx::edge_mid_position(OQxEDGE(found->entity))), std::move(circle));
  if (arc) selection->SetAxis(arc->center(), arc->normal());
  return selection;
}

using Rebuild = std::function<std::optional<Selection>(const Found&, const ZObRef<WNxBrepId>&)>;

/// By the exact class of the identifier: the kind of entity, how it is chosen, and the selection of a pick on it.
struct Rule {
  // Tells Find which kind of name to match. The rebuild function may cast the entity to this kind
  // without checking it.
  OQxEntityType type;
  Choose choose;
  // Called only with a body node present. An empty optional makes MakeBrepSelection return false;
  // an optional that holds a null selection makes it return true with nothing selected.
  Rebuild rebuild;
};

const std::unordered_map<std::type_index, Rule>& Rules() {
  using enum OQxEntityType;
  using enum Choose;
  // Built on the first call and shared by later ones. The lookup uses the exact class, so a class
  // derived from one of these is not covered by its entry and needs one of its own.
  static const std::unordered_map<std::type_index, Rule> rules{
      {typeid(WNxEdgeLineId),
       {kEdge, kByBody,
        [](const Found& found, const auto&) { return Selection(MakeSmart<VYxEdgeSelection>(found.Pick())); }}},
      {typeid(WNxEdgePointId),
       {kEdge, kByBody,
        [](const Found& found, const auto& id) {
          // The static cast relies on the key of this entry: the identifier is known to be exactly
          // of that class.
          return PointOnEdge(found, static_cast<const WNxEdgePointId&>(*id), PointOf(id));
        }}},
      {typeid(WNxEdgeVectorId),
       {kEdge, kByBody,
        [](const Found& found, const auto& id) {
          // The flag is optional; a missing one means not reversed.
          const auto reversed = static_cast<const WNxEdgeVectorId&>(*id).GetBool();
          const auto vector = MakeSmart<VYxEdgeVectorSelection>(
              found.Pick(), VYxDirectionOptions{.flipped = reversed && reversed->GetValue()});
          vector->SetVector(VectorOf(id));
          return Selection(vector);
        }}},
      {typeid(WNxEdgeCurveId),
       {kEdge, kByBody,
        [](const Found& found, const auto&) -> std::optional<Selection> {
          // The two early exits differ: an edge of the wrong shape is a failure, while one without
          // a display item succeeds with no selection.
          if (!oqx::is_EllipticalEdge(found.entity)) return std::nullopt;
          if (!found.DisplayEntity()) return Selection();
          return Selection(MakeSmart<VYxEdgeAxisVectorSelection>(found.Pick()));
        }}},
      {typeid(WNxEdgeCircleAxisId),
       {kEdge, kFirst,
        [](const Found& found, const auto&) {
          return Selection(MakeSmart<VYxEdgeCircleAxisSelection>(found.Pick()));
        }}},
      {typeid(WNxEdgeCenterPointId),
       {kEdge, kFirst,
        [](const Found& found, const auto& id) {
          // The pick is placed at the stored centre, not at the origin as for the circle axis
          // above.
          return Selection(MakeSmart<VYxEdgeCenterPointSelection>(found.Pick(PointOf(id))));
        }}},
      {typeid(WNxVertexPointId),
       {kVertex, kFirst,
        [](const Found& found, const auto&) { return Selection(MakeSmart<VYxVertexSelection>(found.Pick())); }}},
      {typeid(WNxFaceLineId),
       {kFace, kByBody,
        [](const Found& found, const auto&) { return WithAxis(found, MakeSmart<VYxAxisSelection>(found.Pick())); }}},
      {typeid(WNxFacePointId),
       {kFace, kByBody,
        [](const Found& found, const auto&) { return Selection(MakeSmart<VYxCenterPointSelection>(found.Pick())); }}},
      {typeid(WNxFaceVectorId), {kFace, kByBody, FaceDirection}},
  };
  return rules;
}

// Exact classes again, and none of them has an entry in Rules. A class in both would be treated as
// a surface, because MakeBrepSelection tests this first.
bool IsSurfaceId(const ZObRef<WNxBrepId>& id) {
  return id.IsExactly<WNxFacePlaneId>() || id.IsExactly<WNxFaceSphereId>() || id.IsExactly<WNxFaceCylinderId>() ||
         id.IsExactly<WNxFaceTorusId>() || id.IsExactly<WNxFaceConeId>() || id.IsExactly<WNxFaceGenConeId>() ||
         id.IsExactly<WNxFaceNurbSurfaceId>();
}

}  // namespace

ZObRef<VYxBodyNode> KQxGeomUtil::GetBodyNode(const ZObRef<WNxBrepId>& id, const ZObRef<VYxPartNode>& partNode,
                                             const OQxENTITY& entity, const ZObRef<WNxComponent>& component) {
  if (!id) return nullptr;
  // TODO(ZJxAssmNode::GetWeldBodyNodes): a weld body of an assembly is shown by a node of the assembly's own.
  ZObRef<VYxPartNode> part = entity ? partNode : nullptr;
  // With no entity or no part node given, the part is the root of the scene of the document that
  // owns the body, or else the component, or else the identifier. A root of another class leaves
  // nothing to search.
  if (!part) {
    const auto body = id->GetBody();
    // Where the body is gone, the component says which document shows its part.
    const ZObRefBase shown = body ? ZObRefBase(body) : component ? ZObRefBase(component) : ZObRefBase(id);
    ZPxSceneDoc* const doc = QHxDocUtil::DocumentOf(shown);
    part = doc ? ZObRef<VYxPartNode>::DynamicCast(doc->GetSceneRoot()) : nullptr;
  }
  if (!part) return nullptr;
  if (entity) {
    // The entity is tried first, as it leads to the node that really shows it. If it has none, the
    // search goes on with the identifier's body.
    if (auto shown = part->GetBodyNode(entity)) return shown;
  }
  const auto body = id->GetBody();
  return body ? part->GetBodyNode(body->GetNodeId()) : nullptr;
}

bool KQxGeomUtil::MakeBrepSelection(Selection& selection, const ZObRef<VYxPartNode>& partNode,
                                    const ZObRef<WNxComponent>& component, const GJxScenePath& path,
                                    const ZObRef<WNxBrepId>& id) {
  if (!id) return false;
  std::optional<Selection> made;
  // The cast gives access to the members of the loop identifier but would also accept derived
  // classes; the exact test after it keeps those out. The slot branch does the same.
  if (const auto loop = ZObRef<WNxLoopCentroidPointId>::DynamicCast(id);
      loop && id.IsExactly<WNxLoopCentroidPointId>()) {
    made = LoopOf(loop, partNode, component, path);
    if (!made) return false;
  } else if (const auto slot = ZObRef<WNxSlotFeaturePointCircleId>::DynamicCast(id);
             slot && id.IsExactly<WNxSlotFeaturePointCircleId>()) {
    made = SlotOf(slot, partNode, component, path);
    if (!made) return false;
  } else {
    // Applied to a reference to the object, typeid gives its dynamic class, which is what the
    // table is keyed by.
    const auto& identifier = *id;
    const auto rule = Rules().find(typeid(identifier));
    const bool surface = IsSurfaceId(id);
    if (rule == Rules().end() && !surface) return false;
    // `rule` may be the end of the table for a surface, so `surface` has to be tested before
    // `rule` is dereferenced.
    const auto found = Find(id, partNode, component, path, surface ? OQxEntityType::kFace : rule->second.type,
                            surface ? Choose::kByBody : rule->second.choose);
    if (!found) return false;
    // Found but not shown: the caller sees that nothing was made.
    if (!found->bodyNode) return true;
    made = surface ? SurfaceOf(*found, id) : rule->second.rebuild(*found, id);
    if (!made) return false;
  }
  // The caller's selection is replaced only by a real one; on failure, or when nothing was made,
  // it keeps its old value.
  if (*made) selection = *made;
  return true;
}
