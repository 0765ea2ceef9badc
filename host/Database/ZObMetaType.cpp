#include "host/Database/ZObMetaType.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {

struct Registry {
  std::vector<const ZObMetaType*> types;
  std::unordered_map<HBxGUID, const ZObMetaType*> byGuid;

  static Registry& Get() {
    static auto& registry = *new Registry;
    return registry;
  }
};

}  // namespace

ZObMetaType::ZObMetaType(std::string_view name, const ZObMetaType* base, bool stored, Options options,
                         Operations operations)
    : m_name(name), m_stored(stored), m_options(options), m_operations(operations) {
  if (m_options.guid.IsNull()) m_options.guid = HBxGUID::FromName(name);
  if (base) m_lineage = base->m_lineage;
  m_depth = m_lineage.size();
  m_lineage.push_back(this);
  m_bases = m_lineage.data();

  if (!Registry::Get().byGuid.emplace(GetID(), this).second) {
    throw std::logic_error("two classes share the name or identifier of " + std::string(name));
  }
  Registry::Get().types.push_back(this);
}

const std::vector<const ZObMetaType*>& ZObMetaType::All() { return Registry::Get().types; }

const ZObMetaType* ZObMetaType::Find(const HBxGUID& guid) {
  const auto found = Registry::Get().byGuid.find(guid);
  return found == Registry::Get().byGuid.end() ? nullptr : found->second;
}
