/*
 * Keeps one shared list of extra display attributes per state class and pushes a class's entry
 * onto a display item on request. Additions are accepted at any time, but they are handed out only
 * while the active flag is set, which the constructor does and the destructor undoes, emptying the
 * list as well.
 */
#include "src/Scene/Dimensions/XLxStateStyleImporter.h"

#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

namespace {

/// In the order the classes were first given; a class is found by its identity, since one class may have several
/// meta type objects.
std::vector<std::pair<const ZObMetaType*, XLxStateStyleImporter::Attributes>>& Overrides() {
  static std::vector<std::pair<const ZObMetaType*, XLxStateStyleImporter::Attributes>> overrides;
  return overrides;
}

// The pointer leads into the vector: adding a new class may move the entries and clearing destroys
// them, so neither it nor a result of Find may be kept across such calls.
XLxStateStyleImporter::Attributes* Entry(const ZObMetaType& type) {
  for (auto& [entryType, attributes] : Overrides()) {
    if (entryType->GetID() == type.GetID()) return &attributes;
  }
  return nullptr;
}

}  // namespace

XLxStateStyleImporter::XLxStateStyleImporter() { c_active = true; }

XLxStateStyleImporter::~XLxStateStyleImporter() {
  ClearAttributes();
  c_active = false;
}

void XLxStateStyleImporter::AddAttribute(const ZObMetaType* type, SmartPtr<GJxPrimitiveAttr> attribute) {
  if (!type || !attribute) return;
  if (Attributes* const attributes = Entry(*type)) return attributes->push_back(std::move(attribute));
  // The first meta type object given stands for the class from here on and is read by later
  // lookups, so it must outlive the entry.
  Overrides().emplace_back(type, Attributes{std::move(attribute)});
}

void XLxStateStyleImporter::RemoveAttribute(const ZObMetaType* type, const SmartPtr<GJxPrimitiveAttr>& attribute) {
  if (!type || !attribute) return;
  Attributes* const attributes = Entry(*type);
  if (!attributes) return;
  if (const auto found = std::ranges::find(*attributes, attribute); found != attributes->end()) attributes->erase(found);
}

void XLxStateStyleImporter::ClearAttributes() { Overrides().clear(); }

const XLxStateStyleImporter::Attributes* XLxStateStyleImporter::Find(const ZObMetaType& type) { return Entry(type); }

void XLxStateStyleImporter::PushOverrides(const ZObMetaType& stateType, GJxDisplayListItem& item) {
  if (!c_active) return;
  if (const Attributes* const attributes = Find(stateType)) {
    for (const auto& attribute : *attributes) item.PushAttribute(attribute);
  }
}
