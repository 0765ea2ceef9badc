#pragma once

#include "host/Kernel/Graph/WNxBrowserUtil.h"

/// Tells a node which collector it was made for, whatever the browser shows it below.
class WNxBrowserCollectorChildAttribute : public WNxAttribute {
  ZOB_CLASS(WNxBrowserCollectorChildAttribute, WNxAttribute);

 public:
  WNxBrowserCollectorChildAttribute(ZObRef<WNxObject> owner, const ZObRef<WNxBrowserCollector>& parent)
      : WNxAttribute(owner), m_parent(parent) {}

  const ZObRef<WNxBrowserCollector>& GetParent() const { return m_parent; }

 protected:
  WNxBrowserCollectorChildAttribute() = default;

 private:
  ZObField<ZObRef<WNxBrowserCollector>> m_parent;
  ZOB_FIELDS(m_parent);
};

/// Collects the features that editing the solid directly has made.
class WNxDirectFeature : public WNxBrowserCollector {
  ZOB_CLASS(WNxDirectFeature, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;

  uint32_t GetObjectType() const override { return 0x5023E00; }
};

/// On a feature that a direct edit made.
class WNxDirectFeatureChildAttr : public WNxBrowserCollectorChildAttribute {
  ZOB_CLASS(WNxDirectFeatureChildAttr, WNxBrowserCollectorChildAttribute);

 public:
  explicit WNxDirectFeatureChildAttr(ZObRef<WNxObject> owner = nullptr, const ZObRef<WNxDirectFeature>& parent = {})
      : WNxBrowserCollectorChildAttribute(owner, parent) {}
};

/// Collects the features of one partition of a part.
class WNxPartitionFeature : public WNxBrowserCollector {
  ZOB_CLASS(WNxPartitionFeature, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;
};

/// On a feature that belongs to a partition.
class WNxPartitionFeatureChildAttr : public WNxBrowserCollectorChildAttribute {
  ZOB_CLASS(WNxPartitionFeatureChildAttr, WNxBrowserCollectorChildAttribute);

 public:
  explicit WNxPartitionFeatureChildAttr(ZObRef<WNxObject> owner = nullptr,
                                        const ZObRef<WNxPartitionFeature>& parent = {})
      : WNxBrowserCollectorChildAttribute(owner, parent) {}
};
