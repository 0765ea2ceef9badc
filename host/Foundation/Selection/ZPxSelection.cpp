#include "host/Foundation/Selection/ZPxSelection.h"

#include "host/Foundation/Selection/ZPxSelectionMessages.h"

namespace {

HBxResult Refuse(const ZPxSelection& selection) {
  return HBxError(kSelectionRefusesOperation, selection.GetTypeName());
}

}  // namespace

std::u16string ZPxSelection::GetTypeName() const { return GetTypeNameString(kSelectionTypeName); }

HBxResult ZPxSelection::Delete(SmartPtr<ZPxChangeRequest>&) const { return Refuse(*this); }
HBxResult ZPxSelection::Rename(const std::u16string&, SmartPtr<ZPxChangeRequest>&) const { return Refuse(*this); }
HBxResult ZPxSelection::SetStyle(const ZObRef<ZPxStyle>&, SmartPtr<ZPxChangeRequest>&) const { return Refuse(*this); }
HBxResult ZPxSelection::SetLayer(const ZObRef<ZPxStyle>&, SmartPtr<ZPxChangeRequest>&) const { return Refuse(*this); }

// These two are questions, whose callers go on without an answer: there is nothing to tell the user.
HBxResult ZPxSelection::GetStyle(ZObRef<ZPxStyle>&) const { return HBxResult(kSelectionRefusesOperation); }
HBxResult ZPxSelection::GetLayer(ZObRef<ZPxStyle>&) const { return HBxResult(kSelectionRefusesOperation); }
