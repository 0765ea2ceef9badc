#pragma once

#include "host/Kernel/Graph/WNxBrowserUtil.h"

class WNxDerivedAssemblyCopier;
class WNxDerivedPartCopier;

/// Holds, in the browser, what a part has derived from another document: a part or an assembly.
class WNxDerivedCollector : public WNxBrowserCollector {
  ZOB_CLASS(WNxDerivedCollector, WNxBrowserCollector);

 public:
  /// The one that holds the node, directly or in the collector of an occurrence; null when none does.
  static ZObRef<WNxDerivedCollector> Of(ZObRef<WNxNode> node);

  /// Whether derived sketches look as they do in their source.
  bool GetMaintainSketchFormatting() const { return m_maintainSketchFormatting; }
  void SetMaintainSketchFormatting(bool maintain) { m_maintainSketchFormatting = maintain; }

 protected:
  explicit WNxDerivedCollector(ZObRef<WNxFragment> fragment = nullptr) : WNxBrowserCollector(fragment) {}

 private:
  ZObField<bool> m_maintainSketchFormatting;
  ZOB_FIELDS(m_maintainSketchFormatting);
};

/// What a part has derived from another part.
class WNxDerivedPart : public WNxDerivedCollector {
  ZOB_CLASS(WNxDerivedPart, WNxDerivedCollector);

 public:
  static constexpr uint32_t kObjectType = 0x500A700;

  explicit WNxDerivedPart(ZObRef<WNxFragment> fragment = nullptr) : WNxDerivedCollector(fragment) {}

  uint32_t GetObjectType() const override { return kObjectType; }
  /// What records the copies; null when the collector has not copied anything.
  ZObRef<WNxDerivedPartCopier> GetDerivedPartCopier() const;
};

/// What a part has derived from an assembly. The data that it took from each occurrence lies in a collector of its
/// own under it.
class WNxDerivedAssembly : public WNxDerivedCollector {
  ZOB_CLASS(WNxDerivedAssembly, WNxDerivedCollector);

 public:
  static constexpr uint32_t kObjectType = 0x500AD00;

  explicit WNxDerivedAssembly(ZObRef<WNxFragment> fragment = nullptr) : WNxDerivedCollector(fragment) {}

  uint32_t GetObjectType() const override { return kObjectType; }
  /// What records the copies; null when the collector has not copied anything.
  ZObRef<WNxDerivedAssemblyCopier> GetDerivedAssemblyCopier() const;
};

/// Under a derived assembly, what it took from one occurrence of the assembly.
class WNxDerivedOccDataCollector : public WNxBrowserCollector {
  ZOB_CLASS(WNxDerivedOccDataCollector, WNxBrowserCollector);

 public:
  static constexpr uint32_t kObjectType = 0x500B000;

  explicit WNxDerivedOccDataCollector(ZObRef<WNxFragment> fragment = nullptr) : WNxBrowserCollector(fragment) {}

  uint32_t GetObjectType() const override { return kObjectType; }
  /// The derived assembly that holds it; null while it is not nested in one.
  ZObRef<WNxDerivedAssembly> GetDA() const;
};
