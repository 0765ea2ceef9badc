#pragma once

#include "host/Database/ZObMap.h"
#include "host/Kernel/Parts/WNxDerivedCollector.h"

class WNxPart;

/// On the collector of a derived part: which of its nodes is the copy of which node of the source.
class WNxDerivedPartCopier : public WNxAttribute {
  ZOB_CLASS(WNxDerivedPartCopier, WNxAttribute);

 public:
  WNxDerivedPartCopier(ZObRef<WNxObject> collector, ZObRef<WNxPart> source);

  /// Those of the collectors at the top of the browser, in its order.
  static ZObRefVect<WNxDerivedPartCopier> AllOf(ZObRef<WNxFragment> fragment);

  /// Null while the source is not open.
  ZObRef<WNxPart> GetSource() const;
  /// A link that is broken or suppressed no longer leads to the source.
  bool IsLinked() const { return !m_broken && OwnerNode() && OwnerNode()->IsUnsuppressed(); }
  void BreakLink() { m_broken = true; }

  /// Also marks the copy as derived.
  void RecordCopy(const WNxNode& source, ZObRef<WNxNode> copy);
  /// These give null for a node that has no counterpart.
  ZObRef<WNxNode> CopyOf(ZObRef<WNxNode> source) const;
  ZObRef<WNxNode> SourceOf(ZObRef<WNxNode> copy) const;
  /// In the order of their sources' node identifiers.
  ZObRefVect<WNxNode> GetCopies() const;

 private:
  WNxDerivedPartCopier() = default;

  ZObField<ZObRef<WNxPart>> m_source;
  /// By the node identifiers of the source.
  ZObMap<uint32_t, ZObRef<WNxNode>> m_copies;
  ZObField<bool> m_broken;
  ZOB_FIELDS(m_source, m_copies, m_broken);
};
