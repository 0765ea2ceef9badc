/*
 * Answers questions about the bodies of a part from two sources: the part's own body manager with
 * its roll state, and the shapes that scene nodes hold. The solid queries share one filter, so
 * that the count, the only-one test and the base-feature test agree on which solids are available.
 * The identifier lookups funnel into one search, which lists bodies from the object's database but
 * takes their shapes from the node, so the two should describe the same part. The preview
 * functions walk the node's bodies directly and return entities instead of an identifier. Nothing
 * is cached between calls.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Request/Utilities/KQxRequestUtil.h"

namespace {

using Entities = std::vector<OQxENTITY>;

ZObRefVect<WNxBody> AvailableSolidsOf(const ZObRef<WNxPart>& part) {
  return KQxRequestUtil::GetAvailableSolidBodies(part, part->GetSolidBodies());
}

/// To the part's node, through the occurrence in which it is being edited.
GJxScenePath EditPathOf(const ZObRef<WNxPart>& part) {
  GJxScenePath path;
  // The active path counts only when it ends at this very part. Otherwise the part is not the one
  // being edited, and its plain scene node has to do.
  const WNxOccurrencePath edited = QHxDocUtil::GetActiveCompPath();
  if (edited.GetComponent() == part && KQxPathUtil::PathToPath(edited, path, KQxPathUtil::Start::kAtAssembly)) {
    return path;
  }
  // A fresh path is built, so whatever a failed conversion left in `path` is dropped.
  return {SceneOf<VYxPartNode>(part)};
}

/// The first body of the object's part in whose shape, as `node` shows it, something is found.
uint32_t FindBodyId(const ZObRefBase& object, const ZObRef<KQxComponentNode>& node,
                    const std::function<Entities(const OQxBODY&)>& find) {
  const auto bodies = object && node ? QFxPartResultUtil::GetBodyManager(ZOb::DatabaseOf(object)) : std::nullopt;
  if (!bodies) return QFxBodyManager::kNoBodyId;
  for (const auto& [id, body] : bodies->GetAllBodies()) {
    // The identifier comes from the database and the shape from the node, which lets a surrogate
    // node be searched under the same identifiers. A body without a node or without a shape is
    // passed over before `find` can touch the shape.
    const auto bodyNode = node->GetBodyNode(id);
    if (bodyNode && !bodyNode->IsModelerBodyNull() && !find(bodyNode->GetModelerBody()).empty()) return id;
  }
  return QFxBodyManager::kNoBodyId;
}

// The identifier serves only to reach the database whose bodies are listed. The match itself goes
// by the name.
uint32_t FindBodyIdByName(const ZObRef<WNxBrepId>& id, const QFxName& name, const ZObRef<KQxComponentNode>& node) {
  return FindBodyId(id, node, [&](const OQxBODY& shape) { return name.Match(shape); });
}

// A null entity gives `kNoBodyId`, because the search returns before it calls the lambda that
// dereferences it.
uint32_t FindBodyIdOf(const ZObRef<WNxMatchedEntity>& entity, const ZObRef<KQxComponentNode>& node) {
  return FindBodyId(entity, node, [&](const OQxBODY& shape) { return entity->GetEntities(shape); });
}

// The walk stops at the first body with a match, so pieces in later bodies are not added. `Entity`
// must be the type that the matched entity yields, since each result is converted to it without a
// check here.
template <class Entity>
std::vector<Entity> FindInAnyBody(const ZObRef<WNxMatchedEntity>& entity, const ZObRef<KQxComponentNode>& node) {
  if (!entity || !node) return {};
  for (const auto& bodyNode : node->GetBodyNodes()) {
    const Entities found = bodyNode->IsModelerBodyNull() ? Entities() : entity->GetEntities(bodyNode->GetModelerBody());
    if (!found.empty()) return std::vector<Entity>(found.begin(), found.end());
  }
  return {};
}

}  // namespace

// A component that is not a part becomes null in the cast and so gives false.
bool KQxRequestUtil::DoBodiesExist(Component component) {
  return GetAvailableBodyEx(ZObRef<WNxPart>::DynamicCast(component), [](const auto&) { return true; });
}

bool KQxRequestUtil::GetAvailableBodyEx(Part part, const std::function<bool(const ZObRef<WNxBody>&)>& test) {
  if (!part) return false;
  for (const auto& [id, body] : QFxBodyManager(part).GetAllBodies()) {
    // The test comes last, so it may rely on a body that is not rolled away and has a shape. It is
    // not called again after the first success, and should not count on seeing every body.
    if (!part->IsTruncated(body) && !body->GetModelerBodies().empty() && test(body)) return true;
  }
  return false;
}

// Keeps the order of the candidates and drops null entries and bodies of other parts. Unlike
// `GetAvailableBodyEx`, this asks for features and not for a shape.
ZObRefVect<WNxBody> KQxRequestUtil::GetAvailableSolidBodies(Part part, const ZObRefVect<WNxBody>& candidates) {
  ZObRefVect<WNxBody> available;
  if (!part) return available;
  std::ranges::copy_if(candidates, std::back_inserter(available), [&](const ZObRef<WNxBody>& body) {
    return body && body->GetOwner() == part && body->GetType() == WNxBody::Type::kSolid &&
           !body->GetFeatures().empty() && !part->IsTruncated(body);
  });
  return available;
}

KQxRequestUtil::SolidCounts KQxRequestUtil::GetAvailableSolidCounts(Part part) {
  SolidCounts counts;
  if (!part) return counts;
  const GJxScenePath path = EditPathOf(part);
  for (const auto& body : AvailableSolidsOf(part)) {
    // The scene knows what the design view of the window has hidden. A roll hides the whole of the present model.
    const auto node = part->GetRollPoint() ? nullptr : SceneOf<VYxBodyNode>(body);
    ++counts.total;
    // The bool adds 0 or 1: two solids, one of them hidden in the window, give a total of 2 and 1
    // visible. Without a node the body's own flag decides.
    counts.visible += node ? GJxSceneContext(nullptr, path + node).IsVisible() : body->IsVisible();
  }
  return counts;
}

bool KQxRequestUtil::IsOnlyOneSolid(Component component) {
  const auto part = ZObRef<WNxPart>::DynamicCast(component);
  if (!part) return false;
  const ZObRefVect<WNxBody> solids = AvailableSolidsOf(part);
  // No solid gives true and two or more give false. Only a single one goes on to the visibility
  // check.
  if (solids.size() != 1) return solids.empty();
  const auto node = SceneOf<VYxPartNode>(part);
  return node && (!node->HasSurrogateNode() || QFxBodyManager(part).IsBodyVisible(solids.front()->GetNodeId()));
}

// False also comes back for a component that is not a part, so it does not prove that a solid
// exists.
bool KQxRequestUtil::IsBaseFeature(Component component) {
  const auto part = ZObRef<WNxPart>::DynamicCast(component);
  return part && AvailableSolidsOf(part).empty();
}

bool KQxRequestUtil::BodyHasFeaturesBeforeThisFeature(Part part, uint32_t bodyId, uint32_t featureNodeId) {
  if (!part) return true;
  const std::vector<uint32_t> features = QFxBodyManager(part).GetFeatures(bodyId);
  // Only the first feature is compared. With features 12 and 15, asking for 15 gives true and
  // asking for 12 gives false. A body without features gives false.
  return !features.empty() && features.front() != featureNodeId;
}

uint32_t KQxRequestUtil::GetBodyIdForFace(const ZObRef<WNxBrepId>& id, const QFxName& name, ComponentNode node,
                                          Roll roll) {
  const auto part = ZObRef<VYxPartNode>::DynamicCast(node);
  // With a surrogate, only that is searched: there is no second try in the node itself when the
  // name is not found.
  if (roll == Roll::kAsShown && part && part->HasSurrogateNode()) {
    return FindBodyIdByName(id, name, part->GetSurrogateNode());
  }
  return FindBodyIdByName(id, name, node);
}

uint32_t KQxRequestUtil::GetBodyIdForEdge(const ZObRef<WNxBrepId>& id, const QFxName& name, ComponentNode node) {
  return FindBodyIdByName(id, name, node);
}

uint32_t KQxRequestUtil::GetBodyIdForVertex(const ZObRef<WNxBrepId>& id, const QFxName& name, ComponentNode node) {
  return FindBodyIdByName(id, name, node);
}

// The name is tried first, and that lookup goes through the surrogate when there is one. If it
// finds nothing, the matched face is looked for in the node as given.
uint32_t KQxRequestUtil::GetBodyIdForFace(const ZObRef<WNxMatchedFace>& face, ComponentNode node) {
  const auto id = WNxFragment::GetImmediateKindOfPredecessor<WNxBrepId>(face);
  const uint32_t byName = id ? GetBodyIdForFace(id, id->GetName(), node) : QFxBodyManager::kNoBodyId;
  return byName != QFxBodyManager::kNoBodyId ? byName : FindBodyIdOf(face, node);
}

uint32_t KQxRequestUtil::GetBodyIdForEdge(const ZObRef<WNxMatchedEdge>& edge, ComponentNode node) {
  return FindBodyIdOf(edge, node);
}

uint32_t KQxRequestUtil::GetBodyIdForVertex(const ZObRef<WNxMatchedVertex>& vertex, ComponentNode node) {
  return FindBodyIdOf(vertex, node);
}

std::vector<OQxFACE> KQxRequestUtil::GetPreviewFacesFromAnyBody(const ZObRef<WNxMatchedFace>& face,
                                                                ComponentNode node) {
  return FindInAnyBody<OQxFACE>(face, node);
}

std::vector<OQxEDGE> KQxRequestUtil::GetPreviewEdgesFromAnyBody(const ZObRef<WNxMatchedEdge>& edge,
                                                                ComponentNode node) {
  return FindInAnyBody<OQxEDGE>(edge, node);
}

std::vector<OQxVERTEX> KQxRequestUtil::GetPreviewVerticesFromAnyBody(const ZObRef<WNxMatchedVertex>& vertex,
                                                                     ComponentNode node) {
  return FindInAnyBody<OQxVERTEX>(vertex, node);
}
