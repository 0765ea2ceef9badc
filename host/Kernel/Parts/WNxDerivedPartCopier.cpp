#include "host/Kernel/Parts/WNxDerivedPartCopier.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Parts/WNxPart.h"

ZOB_DEFINE(WNxDerivedPartCopier);

WNxDerivedPartCopier::WNxDerivedPartCopier(ZObRef<WNxObject> collector, ZObRef<WNxPart> source)
    : WNxAttribute(collector), m_source(source) {}

ZObRefVect<WNxDerivedPartCopier> WNxDerivedPartCopier::AllOf(ZObRef<WNxFragment> fragment) {
  ZObRefVect<WNxDerivedPartCopier> copiers;
  for (const auto& collector : ZObOfKind<WNxDerivedCollector>(WNxBrowserUtil::GetTopLevelBrowserNodes(fragment))) {
    if (const auto copier = collector->FindAttribute<WNxDerivedPartCopier>()) copiers.push_back(copier);
  }
  return copiers;
}

ZObRef<WNxPart> WNxDerivedPartCopier::GetSource() const { return m_source.Get(); }

void WNxDerivedPartCopier::RecordCopy(const WNxNode& source, ZObRef<WNxNode> copy) {
  copy->SetFlag(kDerivedFlag);
  m_copies.Set(source.GetNodeId(), copy);
}

ZObRef<WNxNode> WNxDerivedPartCopier::CopyOf(ZObRef<WNxNode> source) const {
  return source && source->GetOwner() == GetSource() ? m_copies.ValueOf(source->GetNodeId()) : nullptr;
}

ZObRef<WNxNode> WNxDerivedPartCopier::SourceOf(ZObRef<WNxNode> copy) const {
  for (const auto& [sourceId, known] : m_copies) {
    if (known == copy && GetSource()) return GetSource()->GetFragment()->GetNode(sourceId, true);
  }
  return nullptr;
}

ZObRefVect<WNxNode> WNxDerivedPartCopier::GetCopies() const {
  ZObRefVect<WNxNode> copies;
  for (const auto& [sourceId, copy] : m_copies) copies.push_back(copy);
  return copies;
}
