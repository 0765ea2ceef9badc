/*
 * Gives collectors of imported geometry their scene nodes and keeps the lists of bodies up to
 * date. A collector without a parent gets an instance node under the component's node, and one
 * with a parent gets a further multi-body node in the group of its parent's instance. A multi-body
 * node holds the bodies to show apart from its display list: adding or removing one changes that
 * vector and invalidates the list, which is later refilled from the vector.
 */
#include "host/Scene/Foreign/YBxNodes.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxSceneTagMap.h"

ZOB_DEFINE_TRANSIENT(YBxMultiBodyNode);
ZOB_DEFINE_TRANSIENT(YBxInstanceNode);

namespace {

void BuildScene(KQxComponentNode& owner, const ZObRef<WNxNode>& node) {
  const auto collector = ZObRef<JQxCollector>::DynamicCast(node);
  const auto first = collector->GetParent();
  if (!first) return owner.AddChild(ZObNew<YBxInstanceNode>(owner.Segment(), collector));
  // The parent's instance node holds the group that this collector joins, so it has to exist
  // before the lookup below.
  KQxSceneBuilder::BuildIfMissing(owner, first);
  if (const auto instance = GJxSceneTagMap::Get().GetScene<YBxInstanceNode>(first))
    instance->AddMultiBodyNode(collector);
}

const KQxSceneBuilder builder{JQxCollector::_GetMeta(), BuildScene};

}  // namespace

YBxMultiBodyNode::YBxMultiBodyNode(const ZObRef<JQxCollector>& collector) {
  SetNodeId(collector->GetNodeId());
  Initialize(collector);
  Extra::Head().OpacityInit(*this);
  for (const auto& ref : collector->GetRefs()) {
    InsertEERef(ref);
    m_shown.push_back(ref->GetBody());
  }
}

void YBxMultiBodyNode::AddBody(const OQxBODY& body) {
  // A body that is already shown is not entered twice, but the list is still invalidated, so its
  // geometry is read anew.
  if (!m_shown.Contains(body)) m_shown.push_back(body);
  Invalidate(false, kGeometryChanged);
}

void YBxMultiBodyNode::RemoveBody(const OQxBODY& body) {
  if (m_shown.Remove(body)) Invalidate(false, kGeometryChanged);
}

void YBxMultiBodyNode::RemoveAllBodies() {
  m_shown.clear();
  Invalidate(false, kGeometryChanged);
}

OQxENTITY YBxMultiBodyNode::Activate(const OQxDualCurrency& entity) const {
  const auto item = GetBodyDisplayList().GetEntityItem(entity);
  return item ? item->GetEntity() : OQxENTITY();
}

void YBxMultiBodyNode::BuildDisplayList(GJxDisplayList&) {
  GetBodyDisplayList().ClearAll();
  GetBodyDisplayList().SetAttributes(nullptr);
  for (const OQxBODY& body : m_shown) {
    Extra::Head().PopulateBodyDL(*this, body);
    // A body without a ref is still drawn; it just cannot count as sick.
    if (const auto ref = GetEERef(body); ref && ref->IsSick()) Extra::Head().ColorSickBody(*this, body);
  }
}

YBxInstanceNode::YBxInstanceNode(const ZObRef<JQxCollector>& collector)
    : m_collectorEmpty(collector->IsCollectorEmpty()) {
  SetNodeId(collector->GetNodeId());
  // The group has to be in place before `AddMultiBodyNode`, which uses it without a null check.
  SetInstancedNode(ZObNew<GJxGroupNode>(Segment()));
  Initialize(collector);
  AddMultiBodyNode(collector);
}

ZObRefVect<JQxCollector> YBxInstanceNode::GetCollectors() const {
  ZObRefVect<JQxCollector> collectors;
  for (const auto& node : GetMultiBodyNodes()) collectors.push_back(node->GetCollector());
  return collectors;
}

ZObRefVect<YBxMultiBodyNode> YBxInstanceNode::GetMultiBodyNodes() const {
  return Group() ? Group()->GetChildrenOfKind<YBxMultiBodyNode>() : ZObRefVect<YBxMultiBodyNode>();
}

void YBxInstanceNode::AddMultiBodyNode(const ZObRef<JQxCollector>& collector) {
  Group()->AddChild(ZObNew<YBxMultiBodyNode>(Segment(), collector));
}

void YBxInstanceNode::OnDelete() {
  // The constructor made this group for the instance alone, so it goes when the instance does.
  if (const auto group = Group()) group->Destroy(true);
  GJxInstanceNode::OnDelete();
}
