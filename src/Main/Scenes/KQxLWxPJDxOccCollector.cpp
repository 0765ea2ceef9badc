#include "src/Main/Scenes/KQxLWxPJDxOccCollector.h"

#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Representations/PJDxRep.h"

namespace {

bool Walk(const ZObRef<WNxComponent>& component, const PJDxPassiveOccPath& parent,
          std::vector<PJDxPassiveOccPath>& paths, const KQxLWxPJDxOccCollectorFilter* filter) {
  if (!component) return false;
  const auto assembly = ZObRef<WNxAssembly>::DynamicCast(component);
  if (!assembly) return true;  // a part places nothing
  for (const auto& instance : assembly->GetInstances()) {
    // TODO(PJDxInstance::IsInstanceToFactory): an instance of a family's factory is passed over.
    if (!instance) continue;
    PJDxPassiveOccPath path{instance->GetId()};
    path.PushFront(parent);
    const auto rep = instance->RefdRep();
    const auto placed = rep && rep->Document() ? rep->Component() : nullptr;
    if (!placed) continue;
    if (filter && !filter->Qualify(instance.Get())) continue;
    // TODO(WNxWeldbead): a local instance, such as the body of a weldment, ends its path where it stands, as a part
    // does; without weldments there are none.
    const OZxDocument::EType type = rep->DocumentType();
    if (type == OZxDocument::kPart || placed == component) {
      paths.push_back(std::move(path));
    } else if (type == OZxDocument::kAssembly) {
      // What lies below the top is always followed; a sub-assembly with nothing in it adds nothing.
      [[maybe_unused]] const bool walked = Walk(placed, path, paths, nullptr);
    }
  }
  return true;
}

}  // namespace

bool KQxLWxPJDxModelingOccFilter::Qualify(const WNxComponentInstance* instance) const {
  // TODO(PJDxInstance::RefdStates): an instance whose referenced states all have no client, or the client named
  // "Export", is left out; the kernel keeps no referenced states yet, and an instance without any is modelling.
  return instance != nullptr;
}

bool KQxLWxPJDxOccCollector::Collect() {
  if (!m_component) return false;
  m_paths.clear();
  return Walk(m_component, {}, m_paths, m_filter);
}
