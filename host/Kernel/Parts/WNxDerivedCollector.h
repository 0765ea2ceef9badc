#pragma once

#include "host/Kernel/Graph/WNxBrowserUtil.h"

class WNxDerivedPartCopier;

/// Holds, in the browser, what a part has derived from another document.
class WNxDerivedCollector : public WNxBrowserCollector {
  ZOB_CLASS(WNxDerivedCollector, WNxBrowserCollector);

 public:
  static constexpr uint32_t kObjectType = 0x500A700;

  explicit WNxDerivedCollector(ZObRef<WNxFragment> fragment = nullptr) : WNxBrowserCollector(fragment) {}

  uint32_t GetObjectType() const override { return kObjectType; }
  /// What records the copies; null when the collector has not copied anything.
  ZObRef<WNxDerivedPartCopier> GetDerivedPartCopier() const;

  /// The one that holds the node, directly or in the collector of an occurrence; null when none does.
  static ZObRef<WNxDerivedCollector> Of(ZObRef<WNxNode> node);

  /// Whether derived sketches look as they do in their source.
  bool GetMaintainSketchFormatting() const { return m_maintainSketchFormatting; }
  void SetMaintainSketchFormatting(bool maintain) { m_maintainSketchFormatting = maintain; }

 private:
  ZObField<bool> m_maintainSketchFormatting;
  ZOB_FIELDS(m_maintainSketchFormatting);
};
