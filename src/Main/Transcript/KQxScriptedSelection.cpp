/*
 * Links selection classes to the types written in a transcript and makes selections again from
 * what was read. Static KQxScriptedKind objects fill one shared registry; Of reads it when
 * writing, and CreateSelection takes the maker from it when reading. Makers for picks on bodies
 * call FindPick, which looks for the entity among the shapes a component shows and then finds the
 * node that holds it. The setters then complete joints and origins, which are made without their
 * points.
 */
#include "src/Main/Transcript/KQxScriptedSelection.h"

#include <typeindex>

#include "host/Framework/Transcript/ZPxEntityIds.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/Main/KQxMessages.h"
#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

namespace {

using Kind = KQxScriptedKind;
using Type = Kind::Type;

// Also the list of known types: one with 0, such as kLoop, is known but has no traits. Bits
// combine, so kJointFace is both a joint and a pick on a face, and FindPick demands a face for it.
const std::map<Type, uint32_t> kTraits{
    {Type::kFace, Kind::kOnFace},
    {Type::kEdge, Kind::kOnEdge},
    {Type::kAxis, Kind::kOnFace},
    {Type::kVertex, Kind::kOnEdge},
    {Type::kCenterPoint, Kind::kOnFace},
    {Type::kEdgeCenterPoint, Kind::kOnEdge},
    {Type::kFaceNormal, Kind::kOnFace | Kind::kVector},
    {Type::kEdgeVector, Kind::kOnEdge | Kind::kVector},
    {Type::kAxisVector, Kind::kOnFace | Kind::kVector},
    {Type::kWorkPlaneNormal, Kind::kWork | Kind::kVector},
    {Type::kWorkAxisVector, Kind::kWork | Kind::kVector},
    {Type::kWorkPlane, Kind::kWork},
    {Type::kWorkAxis, Kind::kWork},
    {Type::kWorkPoint, Kind::kWork},
    {Type::kEdgeAxisVector, Kind::kOnEdge | Kind::kVector},
    {Type::kRetired16, 0},
    {Type::kRetired17, 0},
    {Type::kSketchPoint, Kind::kSketch},
    {Type::kSketchCurve, Kind::kSketch},
    {Type::kSketchLineVector, Kind::kSketch | Kind::kVector},
    {Type::kSketchCircleNormal, Kind::kSketch | Kind::kVector},
    {Type::kSketchCircleAxis, Kind::kSketch},
    {Type::kEdgeCircleAxis, Kind::kOnEdge},
    {Type::kCompInterface, Kind::kInterface},
    {Type::kSketch3dPoint, Kind::kPoint3d},
    {Type::kLoop, 0},
    {Type::kEdgeMidpoint, Kind::kOnEdge},
    {Type::kSketchMidpoint, Kind::kSketch},
    {Type::kUCS, 0},
    {Type::kPlanarSketch, 0},
    {Type::kSketch3d, 0},
    {Type::kPointCloud, 0},
    {Type::kJointFace, Kind::kJoint | Kind::kOnFace},
    {Type::kJointEdge, Kind::kJoint | Kind::kOnEdge},
    {Type::kJointSketch, Kind::kJoint | Kind::kSketch},
    {Type::kJointWorkPlaneNormal, Kind::kJoint | Kind::kWork | Kind::kVector},
    {Type::kJointWorkAxisVector, Kind::kJoint | Kind::kWork | Kind::kVector},
    {Type::kJointWorkPoint, Kind::kJoint | Kind::kWork},
    {Type::kJointUnderlay, Kind::kJoint | Kind::kUnderlay},
    {Type::kUnderlayEntity, Kind::kUnderlay},
    {Type::kUnderlayLinePoint, Kind::kUnderlay},
    {Type::kUnderlayLineVector, Kind::kUnderlay | Kind::kVector},
    {Type::kUnderlayArcCenter, Kind::kUnderlay},
    {Type::kUnderlayArcAxis, Kind::kUnderlay},
    {Type::kUnderlayArcNormal, Kind::kUnderlay | Kind::kVector},
    {Type::kUnderlaySegment, Kind::kUnderlay},
    {Type::kMeshFace, Kind::kMesh},
    {Type::kMeshFaceNormal, Kind::kMesh | Kind::kVector},
    {Type::kMeshEdge, Kind::kMesh},
    {Type::kMeshAxis, Kind::kMesh},
    {Type::kMeshEdgeCenterPoint, Kind::kMesh},
    {Type::kMeshEdgeAxisVector, Kind::kMesh | Kind::kVector},
    {Type::kMeshAxisVector, Kind::kMesh | Kind::kVector},
    {Type::kMeshEdgeVector, Kind::kMesh | Kind::kVector},
    {Type::kMeshVertex, Kind::kMesh},
    {Type::kMeshEdgeMidpoint, Kind::kMesh},
    {Type::kMeshCenterPoint, Kind::kMesh},
    {Type::kMeshEdgeCircleAxis, Kind::kMesh},
    {Type::kJointMeshFace, Kind::kJoint | Kind::kMesh},
    {Type::kJointMeshEdge, Kind::kJoint | Kind::kMesh},
    {Type::kOriginFace, Kind::kOrigin | Kind::kOnFace},
    {Type::kOriginEdge, Kind::kOrigin | Kind::kOnEdge},
};

// Several classes may share a type, but a type has one maker, so what is read back can be of
// another class than what was written.
struct Registry {
  std::unordered_map<std::type_index, Type> types;
  std::map<Type, Kind::Maker> makers;
};

// A local static, since the kinds are registered from static objects in several files whose order
// of initialisation is not fixed. Whichever comes first creates the registry.
Registry& Registered() {
  static Registry registry;
  return registry;
}

/// A body node of a component, and the node that shows one of its shapes.
struct ShownBody {
  // The node the component lists; FindPick ends the pick's path with it.
  ZObRef<VYxBodyNode> own;
  // The node whose modeler bodies are searched. It may be the same as `own`.
  ZObRef<VYxBodyNode> shown;
};

// The order is the order of search: first the nodes shown in place of the component's own, then
// every own node as itself. With nodes A and B, where only A is shown through S, the result is {A,
// S}, {A, A}, {B, B}. Nodes on `path` come first within each group.
std::vector<ShownBody> ShownBodies(const ZObRef<KQxComponentNode>& component, const GJxScenePath& path) {
  if (!component) return {};
  component->Activate();
  ZObRefVect<VYxBodyNode> nodes = component->GetBodyNodes();
  // Two bodies may have an entity in the same place.
  std::ranges::stable_partition(nodes, [&](const auto& node) { return path.Contains(node); });

  // A path that does not pass through the component is no use for finding what is shown, so the
  // component alone then stands as the start.
  const GJxScenePath above = path.Contains(component) ? path.UpToLast<KQxComponentNode>() : GJxScenePath{component};
  std::vector<ShownBody> bodies;
  for (const auto& own : nodes) {
    // What the scene shows at this place can be a different node. If it is not a body node the
    // cast gives null, and only the own node is searched.
    const ZObRef<GJxSceneNode> inPlace = &GJxSceneContext(nullptr, above + own).ShownNode();
    auto shown = ZObRef<VYxBodyNode>::DynamicCast(inPlace);
    if (shown && shown->HasSurrogateNode()) shown = shown->GetSurrogateNode();
    // A node shown as itself is left out here, because the loop below adds it anyway.
    if (shown && shown != own) bodies.push_back({own, shown});
  }
  for (const auto& own : nodes) bodies.push_back({own, own});
  return bodies;
}

// Goes by the body that the entity belongs to, and the first match wins, so a shape shown in place
// is preferred to the component's own. Without a match both nodes are null.
ShownBody FindHolder(const OQxENTITY& entity, const ZObRef<KQxComponentNode>& component, const GJxScenePath& path) {
  for (const ShownBody& body : ShownBodies(component, path)) {
    if (std::ranges::count(body.shown->GetModelerBodies(), oqx::get_body(entity))) return body;
  }
  return {};
}

}  // namespace

// emplace keeps the first entry, so registering a class or a type's maker again changes nothing.
KQxScriptedKind::KQxScriptedKind(Type type, const std::type_info& selectionClass, Maker make) {
  Registered().types.emplace(selectionClass, type);
  if (make) Registered().makers.emplace(type, make);
}

bool KQxScriptedKind::IsKnown(Type type) { return kTraits.contains(type); }

// One matching bit is enough. An unknown type gives false before at() could throw.
bool KQxScriptedKind::Has(Type type, uint32_t traits) { return IsKnown(type) && (kTraits.at(type) & traits) != 0; }

// Looks up the exact class: one derived from a registered class is not found through its base and
// gives kNone.
Type KQxScriptedKind::Of(const std::type_info& selectionClass) {
  const auto found = Registered().types.find(selectionClass);
  return found == Registered().types.end() ? Type::kNone : found->second;
}

KQxScriptedKind::Maker KQxScriptedKind::MakerOf(Type type) {
  const auto found = Registered().makers.find(type);
  return found == Registered().makers.end() ? nullptr : found->second;
}

// Drops what follows the last component node, so that a maker can put its own node there.
GJxScenePath KQxScriptedSelection::ComponentPath() const { return path.UpToLast<KQxComponentNode>(); }

// Only for types on a face or an edge: any type without kOnFace is taken to want an edge. An
// entity of the other kind gives no pick.
std::optional<VYxEntityPick> KQxScriptedSelection::FindPick() const {
  const OQxENTITY entity = ZPxEntityIds::GetENTITY(entityId, KQxTranscriptUtil::GetBodies(componentNode, path));
  if (!(Kind::Has(type, Kind::kOnFace) ? oqx::is_FACE(entity) : oqx::is_EDGE(entity))) return std::nullopt;

  // Searches the same list that GetBodies was built from. The shape comes from the shown node,
  // while the path runs through the component's own.
  const ShownBody holder = FindHolder(entity, componentNode, path);
  // The record keeps no ray; this one looks down on the origin.
  return VYxEntityPick::OnBodyNode(holder.shown, entity, ComponentPath() + holder.own, point)
      .WithRay({}, -OgmVector3d::kZAxis);
}

// `selection` is assigned only when a maker succeeds; otherwise it keeps its earlier value.
HBxResult KQxTranscriptUtil::CreateSelection(const KQxScriptedSelection& parts, SmartPtr<GJxSelection>& selection) {
  const Kind::Maker make = Kind::MakerOf(parts.type);
  if (!make) return HBxError(kTranscriptFailed);
  if (SmartPtr<GJxSelection> made = make(parts)) {
    selection = std::move(made);
    return {};
  }
  // For these two types a maker's null still counts as success, so the caller must check
  // `selection` itself. A type with no maker has already failed above.
  return parts.type == Type::kUCS || parts.type == Type::kPointCloud ? HBxResult() : HBxError(kTranscriptFailed);
}

// For use after CreateSelection. A selection that is not a joint is left as it was and gives an
// error.
HBxResult KQxTranscriptUtil::SetJointOrigin(GJxSelection& selection, const OgmPoint3d& point) {
  auto* const joint = dynamic_cast<KQxJointSelectionInterface*>(&selection);
  if (!joint) return HBxError(kTranscriptFailed);
  joint->SetPickPoint(point);
  return {};
}

HBxResult KQxTranscriptUtil::SetJointAxisPoint(GJxSelection& selection, const OgmPoint3d& point) {
  auto* const joint = dynamic_cast<KQxJointSelectionInterface*>(&selection);
  if (!joint) return HBxError(kTranscriptFailed);
  joint->SetAxisPoint(point);
  return {};
}

// Can only switch flags on, not clear them.
HBxResult KQxTranscriptUtil::AddJointFlags(GJxSelection& selection, uint32_t flags) {
  auto* const joint = dynamic_cast<KQxJointSelectionInterface*>(&selection);
  if (!joint) return HBxError(kTranscriptFailed);
  joint->SetFlag(flags, true);
  return {};
}

// Origins are reached through an interface of their own, not through the one for joints.
HBxResult KQxTranscriptUtil::SetOriginPoint(GJxSelection& selection, const OgmPoint3d& point) {
  auto* const origin = dynamic_cast<KQxOriginSelectionInterface*>(&selection);
  if (!origin) return HBxError(kTranscriptFailed);
  origin->SetPickPoint(point);
  return {};
}

// Keeps the order of ShownBodies and drops whatever is not a body. A null component gives an empty
// list.
std::vector<OQxBODY> KQxTranscriptUtil::GetBodies(const ZObRef<KQxComponentNode>& component, const GJxScenePath& path) {
  std::vector<OQxBODY> shapes;
  for (const ShownBody& body : ShownBodies(component, path)) {
    std::ranges::copy_if(body.shown->GetModelerBodies(), std::back_inserter(shapes), oqx::is_BODY);
  }
  return shapes;
}

// Returns the node that shows the shape, which need not be one that the component lists. The
// entity is tested first, so that FindHolder is not asked for the body of a null one.
ZObRef<VYxBodyNode> KQxTranscriptUtil::FindBodyNode(const OQxENTITY& entity, const ZObRef<KQxComponentNode>& component,
                                                    const GJxScenePath& path) {
  return entity ? FindHolder(entity, component, path).shown : nullptr;
}

// Starts from a component instance instead of a record. A null instance, or one without a scene
// node, leaves the component null and so no bodies to search.
HBxResult KQxTranscriptUtil::CreateEdgeAxisVectorSelectionFromEntityId(const ZObRef<WNxComponentInstance>& instance,
                                                                       const OgmGeomId& id, const GJxScenePath& path,
                                                                       const OgmPoint3d& point, bool flipped,
                                                                       SmartPtr<GJxSelection>& result) {
  const auto node = instance ? GJxDataUtil::GetSceneTagMap().GetScene<ZJxComponentInstanceNode>(instance) : nullptr;
  const ZObRef<KQxComponentNode> component = node ? node->GetComponentNode() : nullptr;
  const OQxENTITY edge = ZPxEntityIds::GetENTITY(id, GetBodies(component, path));
  if (!oqx::is_EDGE(edge)) return HBxError(kTranscriptFailed);
  // The path is passed on as the caller gave it; unlike in FindPick, no body node is added and no
  // ray is set.
  const auto pick = VYxEntityPick::OnBodyNode(FindBodyNode(edge, component, path), edge, path, point);
  result = MakeSmart<VYxEdgeAxisVectorSelection>(pick, VYxDirectionOptions{.flipped = flipped});
  return {};
}
