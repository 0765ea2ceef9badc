#pragma once

#include <vector>

#include "host/Kernel/Assemblies/WNxOccurrence.h"

class WNxComponent;
class WNxComponentInstance;

/// Decides which instances of the top component an occurrence collector follows.
class KQxLWxPJDxOccCollectorFilter {
 public:
  virtual ~KQxLWxPJDxOccCollectorFilter() = default;
  /// Never called with null by the collector.
  virtual bool Qualify(const WNxComponentInstance* instance) const = 0;
};

/// Keeps the instances that take part in the model, and leaves out those that a document only places to export it.
class KQxLWxPJDxModelingOccFilter : public KQxLWxPJDxOccCollectorFilter {
 public:
  bool Qualify(const WNxComponentInstance* instance) const override;
};

/// Lists the occurrences of parts below a component from the files that its instances place, without asking the
/// scene: each as the passive path of the instance identifiers from the component down. An instance of the component
/// itself ends its path where it stands. The filter is asked only of the component's own instances.
class KQxLWxPJDxOccCollector {
 public:
  /// Neither is owned; the filter may be null, and then every instance is followed.
  KQxLWxPJDxOccCollector(const ZObRef<WNxComponent>& component, const KQxLWxPJDxOccCollectorFilter* filter)
      : m_component(component), m_filter(filter) {}

  /// Lists the occurrences anew. False without a component.
  bool Collect();
  /// In the order of the instances, depth first.
  const std::vector<PJDxPassiveOccPath>& GetOccurrencePaths() const { return m_paths; }

 private:
  ZObRef<WNxComponent> m_component;
  const KQxLWxPJDxOccCollectorFilter* m_filter;
  std::vector<PJDxPassiveOccPath> m_paths;
};
