/*
 * Keeps the bodies of a part in step with its history of features. Adding a feature gives it an
 * output body, labels and its sketches, and a change of the history then regroups the features by
 * output body. That regrouping rewrites the feature list of each body, the part's list of bodies,
 * and the link from each feature to the one before it on the same body. The queries for shapes and
 * bounds read that list, so they reflect the last regrouping. The body manager answers from the
 * same part by node id.
 */
#include "host/Kernel/Parts/WNxPart.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Parts/WNxPartMessages.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Modeler/ZObShapeEntityWrapper.h"

ZOB_DEFINE(WNxPart);

WNxPart::WNxPart(std::u16string name) : WNxComponent(std::move(name)) {
  GetFragment()->New<WNxStopNode>();
  m_storedSolidBody = GetFragment()->New<WNxBody>();
  m_storedSolidBody->AddAttribute<WNxNoDeleteAttribute>();
}

ZObRef<WNxPart> WNxPart::Of(const ZObDatabase* database) {
  return ZObRef<WNxPart>::DynamicCast(WNxDesignUnit::Of(database));
}

HBxResult WNxPart::AddFeature(ZObRef<WNxFeature> feature) {
  const ZObRef<WNxFragment> fragment = GetFragment();
  const auto kind = feature->GetTemplate();
  if (!kind) return HBxError(kFeatureIncomplete, feature->GetBrowserLabel());
  if (!feature->GetOutputBody()) {
    // The reference can be null, and the lines below call through it, so a body is made first.
    if (!m_storedSolidBody) m_storedSolidBody = fragment->New<WNxBody>();
    const bool wantsNew = feature->GetOperation() == WNxFeature::Operation::kNewBody;
    // The first feature that asks for a new body still gets the stored one while that has no
    // features; a second such feature gets a fresh body. A feature that joins or cuts gets the
    // stored body either way.
    const bool isTaken = wantsNew && !m_storedSolidBody->GetFeatures().empty();
    HBX_TRY(feature->SetState(kind->BodyState(), isTaken ? fragment->New<WNxBody>() : GetStoredSolidBody()));
  }
  const auto label = [&](WNxNode& node, const std::u16string& prefix) {
    // A label that is already set is kept.
    if (node.GetBrowserLabel().empty()) node.SetBrowserLabel(WNxBrowserUtil::MakeUniqueLabel(fragment, prefix));
  };
  label(*feature, kind->GetName());
  label(*feature->GetOutputBody(), (feature->IsSurfaceFeature() ? kSurfaceBodyLabel : kSolidBodyLabel).Text());
  WNxBrowserUtil::MakeBrowserVisible(feature);
  for (const auto& sketch : feature->GetSketches()) {
    // Sketches that the filter turns down stay visible and keep their place in the browser.
    if (!WNxFeatureUtil::BrowserConsumptionFilter(sketch)) continue;
    sketch->MakeSceneInvisible();
    WNxBrowserUtil::NestBrowserNode(feature, sketch);
  }
  feature->MarkEdited();
  return {};
}

ZObRefVect<WNxFeature> WNxPart::GetAllFeatures() const {
  ZObRefVect<WNxFeature> features;
  for (const auto& node : WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(GetFragment())) {
    if (const auto feature = ZObRef<WNxFeature>::DynamicCast(node)) features.push_back(feature);
  }
  return features;
}

void WNxPart::OnHistoryChanged(const WNxNode& node) {
  // The grouping depends on features alone, so a change to another kind of node leaves it as it
  // is.
  if (!node.IsKindOf<WNxFeature>()) return;
  // If features F1, F2 and F3 put out to bodies A, B and A, the groups are A with F1 and F3, and B
  // with F2. The links are then F1 to null, F3 to F1, and F2 to null.
  IndexedHashMap<ZObRef<WNxBody>, ZObRefVect<WNxFeature>> featuresByBody;
  for (const auto& feature : GetAllFeatures()) {
    if (const auto body = feature->GetOutputBody()) featuresByBody[body].push_back(feature);
  }
  // A body that lost its last feature is missing from the map, so the loop below would not reach
  // it and its old feature list would stay.
  for (const auto& body : m_bodies) {
    if (body && !featuresByBody.Contains(body)) body->SetFeatures({});
  }

  ZObRefVect<WNxBody> bodies;
  std::vector<std::pair<ZObRef<WNxFeature>, ZObRef<WNxFeature>>> links;
  for (const auto& [body, features] : featuresByBody) {
    bodies.push_back(body);
    body->SetFeatures(features);
    for (size_t i = 0; i < features.size(); ++i) links.emplace_back(features[i], i > 0 ? features[i - 1] : nullptr);
  }
  // Written only when the bodies or their order differ.
  if (bodies != m_bodies.Get()) m_bodies = std::move(bodies);
  // All the old links go before the new ones come, or two features that changed places would form a cycle.
  for (const auto& [feature, previous] : links) {
    if (feature->GetPreviousOnBody() != previous) feature->Follow(nullptr);
  }
  for (const auto& [feature, previous] : links) feature->Follow(previous);
}

ZObRefVect<WNxBody> WNxPart::GetSolidBodies() const {
  ZObRefVect<WNxBody> solids = m_bodies;
  std::erase_if(solids, [](const auto& body) { return body->GetType() != WNxBody::Type::kSolid; });
  return solids;
}

std::vector<OQxBODY> WNxPart::GetSolidModelerBodies() const {
  std::vector<OQxBODY> shapes;
  for (const auto& body : GetSolidBodies()) std::ranges::copy(body->GetModelerBodies(), std::back_inserter(shapes));
  return shapes;
}

ZObRef<WNxBody> WNxPart::GetBody(uint32_t bodyId) const {
  return ZObRef<WNxBody>::DynamicCast(GetFragment()->GetNode(bodyId));
}

// Goes from the entity to its wrapper and from there to a body by node id. The databases are
// compared first because a node id has meaning only within its own: the same number could name an
// unrelated body here.
ZObRef<WNxBody> WNxPart::GetBody(const OQxENTITY& entity) const {
  const auto wrapper = ZObShapeEntityWrapper::Of(entity);
  return wrapper && ZOb::DatabaseOf(wrapper) == ZOb::DatabaseOf(this) ? GetBody(wrapper->GetNodeId()) : nullptr;
}

std::map<uint32_t, OQxBODY> WNxPart::GetModelerBodiesBefore(ZObRef<WNxNode> node) const {
  std::map<uint32_t, OQxBODY> shapes;
  for (const auto& body : m_bodies) {
    // A body without a shape at that point gets no entry, so the map can be smaller than the list
    // of bodies.
    if (const OQxBODY shape = body->GetModelerBodyBefore(node)) shapes.emplace(body->GetNodeId(), shape);
  }
  return shapes;
}

BBox WNxPart::GetBounds() const {
  BBox bounds;
  for (const auto& body : m_bodies) bounds.Extend(body->GetBounds());
  return bounds;
}

HBxResult WNxPart::MoveStopNodeBefore(ZObRef<WNxNode> node) {
  using Location = WNxBrowserUtil::EInsertionLocationType;
  return WNxBrowserUtil::DoReorderSurgery(GetStopNode(), GetStopNode(), node,
                                          node ? Location::kBefore : Location::kAtEnd);
}

bool WNxPart::IsTruncated(ZObRef<WNxNode> node) const {
  // A body is judged by its first feature, since the others come later in the history. With
  // features F1 and F3 and the roll point at F3, the body does not count as truncated, though F3
  // does.
  if (const auto body = ZObRef<WNxBody>::DynamicCast(node); body && !body->GetFeatures().empty()) {
    node = body->GetFeatures().front();
  }
  if (!node) return false;
  // The node is not null here, so the comparison cannot match when there is no roll point.
  return node->IsComatose() || node == m_rollPoint || WNxBrowserUtil::IsAnyNode1BelowAnyNode2(node, m_rollPoint);
}

// The map sorts by node id, so the order of the history that the part's own list has is lost.
std::map<uint32_t, ZObRef<WNxBody>> QFxBodyManager::GetAllBodies() const {
  std::map<uint32_t, ZObRef<WNxBody>> bodies;
  for (const auto& body : m_part->GetBodies()) bodies.emplace(body->GetNodeId(), body);
  return bodies;
}

// An unknown id gives an empty list, the same answer as for a body without features.
std::vector<uint32_t> QFxBodyManager::GetFeatures(uint32_t bodyId) const {
  std::vector<uint32_t> ids;
  if (const auto body = m_part->GetBody(bodyId)) {
    for (const auto& feature : body->GetFeatures()) ids.push_back(feature->GetNodeId());
  }
  return ids;
}

bool QFxBodyManager::IsBodyVisible(uint32_t bodyId) const {
  const auto body = m_part->GetBody(bodyId);
  return body && body->IsVisible();
}

std::set<uint32_t> QFxBodyManager::GetCurrentMeshFeatures() const {
  std::set<uint32_t> ids;
  if (const auto fragment = m_part->GetFragment()) {
    for (const auto& feature : fragment->GetNodes<WNxMeshFeature>()) ids.insert(feature->GetNodeId());
  }
  return ids;
}

std::optional<QFxBodyManager> QFxPartResultUtil::GetBodyManager(const ZObDatabase* database) {
  const auto part = WNxPart::Of(database);
  return part ? std::optional(QFxBodyManager(part)) : std::nullopt;
}
