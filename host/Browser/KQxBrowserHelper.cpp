/*
 * Keeps a registry of helpers by the exact entry class each was made for: construction adds a
 * helper, destruction takes it out. A lookup climbs from the class to its bases.
 */
#include "host/Browser/KQxBrowserHelper.h"

#include <ranges>

namespace {

// The table is a local static, so it exists before the first helper at namespace scope registers,
// whatever the order in which files are initialised.
std::vector<const KQxBrowserHelper*>& HelpersOf(const ZObMetaType& entryClass) {
  static std::unordered_map<const ZObMetaType*, std::vector<const KQxBrowserHelper*>> helpers;
  return helpers[&entryClass];
}

}  // namespace

KQxBrowserHelper::KQxBrowserHelper(const ZObMetaType& entryClass) : m_entryClass(entryClass) {
  HelpersOf(entryClass).push_back(this);
}

KQxBrowserHelper::~KQxBrowserHelper() { std::erase(HelpersOf(m_entryClass), this); }

const KQxBrowserHelper* KQxBrowserHelper::GetBrowserHelper(const ZObMetaType& entryClass) {
  for (const ZObMetaType* const level : entryClass.Lineage() | std::views::reverse) {
    // The helper registered last wins at its level. An empty list, which a mere lookup also leaves
    // behind, passes the search on to the base.
    if (const auto& helpers = HelpersOf(*level); !helpers.empty()) return helpers.back();
  }
  return nullptr;
}

bool KQxBrowserHelper::FunctionalInCurrentContext(const QLxAbsPath& path) {
  const ZObDatabase* const entries = ZOb::DatabaseOf(path.Entry());
  const ZObDatabase* const shown = ZOb::DatabaseOf(path.Arrangement());
  if (!entries || !shown) return entries != nullptr;
  const auto* const context = GetStaticInterface<OZxBrowserEditContext>();
  return context ? context->IsEditedIn(*entries, *shown) : entries == shown;
}
