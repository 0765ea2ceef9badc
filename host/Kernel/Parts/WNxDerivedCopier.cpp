#include "host/Kernel/Parts/WNxDerivedCopier.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"

ZOB_DEFINE(WNxDerivedCopier);
ZOB_DEFINE(WNxDerivedAssemblyCopier);

WNxDerivedCopier::WNxDerivedCopier(ZObRef<WNxObject> collector, ZObRef<WNxComponent> source)
    : WNxAttribute(collector), m_source(source) {}

ZObRef<WNxDerivedCopier> WNxDerivedCopier::MakerOf(ZObRef<WNxNode> node) {
  const auto collector = WNxDerivedCollector::Of(node);
  const auto copier = collector ? collector->FindAttribute<WNxDerivedCopier>() : nullptr;
  if (!copier) return nullptr;
  const bool made = std::ranges::any_of(copier->m_copies, [&](const auto& entry) { return entry.second == node; });
  return made ? copier : nullptr;
}

ZObRef<WNxDerivedCollector> WNxDerivedCopier::GetDerivedCollector() const {
  return ZObRef<WNxDerivedCollector>::DynamicCast(OwnerNode());
}

ZObRef<WNxComponent> WNxDerivedCopier::GetSourceComponent() const { return m_source.Get(); }

void WNxDerivedCopier::RecordCopy(const WNxNode& source, ZObRef<WNxNode> copy) {
  copy->SetFlag(kDerivedFlag);
  m_copies.Set(source.GetNodeId(), copy);
}

ZObRef<WNxNode> WNxDerivedCopier::CopyOf(ZObRef<WNxNode> source) const {
  return source && source->GetOwner() == GetSourceComponent() ? m_copies.ValueOf(source->GetNodeId()) : nullptr;
}

ZObRef<WNxNode> WNxDerivedCopier::SourceOf(ZObRef<WNxNode> copy) const {
  for (const auto& [sourceId, known] : m_copies) {
    if (known == copy && GetSourceComponent()) return GetSourceComponent()->GetFragment()->GetNode(sourceId, true);
  }
  return nullptr;
}

ZObRefVect<WNxNode> WNxDerivedCopier::GetCopies() const {
  ZObRefVect<WNxNode> copies;
  for (const auto& [sourceId, copy] : m_copies) copies.push_back(copy);
  return copies;
}

WNxDerivedAssemblyCopier::WNxDerivedAssemblyCopier(ZObRef<WNxObject> collector, ZObRef<WNxAssembly> source)
    : WNxDerivedCopier(collector, source) {}

ZObRef<WNxAssembly> WNxDerivedAssemblyCopier::GetTarget() const {
  return ZObRef<WNxAssembly>::DynamicCast(GetSourceComponent());
}
