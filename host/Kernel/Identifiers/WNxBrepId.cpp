/*
 * Finds a picked face, edge or vertex again by its persistent name. Bind records the body and the
 * name, then picks an anchor feature and adds dependencies on the features that the name comes
 * from. Compute matches the name in the shape that GetModelerBody chooses, and hands the first
 * piece to Extract. Matched states hold no entity: they go back to their identifier and match anew
 * at each call.
 */
#include "host/Kernel/Identifiers/WNxBrepId.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Parts/WNxPartMessages.h"

ZOB_DEFINE(WNxBrepId);
ZOB_DEFINE(WNxMatchedEntity);
ZOB_DEFINE(WNxMatchedFace);
ZOB_DEFINE(WNxMatchedEdge);
ZOB_DEFINE(WNxMatchedVertex);
ZOB_DEFINE(WNxFaceId);
ZOB_DEFINE(WNxBoundedFaceId);
ZOB_DEFINE(WNxEdgeId);
ZOB_DEFINE(WNxVertexId);

// With an occurrence the direct reference stays null, so GetBody cannot fall back on a stale body
// once the component is gone.
WNxBodyRef::WNxBodyRef(ZObRef<WNxBody> body, WNxOccurrence occurrence)
    : m_ownBody(occurrence ? nullptr : body), m_bodyId(body ? body->GetNodeId() : 0), m_occurrence(occurrence) {}

ZObRef<WNxBody> WNxBodyRef::GetBody() const {
  const ZObRef<WNxComponent> component = m_occurrence.GetComponent();
  return ZObRef<WNxBody>::DynamicCast(component ? component->GetFragment()->GetNode(m_bodyId) : m_ownBody);
}

OQxBODY WNxBodyRef::GetShapeBody() const {
  const auto body = GetBody();
  return body ? body->GetModelerBody() : OQxBODY();
}

void WNxBrepId::Bind(const WNxPicked<OQxENTITY>& picked) {
  m_bodyRef = WNxBodyRef(picked.body, picked.occurrence);
  m_name = QFxName(picked.entity);
  const auto part = ZObRef<WNxPart>::DynamicCast(GetOwner());
  // A body of another part, as in an assembly, gets neither an anchor nor dependencies.
  if (!part || !picked.body || picked.body->GetOwner() != part) return;

  ZObRef<WNxFeature> anchor;
  const ZObRef<WNxNode> limit = part->GetFragment()->GetNode(picked.afterFeature);
  // Ends with the last feature that is allowed: for F1, F2, F3 picked after F2, F3 lies below the
  // limit and F2 becomes the anchor.
  for (const auto& feature : picked.body->GetFeatures()) {
    const bool tooLate = limit ? WNxBrowserUtil::IsAnyNode1BelowAnyNode2(feature, limit) : part->IsTruncated(feature);
    // When something is redefined, the features that are built on it cannot be its anchor.
    if (tooLate || WNxFragment::WouldCloseCycle(feature, this)) break;
    anchor = feature;
  }
  SetAnchor(anchor);
  for (const QFxOrigin& origin : m_name->Origins()) {
    const auto maker = ZObRef<WNxFeature>::DynamicCast(part->GetFragment()->GetNode(origin.feature.NodeId()));
    if (WNxFragment::WouldCloseCycle(maker, this)) {
      // The dependency is left out to keep the graph free of cycles, and the flag lets CheckWiring
      // report the cycle instead.
      m_circular = true;
    } else {
      AddDependency(maker).Ignore();
    }
  }
}

bool WNxBrepId::IsNamedAfter(const WNxNode& feature) const {
  return std::ranges::any_of(m_name->Origins(),
                             [&](const QFxOrigin& origin) { return origin.feature.NodeId() == feature.GetNodeId(); });
}

bool WNxBrepId::Needs(const WNxNode& dependency) const {
  // An anchor that did not help to make the entity is a dependency, yet not a needed one.
  return !dependency.IsKindOf<WNxFeature>() || IsNamedAfter(dependency);
}

void WNxBrepId::SetAnchor(ZObRef<WNxFeature> anchor) {
  // Must run before the anchor is replaced. An old anchor that also made the entity keeps its
  // dependency, since the name still rests on it.
  if (m_anchor && !IsNamedAfter(*m_anchor)) RemoveDependency(m_anchor);
  m_anchor = anchor;
  AddDependency(anchor).Ignore();
  MarkBehind();
}

void WNxBrepId::AnchorBefore(ZObRef<WNxFeature> feature) {
  if (!GetBody() || (m_anchor != feature && !WNxFragment::IsNodePredecessor(m_anchor, feature))) return;
  // With anchor F3 built on F2, a call with F2 tries F1 first, then earlier features for as long
  // as the candidate would close a cycle.
  ZObRef<WNxFeature> anchor = GetBody()->GetFeatureBefore(feature);
  while (WNxFragment::WouldCloseCycle(anchor, this)) anchor = GetBody()->GetFeatureBefore(anchor);
  SetAnchor(anchor);
}

OQxBODY WNxBrepId::GetModelerBody() const {
  if (m_anchor) return m_anchor->GetResult();
  const auto body = GetBody();
  // Without an anchor, it comes before all the features of its own part's body.
  const bool tooEarly = body && body->GetOwner() == GetOwner() && !body->GetFeatures().empty();
  // A body of another part, or one without features, is searched in its present shape.
  return tooEarly ? OQxBODY() : m_bodyRef->GetShapeBody();
}

std::vector<OQxENTITY> WNxBrepId::Match() const { return m_name->Match(GetModelerBody()); }

HBxResult WNxBrepId::CheckWiring() const {
  return m_circular ? HBxError(kGraphCycle) : WNxDirectedConstraint::CheckWiring();
}

HBxResult WNxBrepId::WrongKind() { return HBxError(kTopologyOfWrongKind); }

HBxResult WNxBrepId::Compute(WNxComputeContext&) {
  const std::vector<OQxENTITY> entities = Match();
  if (entities.empty()) return HBxError(kTopologyLost);
  // Finding the entity is enough for a sinker, so Extract is skipped.
  return IsSinker() ? HBxResult() : Extract(entities.front());
}

void WNxMatchingManager::MakeMatchManager(ZObRef<WNxBrepId> id) {
  if (id) AddBody(id->GetBodyRef().GetBodyId(), id->GetBodyRef().GetShapeBody());
}

std::vector<OQxENTITY> WNxMatchedEntity::GetEntities() const {
  const auto id = WNxFragment::GetImmediateKindOfPredecessor<WNxBrepId>(this);
  return id ? id->Match() : std::vector<OQxENTITY>();
}

std::vector<OQxENTITY> WNxMatchedEntity::GetEntities(const OQxBODY& body) const {
  const auto id = WNxFragment::GetImmediateKindOfPredecessor<WNxBrepId>(this);
  // Uses the name alone, so the anchor has no say in which shape is searched.
  return id ? id->GetName().Match(body) : std::vector<OQxENTITY>();
}

OQxENTITY WNxMatchedEntity::First() const {
  const std::vector<OQxENTITY> entities = GetEntities();
  return entities.empty() ? OQxENTITY() : entities.front();
}
