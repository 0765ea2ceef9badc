#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Database/ZObMap.h"
#include "host/Foundation/Attributes/YKxValue.h"
#include "host/Foundation/Selection/NZxPathedObject.h"

class YKxAttributeSet;
class YKxProxy;

// A client program can hang named values on anything that a pathed object can name: the object gets a proxy, the proxy
// attribute sets, and a set attributes. `ZOb::Delete` takes any of them off its owner. Names are compared exactly.

class YKxAttribute : public ZObIDed {
  ZOB_CLASS(YKxAttribute, ZObIDed);

 public:
  const std::u16string& GetName() const { return m_name; }
  const YKxValue& GetData() const { return m_data; }
  void SetData(YKxValue data) { m_data = std::move(data); }

 private:
  friend YKxAttributeSet;

  YKxAttribute() = default;
  void OnDelete() override;

  ZObField<ZObRef<YKxAttributeSet>> m_owner;
  ZObField<std::u16string> m_name;
  ZObField<YKxValue> m_data;
  ZOB_FIELDS(m_owner, m_name, m_data);
};

class YKxAttributeSet : public ZObIDed {
  ZOB_CLASS(YKxAttributeSet, ZObIDed);

 public:
  const std::u16string& GetDisplayName() const { return m_name; }
  const ZObRef<YKxProxy>& GetOwner() const { return m_owner; }

  /// In the order of adding.
  ZObRefVect<YKxAttribute> GetAttributes() const { return {m_attributes.begin(), m_attributes.end()}; }
  ZObRef<YKxAttribute> FindAttribute(std::u16string_view name) const;
  /// Null when the name is empty or taken.
  ZObRef<YKxAttribute> AddAttribute(std::u16string name, YKxValue data);

 private:
  friend YKxAttribute;
  friend YKxProxy;

  YKxAttributeSet() = default;
  void OnDelete() override;

  ZObField<ZObRef<YKxProxy>> m_owner;
  ZObField<std::u16string> m_name;
  ZObVector<ZObOwnedRef<YKxAttribute>> m_attributes;
  ZOB_FIELDS(m_owner, m_name, m_attributes);
};

/// Holds the attribute sets of one object, and is deleted with it.
class YKxProxy : public ZObIDed, private ZObObjectObserver {
  ZOB_CLASS(YKxProxy, ZObIDed);

 public:
  const NZxPathedObject& GetObject() const { return m_object; }

  ZObRefVect<YKxAttributeSet> GetAttributeSets() const { return {m_sets.begin(), m_sets.end()}; }
  ZObRef<YKxAttributeSet> FindAttributeSet(std::u16string_view name) const;
  /// Null when the name is empty or taken.
  ZObRef<YKxAttributeSet> AddAttributeSet(std::u16string name);

  void PostRestore() override { Enlist(); }

 private:
  friend class YKxAttribMgr;
  friend YKxAttributeSet;

  YKxProxy() = default;
  void Enlist();
  bool OnEvent(const ZObEvent& event) override;
  void OnDelete() override;

  ZObField<NZxPathedObject> m_object;
  ZObVector<ZObOwnedRef<YKxAttributeSet>> m_sets;
  ZOB_FIELDS(m_object, m_sets);
};

/// The attributes of one database.
class YKxAttribMgr : public ZObIDed {
  ZOB_CLASS(YKxAttribMgr, ZObIDed);

 public:
  static ZObRef<YKxAttribMgr> Create(ZObDatabase& database);
  /// Null without a database or a manager.
  static ZObRef<YKxAttribMgr> Of(const ZObDatabase* database);

  ZObRef<YKxProxy> FindProxy(const NZxPathedObject& object) const;
  /// The proxy that the object has already, or a new one; null for a null object.
  ZObRef<YKxProxy> AddProxy(const NZxPathedObject& object);
  /// The sets of this name on all objects, in the order of their proxies.
  ZObRefVect<YKxAttributeSet> FindAttributeSets(std::u16string_view name) const;

 private:
  friend YKxProxy;

  ZObVector<ZObOwnedRef<YKxProxy>> m_proxies;
  ZOB_FIELDS(m_proxies);

  /// By the hash of the object. The proxies enter themselves again after opening.
  ZObHashMap<uint64_t, ZObRefVect<YKxProxy>> m_index;
};

inline constexpr HBxGUID HBxGuidForOZxAttribHost = HBxGUID::FromName("OZxAttribHost");

/// The service of a database that can hold attributes.
class OZxAttribHost : public ZObInterface<OZxInterfaceFor<HBxGuidForOZxAttribHost>> {
 public:
  ZObRef<YKxAttribMgr> GetAttributeManager() const { return YKxAttribMgr::Of(&Database()); }
};
