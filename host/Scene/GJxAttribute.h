#pragma once

#include "host/Database/ZObIDed.h"
#include "host/Scene/GJxMemberList.h"
#include "host/Scene/GJxScenePath.h"

/// Of two attributes of one kind that reach a node, that with the higher priority wins.
using GJxAttributePriority = int32_t;

/// Says something about the scene node on whose stack it lies, and about all that is below that node.
class GJxAttribute : public ZObCountedObj {
  ZOB_CLASS(GJxAttribute, ZObCountedObj);

 public:
  GJxAttributePriority GetPriority() const { return m_priority; }
  void SetPriority(GJxAttributePriority priority) { m_priority = priority; }
  /// A document-specific attribute counts only while its own document is the top one of the scene.
  bool IsDocSpecific() const { return m_docSpecific; }
  void SetDocSpecific(bool specific) { m_docSpecific = specific; }
  /// Keeps the attribute out of files, as a transient class or segment does.
  void SetTransient(bool transient = true) { m_markedTransient = transient; }
  virtual bool IsSaved() const { return !m_markedTransient && !IsTransient(); }

  /// How many nodes of `path` lead to what the attribute is aimed at, when it lies on the stack of `path[holder]`; 0
  /// when it does not reach the last node of the path.
  virtual size_t TargetDepth(const GJxScenePath& path, size_t holder) const;

 protected:
  explicit GJxAttribute(GJxAttributePriority priority = 0) : m_priority(priority) {}

 private:
  ZObField<GJxAttributePriority> m_priority;
  ZObField<bool> m_docSpecific;
  ZObField<bool> m_markedTransient;
  ZOB_FIELDS(m_priority, m_docSpecific);
};

/// An attribute that can be aimed at one occurrence below its holder, and can spare others. Its paths may start with
/// the holder or with a child of it.
class GJxOccSpecAttribute : public GJxAttribute {
  ZOB_CLASS(GJxOccSpecAttribute, GJxAttribute);

 public:
  /// Empty when the attribute is aimed at its holder.
  const GJxScenePath& GetOccurrencePath() const { return m_path; }
  void SetPendingPath(GJxScenePath path) { m_path = std::move(path); }

  const std::vector<GJxScenePath>& GetExceptionPaths() const { return m_exceptions; }
  void AddExceptionPath(GJxScenePath path) { m_exceptions.push_back(std::move(path)); }
  void SetExceptionPaths(std::vector<GJxScenePath> paths) { m_exceptions = std::move(paths); }

  bool IsSaved() const override;
  size_t TargetDepth(const GJxScenePath& path, size_t holder) const override;

 protected:
  using GJxAttribute::GJxAttribute;

 private:
  ZObField<GJxScenePath> m_path;
  ZObVector<GJxScenePath> m_exceptions;
  ZOB_FIELDS(m_path, m_exceptions);
};

/// The attributes of a scene node, in the order of their pushing. Several nodes may share one.
class GJxAttributeStack : public ZObCountedObj {
  ZOB_CLASS(GJxAttributeStack, ZObCountedObj);

 public:
  using Attributes = std::vector<SmartPtr<GJxAttribute>>;

  const Attributes& GetAttributes() const { return m_attributes.Get(); }
  bool IsEmpty() const { return GetAttributes().empty(); }
  bool HasSavedAttributes() const;

  void Push(SmartPtr<GJxAttribute> attribute);
  bool Remove(const SmartPtr<GJxAttribute>& attribute) { return m_attributes.Remove(attribute); }
  /// Removes the attributes of class `T`, or of one derived from it, that pass `test`; true when there were any.
  template <class T>
  bool RemoveIf(auto&& test) {
    bool removed = false;
    for (const SmartPtr<T>& attribute : FindAll<T>()) removed |= test(*attribute) && Remove(attribute);
    return removed;
  }
  template <class T>
  bool RemoveAll() {
    return RemoveIf<T>([](const T&) { return true; });
  }

  /// The first attribute of class `T` or of one derived from it, or null.
  template <class T>
  SmartPtr<T> Find() const {
    for (const auto& attribute : GetAttributes()) {
      if (T* const found = ZObDynamicCast<T>(attribute.Get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<SmartPtr<T>> FindAll() const {
    std::vector<SmartPtr<T>> all;
    for (const auto& attribute : GetAttributes()) {
      if (T* const found = ZObDynamicCast<T>(attribute.Get())) all.emplace_back(found);
    }
    return all;
  }
  /// The first attribute of exactly class `T`, or null.
  template <class T>
  SmartPtr<T> FindByType() const {
    for (const auto& attribute : GetAttributes()) {
      if (attribute->GetMeta() == T::_GetMeta()) return static_cast<T*>(attribute.Get());
    }
    return nullptr;
  }

 private:
  void Save(ZObStream& stream) const;
  void Load(ZObStream& stream);

  GJxMemberList<SmartPtr<GJxAttribute>> m_attributes;
};

/// An attribute that won on a path, and how many nodes of the path lead to what it is aimed at.
struct GJxResolvedAttribute {
  const GJxAttribute* attribute = nullptr;
  size_t depth = 0;
};

/// The attribute of a kind that governs the last node of `path`, among those on the stacks along it: that with the
/// highest priority; then that aimed deepest; then that held nearest to the root; then that pushed last. Those aimed
/// at fewer than `minDepth` nodes do not count.
GJxResolvedAttribute GJxResolveAttribute(const GJxScenePath& path, const ZObMetaType& kind, size_t minDepth = 1);

/// The `T` that governs the last node of `path`, or null.
template <class T>
const T* GJxResolve(const GJxScenePath& path) {
  return static_cast<const T*>(GJxResolveAttribute(path, T::_GetMeta()).attribute);
}
/// The same among those aimed at the last node itself: for attributes that are not inherited.
template <class T>
const T* GJxResolveAtTop(const GJxScenePath& path) {
  return static_cast<const T*>(GJxResolveAttribute(path, T::_GetMeta(), path.Size()).attribute);
}
