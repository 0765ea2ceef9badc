/*
 * Keeps the browser trees of a document and an index from each subject to the entries that show
 * it. The manager is a root object of its database, which is how Of finds it again. Entries keep
 * the index up to date themselves, through Enter and Withdraw, whenever their subject changes.
 */
#include "host/Browser/QLxDocManager.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"

ZOB_DEFINE(QLxArrangement);
ZOB_DEFINE(QLxDocManager);

ZObRef<QLxDocManager> QLxArrangement::Manager() const { return QLxDocManager::Of(ZOb::DatabaseOf(this)); }

QLxAbsPath QLxArrangement::RootPath() const { return QLxAbsPath(this, m_root ? QLxEntries{m_root} : QLxEntries()); }

void QLxArrangement::AddFilter(HBxStringResource filter) {
  // Only a filter that was not there before asks for a redraw; adding it again changes nothing.
  if (m_filters.insert(filter).second) SetFullRebuild();
}

void QLxArrangement::RemoveFilter(HBxStringResource filter) {
  if (m_filters.erase(filter)) SetFullRebuild();
}

void QLxArrangement::OnDelete() {
  if (const auto manager = Manager()) manager->m_arrangements.Remove(ZObRefBase(this));
}

ZObRef<QLxDocManager> QLxDocManager::Create(ZObDatabase& database) {
  const auto manager = ZObNew<QLxDocManager>(database.Segment(u"BrowserSegment"));
  database.SetRoot(manager);
  // This has to be the first arrangement added, because GetPathTranslator takes the front of the
  // list for the model's tree.
  manager->AddArrangement(u"Model");
  return manager;
}

ZObRef<QLxDocManager> QLxDocManager::Of(const ZObDatabase* database) {
  return database ? database->Root<QLxDocManager>() : nullptr;
}

ZObRef<QLxArrangement> QLxDocManager::GetPathTranslator() const {
  if (m_arrangements.empty()) return {};
  return m_arrangements.front();
}

QLxAbsPath QLxDocManager::GetRoot() const {
  const auto arrangement = GetPathTranslator();
  return arrangement ? arrangement->RootPath() : QLxAbsPath();
}

ZObRef<QLxArrangement> QLxDocManager::GetArrangement(std::u16string_view name) const {
  for (const auto& arrangement : m_arrangements) {
    if (arrangement->Name() == name) return arrangement;
  }
  return {};
}

ZObRef<QLxArrangement> QLxDocManager::AddArrangement(std::u16string name) {
  const auto arrangement = ZObNew<QLxArrangement>(Segment(), std::move(name));
  m_arrangements.push_back(arrangement);
  return arrangement;
}

ZObRef<QLxEntry> QLxDocManager::GetEntryOf(const ZObRefBase& subject) const {
  const QLxEntries* const entries = m_entriesBySubject.Find(subject);
  // The smallest reference is chosen, not the first in the list, so the answer does not depend on
  // the order in which entries entered themselves. The list is not empty here, since Withdraw
  // erases a subject along with its last entry.
  return entries ? std::ranges::min(*entries) : nullptr;
}

void QLxDocManager::Enter(const QLxEntry& entry) {
  if (entry.Subject().IsNull()) return;
  QLxEntries entries = m_entriesBySubject.ValueOf(entry.Subject());
  entries.push_back(&entry);
  m_entriesBySubject.Set(entry.Subject(), std::move(entries));
}

void QLxDocManager::Withdraw(const QLxEntry& entry) {
  // The entry must still have its old subject when this is called, as the subject is the key under
  // which it is looked up.
  QLxEntries entries = m_entriesBySubject.ValueOf(entry.Subject());
  std::erase(entries, ZObRef<QLxEntry>(&entry));
  if (entries.empty()) {
    m_entriesBySubject.Erase(entry.Subject());
  } else {
    m_entriesBySubject.Set(entry.Subject(), std::move(entries));
  }
}
