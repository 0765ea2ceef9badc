#pragma once

#include "host/Geometry/OgmVector3d.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxConstraint.h"

class WNxComponentInstance;
class WNxComponentPattern;
class WNxReal;

/// One step of a pattern: a copy of each of its source instances.
class WNxComponentPatternElement : public WNxBrowserCollector {
  ZOB_CLASS(WNxComponentPatternElement, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;

  ZObRef<WNxComponentPattern> GetPattern() const;
  /// In the order of the sources; null where a copy has been deleted.
  const ZObRefVect<WNxComponentInstance>& GetInstances() const { return m_instances; }

 private:
  friend WNxComponentPattern;

  void OnDelete() override;

  ZObVector<ZObRef<WNxComponentInstance>> m_instances;
  ZOB_FIELDS(m_instances);
};

/// Repeats instances along a direction. The sources are the first of the count; computing the pattern makes, moves and
/// deletes the elements that follow them. An element that stays keeps its instances.
class WNxComponentPattern : public WNxConstraint {
  ZOB_CLASS(WNxComponentPattern, WNxConstraint);

 public:
  static constexpr int kMostElements = 100'000;

  /// Enters the browser.
  WNxComponentPattern(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxComponentInstance>& sources,
                      const OgmVector3d& direction, ZObRef<WNxReal> count, ZObRef<WNxReal> spacing);

  ZObRef<WNxReal> GetCount() const;
  ZObRef<WNxReal> GetSpacing() const;
  ZObRefVect<WNxComponentInstance> GetSources() const;
  /// From the second on. One that has been deleted stays a gap.
  const ZObRefVect<WNxComponentPatternElement>& GetElements() const { return m_elements; }

  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxComponentPattern() = default;
  void OnDelete() override;

  void AddElement();
  void KeepElements(size_t count);

  ZObField<OgmVector3d> m_direction;
  ZObVector<ZObRef<WNxComponentPatternElement>> m_elements;
  ZOB_FIELDS(m_direction, m_elements);
};
