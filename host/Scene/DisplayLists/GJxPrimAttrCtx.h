#pragma once

#include <array>

#include "host/Database/ZObIDed.h"

class GJxDisplayListItem;
class GJxPrimAttrCtx;
class HWxDrawTarget;

namespace GJxPrimitiveAttrType {
/// Only one attribute of a type is in force at a time.
enum EPrimitiveAttrType : int32_t {
  kColorMaterial = 2,
  kDepthPriority = 3,
  kFaceCulling = 4,
  kLineStyle = 5,
  kMarkerStyle = 6,
  kSelectable = 8,
  kTexture = 9,
  kNonScalable = 10,
  kDepthRange = 11,
  kVisibility = 12,
  kTextStyleManager = 15,
  kBillboard = 17,
  kMultiPass = 18,
  kTransparencyOverride = 20,
  kEnableDepthModify = 21,
  kWorkplaneLabel = 28,
  kTypeCount
};
}  // namespace GJxPrimitiveAttrType

/// Says how a display item, and all inside it, is drawn. Of two of one type the higher priority wins, then the later.
/// Like display lists, primitive attributes are neither saved nor undone.
class GJxPrimitiveAttr : public CountedObj {
 public:
  using EType = GJxPrimitiveAttrType::EPrimitiveAttrType;

  /// What an item has by itself, what overrides that, and what a highlight puts on top.
  static constexpr int32_t kDefaultPriority = 1;
  static constexpr int32_t kOverridePriority = 2;
  static constexpr int32_t kHighlightPriority = 3;

  EType Type() const { return m_type; }
  int32_t GetPriority() const { return m_priority; }
  void SetPriority(int32_t priority) { m_priority = priority; }

  /// Saves the state of the target and, if the attribute wins, changes it. See also `GJxPrimAttrScope`.
  void Apply(HWxDrawTarget& target, GJxPrimAttrCtx& context) const;
  void UnApply(HWxDrawTarget& target, GJxPrimAttrCtx& context) const;

 protected:
  GJxPrimitiveAttr(EType type, int32_t priority) : m_type(type), m_priority(priority) {}

  virtual void SetState(HWxDrawTarget&) const {}

 private:
  EType m_type;
  int32_t m_priority;
};

/// The base of the attribute classes of one type.
template <GJxPrimitiveAttr::EType kOfType>
class GJxPrimAttrOf : public GJxPrimitiveAttr {
 public:
  static constexpr EType kType = kOfType;

 protected:
  explicit GJxPrimAttrOf(int32_t priority) : GJxPrimitiveAttr(kType, priority) {}
};

/// The primitive attributes in force while something is drawn. It does not hold them.
class GJxPrimAttrCtx {
 public:
  /// True when the attribute is the one of its type that is in force from now on.
  bool Push(const GJxPrimitiveAttr& attribute);
  /// Takes back the last `Push`.
  void Pop();

  const GJxPrimitiveAttr* Current(GJxPrimitiveAttr::EType type) const { return m_current[type]; }
  /// Null unless the attribute in force of the type of `T` is a `T`.
  template <class T>
  const T* Current() const {
    return dynamic_cast<const T*>(Current(T::kType));
  }
  /// The innermost item that is being drawn, or null.
  const GJxDisplayListItem* CurrentItem() const { return m_item; }

 private:
  friend class GJxDisplayListItem;

  std::array<const GJxPrimitiveAttr*, GJxPrimitiveAttrType::kTypeCount> m_current{};
  std::vector<std::pair<GJxPrimitiveAttr::EType, const GJxPrimitiveAttr*>> m_displaced;
  const GJxDisplayListItem* m_item = nullptr;
};

/// The primitive attributes of an item, in the order of their pushing. Several items may share one.
class GJxPrimAttrStack : public CountedObj {
 public:
  using Attributes = std::vector<SmartPtr<GJxPrimitiveAttr>>;

  const Attributes& GetAttrs() const { return m_attributes; }
  void Push(SmartPtr<GJxPrimitiveAttr> attribute);
  /// Makes an attribute and pushes it.
  template <class T, class... Args>
  T& PushNew(Args&&... args) {
    T* const attribute = new T(std::forward<Args>(args)...);
    Push(attribute);
    return *attribute;
  }
  void Mark() { m_marks.push_back(m_attributes.size()); }
  /// Removes what was pushed since the last mark, and that mark; without a mark, the last attribute.
  void Pop();

  /// The last of a type, or null.
  GJxPrimitiveAttr* Find(GJxPrimitiveAttr::EType type) const;
  /// The last of the type of `T`, if that is a `T`.
  template <class T>
  T* Find() const {
    return dynamic_cast<T*>(Find(T::kType));
  }
  /// False when there was none.
  bool Remove(const GJxPrimitiveAttr* attribute);
  bool Remove(GJxPrimitiveAttr::EType type) { return Remove(Find(type)); }

  /// The stack must stay as it is in between.
  void Apply(HWxDrawTarget& target, GJxPrimAttrCtx& context) const;
  void UnApply(HWxDrawTarget& target, GJxPrimAttrCtx& context) const;

 private:
  Attributes m_attributes;
  std::vector<size_t> m_marks;
};

/// Applies an attribute, or a stack of them, until the end of the scope.
template <class Attributes>
class [[nodiscard]] GJxPrimAttrScope {
 public:
  GJxPrimAttrScope(const Attributes& attributes, HWxDrawTarget& target, GJxPrimAttrCtx& context)
      : m_attributes(attributes), m_target(target), m_context(context) {
    attributes.Apply(target, context);
  }
  GJxPrimAttrScope(const Attributes&&, HWxDrawTarget&, GJxPrimAttrCtx&) = delete;
  GJxPrimAttrScope(const GJxPrimAttrScope&) = delete;
  ~GJxPrimAttrScope() { m_attributes.UnApply(m_target, m_context); }

 private:
  const Attributes& m_attributes;
  HWxDrawTarget& m_target;
  GJxPrimAttrCtx& m_context;
};
