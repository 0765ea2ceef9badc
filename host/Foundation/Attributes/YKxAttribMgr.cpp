/*
 * Keeps named values on objects in a tree: the manager owns proxies, a proxy owns attribute sets
 * and a set owns attributes. Callers go down it with the Find and Add methods, and OnDelete takes
 * a deleted member off the list above it. Beside the stored list of proxies, the manager has an
 * index by object hash, which Enlist fills for new proxies and again for restored ones.
 */
#include "host/Foundation/Attributes/YKxAttribMgr.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"

ZOB_DEFINE(YKxAttribute);
ZOB_DEFINE(YKxAttributeSet);
ZOB_DEFINE(YKxProxy);
ZOB_DEFINE(YKxAttribMgr);

namespace {

uint64_t HashOf(const NZxPathedObject& object) { return object.IsNull() ? 0 : object.Object()->Hash(); }

}  // namespace

void YKxAttribute::OnDelete() {
  if (m_owner) m_owner->m_attributes.Remove(ZObRefBase(this));
}

ZObRef<YKxAttribute> YKxAttributeSet::FindAttribute(std::u16string_view name) const {
  for (const auto& attribute : m_attributes) {
    if (attribute->GetName() == name) return attribute;
  }
  return {};
}

ZObRef<YKxAttribute> YKxAttributeSet::AddAttribute(std::u16string name, YKxValue data) {
  // A taken name gives null and leaves the old value; to change that, find the attribute and call
  // SetData.
  if (name.empty() || FindAttribute(name)) return {};
  const ZObRef<YKxAttribute> attribute = new (Segment()) YKxAttribute;
  attribute->m_owner = this;
  attribute->m_name = std::move(name);
  attribute->m_data = std::move(data);
  m_attributes.push_back(attribute);
  return attribute;
}

void YKxAttributeSet::OnDelete() {
  if (m_owner) m_owner->m_sets.Remove(ZObRefBase(this));
}

ZObRef<YKxAttributeSet> YKxProxy::FindAttributeSet(std::u16string_view name) const {
  for (const auto& set : m_sets) {
    if (set->GetDisplayName() == name) return set;
  }
  return {};
}

ZObRef<YKxAttributeSet> YKxProxy::AddAttributeSet(std::u16string name) {
  if (name.empty() || FindAttributeSet(name)) return {};
  const ZObRef<YKxAttributeSet> set = new (Segment()) YKxAttributeSet;
  set->m_owner = this;
  set->m_name = std::move(name);
  m_sets.push_back(set);
  return set;
}

// Needs m_object to be set, since both the index key and the object to observe come from it.
void YKxProxy::Enlist() {
  const auto manager = YKxAttribMgr::Of(ZOb::DatabaseOf(this));
  if (!manager) return;
  // Different objects may share a hash, so an entry is a list, and FindProxy still compares the
  // objects themselves.
  auto proxies = manager->m_index.ValueOf(HashOf(m_object));
  proxies.push_back(this);
  manager->m_index.Set(HashOf(m_object), std::move(proxies));
  // Deletion is told to every observer, whatever it asked for.
  NotifyOnEventTo(m_object->Referent(), ZObEventSet(), *this);
}

bool YKxProxy::OnEvent(const ZObEvent&) {
  // Enlist asks for no kind of event, so one that arrives means that the object is being deleted.
  ZOb::Delete(this);
  return true;
}

void YKxProxy::OnDelete() {
  const auto manager = YKxAttribMgr::Of(ZOb::DatabaseOf(this));
  if (!manager) return;
  manager->m_proxies.Remove(ZObRefBase(this));
  // The hash must still be the one that Enlist used, or the index would keep the deleted proxy.
  auto proxies = manager->m_index.ValueOf(HashOf(m_object));
  std::erase(proxies, ZObRef<YKxProxy>(this));
  manager->m_index.Set(HashOf(m_object), std::move(proxies));
}

ZObRef<YKxAttribMgr> YKxAttribMgr::Create(ZObDatabase& database) {
  const auto manager = ZObNew<YKxAttribMgr>(database.Segment(u"AttributeSegment"));
  database.SetRoot(manager);
  return manager;
}

ZObRef<YKxAttribMgr> YKxAttribMgr::Of(const ZObDatabase* database) {
  return database ? database->Root<YKxAttribMgr>() : nullptr;
}

ZObRef<YKxProxy> YKxAttribMgr::FindProxy(const NZxPathedObject& object) const {
  for (const auto& proxy : m_index.ValueOf(HashOf(object))) {
    if (proxy->GetObject() == object) return proxy;
  }
  return {};
}

ZObRef<YKxProxy> YKxAttribMgr::AddProxy(const NZxPathedObject& object) {
  if (object.IsNull()) return {};
  if (const auto known = FindProxy(object)) return known;
  const ZObRef<YKxProxy> proxy = new (Segment()) YKxProxy;
  proxy->m_object = object;
  proxy->Enlist();
  m_proxies.push_back(proxy);
  return proxy;
}

ZObRefVect<YKxAttributeSet> YKxAttribMgr::FindAttributeSets(std::u16string_view name) const {
  ZObRefVect<YKxAttributeSet> sets;
  // Goes through m_proxies and not the index, because the result follows the order of that list.
  for (const auto& proxy : m_proxies) {
    if (const auto set = proxy->FindAttributeSet(name)) sets.push_back(set);
  }
  return sets;
}
