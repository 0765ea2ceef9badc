/*
 * Ties a scene node to the minimum-distance constraint it shows, by observing that constraint for
 * as long as the node lives. The folder finds a constraint's node by walking its children.
 */
#include "src/Scene/TSplines/KQxTSMiniDistanceNodes.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(KQxTSMiniDistanceNodeBase);
ZOB_DEFINE_TRANSIENT(KQxTSMiniDistanceFolderNodeBase);
ZOB_DEFINE_TRANSIENT(KQxPlacementDimensionDisplayList);
ZOB_DEFINE_TRANSIENT(KQxTSMiniDistanceDimensionItem);

namespace {

/// The node hears of changes to its constraint's shape and data; of its deletion it hears in any case.
constexpr ZObEventSet kConstraintEvents{40};

}  // namespace

KQxTSMiniDistanceNodeBase::KQxTSMiniDistanceNodeBase(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint)
    : m_constraint(constraint) {
  ZObNotifier::NotifyOnEventTo(m_constraint, kConstraintEvents, *this);
}

KQxTSMiniDistanceNodeBase::~KQxTSMiniDistanceNodeBase() {
  // The constraint may outlive the node, and must not go on notifying an observer that is gone.
  if (m_constraint) ZObNotifier::EraseObserverOf(m_constraint, *this);
}

ZObRef<KQxTSMiniDistanceNodeBase> KQxTSMiniDistanceFolderNodeBase::GetMiniDistanceNode(
    const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint) const {
  for (const auto& node : GetChildrenOfKind<KQxTSMiniDistanceNodeBase>()) {
    if (node->MiniDistance() == constraint) return node;
  }
  return nullptr;
}

ZObRef<GJxDisplayList> KQxTSMiniDistanceFolderNodeBase::GetDisplayList(
    const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint) const {
  // Goes through the virtual lookup, so a subclass that overrides GetMiniDistanceNode changes this
  // answer too.
  const auto node = GetMiniDistanceNode(constraint);
  return node ? node->GetDisplayList() : nullptr;
}
