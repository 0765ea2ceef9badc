#pragma once

#include <string>

#include "host/Database/ZObIDed.h"

class WNxAttribute;
class WNxNode;

/// The root of the kernel's stored objects: a word of flags, a health and a chain of attributes.
class WNxObject : public ZObIDed {
  ZOB_CLASS(WNxObject, ZObIDed);

 public:
  /// The flags that mean the same on every object. The other bits belong to the classes.
  static constexpr uint32_t kDisplayStaleFlag = 0x80;
  static constexpr uint32_t kDerivedFlag = 0x8000;

  uint32_t GetFlags() const { return m_flags; }
  /// Whether any bit of `mask` is set.
  bool IsFlagOn(uint32_t mask) const { return (m_flags & mask) != 0; }
  void SetFlag(uint32_t mask, bool on = true) { m_flags = on ? m_flags | mask : m_flags & ~mask; }
  void UnsetFlag(uint32_t mask) { SetFlag(mask, false); }

  /// A sick object failed to compute, and keeps its last good value.
  bool IsSick() const { return m_sick; }
  bool IsHealthy() const { return !m_sick; }
  void SetSick() { m_sick = true; }
  void SetHealthy() { m_sick = false; }
  /// A comatose object lies below the stop node and is not computed.
  bool IsComatose() const { return m_comatose; }
  void SetComatose(bool comatose) { m_comatose = comatose; }

  /// The code under which a selection of the object is stored; 0 for what cannot be selected.
  virtual uint32_t GetObjectType() const { return 0; }

  bool IsBrowserVisible() const;
  /// Empty when the object has none.
  std::u16string GetBrowserLabel() const;

  /// The oldest attribute, or null; `WNxAttribute::next` gives the others.
  ZObRef<WNxAttribute> GetAttributeChain() const { return AttributeAfter(nullptr); }
  /// The oldest attribute that is a `T`, or null.
  template <class T>
  ZObRef<T> FindAttribute() const {
    return ZObRef<T>::DynamicCast(FindAttribute(T::_GetMeta()));
  }
  /// Attaches a `T` made from this object and `args`, in this object's segment.
  template <class T, class... Args>
  ZObRef<T> AddAttribute(Args&&... args) {
    return ZObNew<T>(Segment(), this, std::forward<Args>(args)...);
  }
  /// Does nothing unless the attribute is on this object's chain.
  void DeleteAttribute(ZObRef<WNxAttribute> attribute);

 protected:
  WNxObject() = default;

 private:
  friend WNxAttribute;

  ZObRefBase FindAttribute(const ZObMetaType& kind) const;
  ZObRef<WNxAttribute> AttributeAfter(const WNxAttribute* attribute) const;

  ZObField<uint32_t> m_flags;
  ZObField<bool> m_sick;
  ZObField<bool> m_comatose;
  ZObVector<ZObOwnedRef<WNxAttribute>> m_attributes;
  ZOB_FIELDS(m_flags, m_sick, m_comatose, m_attributes);
};

/// Data attached to an object, which is cloned and deleted with it.
class WNxAttribute : public WNxObject {
  ZOB_CLASS(WNxAttribute, WNxObject);

 public:
  const ZObRef<WNxObject>& Owner() const { return m_owner; }
  /// Null when the owner is no node.
  ZObRef<WNxNode> OwnerNode() const;
  /// Null at the end of the chain.
  ZObRef<WNxAttribute> next() const { return m_owner ? m_owner->AttributeAfter(this) : nullptr; }

  void PostClone(const ZObVMeta& source, ZObCloneCommander& commander) override;

 protected:
  WNxAttribute() = default;
  /// Joins the end of the owner's chain. An attribute of a compute context has no owner.
  explicit WNxAttribute(ZObRef<WNxObject> owner);

  void OnDelete() override;

 private:
  ZObField<ZObRef<WNxObject>> m_owner;
  ZOB_FIELDS(m_owner);
};

/// Keeps its node when the last thing that uses it goes.
class WNxNoDeleteAttribute : public WNxAttribute {
  ZOB_CLASS(WNxNoDeleteAttribute, WNxAttribute);

 public:
  explicit WNxNoDeleteAttribute(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}
};

/// Walks the attributes of an object that are a `T`: `for (WNxAttributeIterator<T> i(owner); i.Next();)`.
template <class T>
class WNxAttributeIterator {
 public:
  explicit WNxAttributeIterator(ZObRef<WNxObject> owner) : m_owner(owner) {}

  /// False at the end, or when the current attribute has been deleted; the walk then starts over.
  bool Next() {
    ZObRef<WNxAttribute> attribute;
    if (m_current.IsNull()) {
      if (m_owner) attribute = m_owner->GetAttributeChain();
    } else if (m_current) {
      attribute = m_current->next();
    }
    while (attribute && !attribute.IsKindOf<T>()) attribute = attribute->next();
    m_current = ZObRef<T>::DynamicCast(attribute);
    return !m_current.IsNull();
  }
  /// Null before the first step and after the last.
  const ZObRef<T>& Current() const { return m_current; }

 private:
  ZObRef<WNxObject> m_owner;
  ZObRef<T> m_current;
};

template <class T>
using WNxTypedAttributeIterator = WNxAttributeIterator<T>;
