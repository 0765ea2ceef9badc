#pragma once

#include "host/Foundation/Selection/HBxSelection.h"
#include "host/Geometry/OgmPoint3d.h"
#include "host/Utility/HBxResult.h"

class ZPxChangeRequest;
class ZPxStyle;

/// Opens the declaration of a selection class, and gives it its type identifier, its kind test and, when a message
/// follows, its type name. What comes after it is private.
///
///     class KQxGadgetSelection : public GJxSelection {
///       ZPX_SELECTION(GJxSelection, 999, kGadgetTypeName);
#define ZPX_SELECTION(Base, id, ...)                                                                 \
 public:                                                                                             \
  static constexpr uint32_t SelectionTypeID() { return id; }                                         \
  uint32_t GetSelectionType() const override { return id; }                                          \
  bool IsKindOf(uint32_t type) const override { return type == id || Base::IsKindOf(type); }         \
  __VA_OPT__(std::u16string GetTypeName() const override { return GetTypeNameString(__VA_ARGS__); }) \
 private:                                                                                            \
  using SelectionBase = Base

/// A selection that commands can compare, test for its kind, and ask for the requests that change what it stands for.
class ZPxSelection : public HBxSelection {
 public:
  static constexpr uint32_t SelectionTypeID() { return 1; }
  template <class T>
  static constexpr uint32_t getSelectionID() {
    return T::SelectionTypeID();
  }
  virtual uint32_t GetSelectionType() const { return SelectionTypeID(); }
  /// True for the identifier of the selection's class and for those of its bases.
  virtual bool IsKindOf(uint32_t type) const { return type == SelectionTypeID(); }
  /// What the user is told this is.
  virtual std::u16string GetTypeName() const;
  static std::u16string GetTypeNameString(HBxResTypeBase name) { return name.Text(); }

  /// Whether both stand for the same thing. By default a selection equals only itself.
  virtual bool IsEqual(const ZPxSelection& other) const { return this == &other; }
  bool operator==(const ZPxSelection& other) const { return IsEqual(other); }
  /// Whether this stands for a part of what `other` stands for.
  virtual bool IsComponentOf(const ZPxSelection& /*other*/) const { return false; }
  /// Equal for equal selections; 0 says nothing.
  virtual uint32_t HashKey() const { return 0; }
  virtual bool AllowSorterToDistinguishEqualSelections() const { return false; }

  /// Each of these hands out the request that makes the change, for the caller to run. By default they refuse.
  virtual HBxResult Delete(SmartPtr<ZPxChangeRequest>& request) const;
  virtual HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const;
  virtual HBxResult SetStyle(const ZObRef<ZPxStyle>& style, SmartPtr<ZPxChangeRequest>& request) const;
  virtual HBxResult SetLayer(const ZObRef<ZPxStyle>& layer, SmartPtr<ZPxChangeRequest>& request) const;

  virtual bool CanDelete() const { return false; }
  virtual bool CanRename() const { return false; }
  virtual bool CanActivateViaBrowser() const { return false; }
  virtual HBxResult GetStyle(ZObRef<ZPxStyle>& style) const;
  virtual HBxResult GetLayer(ZObRef<ZPxStyle>& layer) const;

  virtual bool IsHealthy() const { return true; }
  /// The object whose health `IsHealthy` reports, or null.
  virtual ZObVMeta* GetPatient() const { return nullptr; }

  /// Where the pick met the thing, in model space.
  virtual const OgmPoint3d& ClosestPoint() const { return m_closestPoint; }
  virtual void SetClosestPoint(const OgmPoint3d& point) { m_closestPoint = point; }

  /// False while the selection is only under the cursor.
  bool GetIsSelected() const { return m_selected; }
  void SetIsSelected(bool selected) { m_selected = selected; }

 protected:
  explicit ZPxSelection(const OgmPoint3d& pickPoint = {}) : m_closestPoint(pickPoint) {}

 private:
  OgmPoint3d m_closestPoint;
  bool m_selected = false;
};

/// The selection as a `T`; null when it is null or its kind test refuses.
template <class T>
const T* SelectionCast(const ZPxSelection* selection) {
  return selection && selection->IsKindOf(T::SelectionTypeID()) ? dynamic_cast<const T*>(selection) : nullptr;
}
template <class T>
T* SelectionCast(ZPxSelection* selection) {
  return const_cast<T*>(SelectionCast<T>(static_cast<const ZPxSelection*>(selection)));
}
template <class T>
T* SelectionCast(HBxSelection* selection) {
  return SelectionCast<T>(dynamic_cast<ZPxSelection*>(selection));
}
/// The result lives only as long as some holder of the selection.
template <class T, class Selection>
auto* SelectionCast(const SmartPtr<Selection>& selection) {
  return SelectionCast<T>(selection.Get());
}
template <class T>
auto* GJxSelectionCast(const auto& selection) {
  return SelectionCast<T>(selection);
}
