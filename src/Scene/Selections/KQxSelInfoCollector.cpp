/*
 * Answers questions about a selection without the caller having to know which scene it was picked
 * in. The `Create` functions make a collector, run `Collect` on it once and hand it over filled.
 * Body information comes from one of two collectors, chosen by `IsCacheSel`, which differ in how
 * they reach the body node; the component transform is read from the path alone.
 */
#include "src/Scene/Selections/KQxSelInfoCollector.h"

#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Selections/KQxCachedSelInterface.h"
#include "src/Scene/Selections/Parts/VYxBodyNodeSelection.h"

namespace {

class KQxSelFGBodyInfoCollector : public KQxSelBodyInfoCollector {
 public:
  void Collect(const KQxMeasureableSelection& selection) override {
    const auto* const onBody = SelectionCast<VYxBodyNodeSelection>(&selection);
    // A selection that is not on a body, or has no node, leaves `m_info` untouched, so the
    // defaults remain.
    if (const auto node = onBody ? onBody->GetBodyNode() : nullptr) {
      m_info = {node->GetType(), node->GetUse(), node->IsMultiBody(), node->BoundingBox()};
    }
  }
};

class KQxSelCGBodyInfoCollector : public KQxSelBodyInfoCollector {
 public:
  void Collect(const KQxMeasureableSelection& selection) override {
    // The cached interface is not part of the selection base class, so it takes a `dynamic_cast`
    // to reach it.
    const auto* const cached = dynamic_cast<const KQxCachedSelInterface*>(&selection);
    if (const auto node = cached ? cached->GetCachedBodyNode() : nullptr) {
      m_info = {node->GetType(), node->GetUse(), node->IsMultiBody(), node->BoundingBox()};
    }
  }
};

}  // namespace

bool KQxSelInfoCollector::IsCacheSel(const KQxMeasureableSelection& selection) {
  // Either sign is enough: a selection without the cached interface still counts when its path is
  // a cache path.
  return dynamic_cast<const KQxCachedSelInterface*>(&selection) ||
         KQxPathUtil::IsCachePath(selection.GetSelectedPath());
}

std::unique_ptr<KQxSelOccNetXFormCollector> KQxSelOccNetXFormCollector::Create(
    const KQxMeasureableSelection& selection) {
  auto collector = std::make_unique<KQxSelOccNetXFormCollector>();
  collector->Collect(selection);
  return collector;
}

void KQxSelOccNetXFormCollector::Collect(const KQxMeasureableSelection& selection) {
  // Works on a copy, popped from the leaf upwards. For top/A/B/body, with A and B components, the
  // body is dropped and the transform down to B remains.
  GJxScenePath path = selection.GetSelectedPath();
  while (!path.IsEmpty() && !(path.Top() && path.Top()->IsComponentNode())) path.Pop();
  m_netXForm = path.NetXform();
}

std::unique_ptr<KQxSelBodyInfoCollector> KQxSelBodyInfoCollector::Create(const KQxMeasureableSelection& selection) {
  std::unique_ptr<KQxSelBodyInfoCollector> collector;
  if (IsCacheSel(selection)) {
    collector = std::make_unique<KQxSelCGBodyInfoCollector>();
  } else {
    collector = std::make_unique<KQxSelFGBodyInfoCollector>();
  }
  collector->Collect(selection);
  return collector;
}
