#pragma once

#include "host/Database/ZObMap.h"
#include "host/Kernel/Parts/WNxDerivedCollector.h"

class WNxAssembly;
class WNxComponent;

/// On the collector of a derived part or assembly: which of its nodes is the copy of which node of the source.
class WNxDerivedCopier : public WNxAttribute {
  ZOB_CLASS(WNxDerivedCopier, WNxAttribute);

 public:
  /// The copier that made the node, of the derived part or assembly that holds it; null when the node is no copy.
  static ZObRef<WNxDerivedCopier> MakerOf(ZObRef<WNxNode> node);

  /// The collector that the copier is on.
  ZObRef<WNxDerivedCollector> GetDerivedCollector() const;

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

 protected:
  WNxDerivedCopier(ZObRef<WNxObject> collector, ZObRef<WNxComponent> source);
  WNxDerivedCopier() = default;

  /// Null while the source is not open.
  ZObRef<WNxComponent> GetSourceComponent() const;

 private:
  ZObField<ZObRef<WNxComponent>> m_source;
  /// By the node identifiers of the source.
  ZObMap<uint32_t, ZObRef<WNxNode>> m_copies;
  ZObField<bool> m_broken;
  ZOB_FIELDS(m_source, m_copies, m_broken);
};

/// On a derived assembly: the parameters and sketches that it copied from the assembly.
class WNxDerivedAssemblyCopier : public WNxDerivedCopier {
  ZOB_CLASS(WNxDerivedAssemblyCopier, WNxDerivedCopier);

 public:
  WNxDerivedAssemblyCopier(ZObRef<WNxObject> collector, ZObRef<WNxAssembly> source);

  /// The assembly copied from; null while it is not open.
  ZObRef<WNxAssembly> GetTarget() const;

 private:
  WNxDerivedAssemblyCopier() = default;
};
