#include "src/Scene/Selections/Interfaces/KQxInterfaceResultSelectUtil.h"

#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Framework/OZxAssemblyUtil.h"

namespace {

const OZxAssemblyUtil* Service() { return GetStaticInterface<OZxAssemblyUtil>(); }

}  // namespace

SmartPtr<ZPxSelection> KQxInterfaceResultSelectUtil::CreateSelection(const ZObRefBase& result) {
  return Service() ? Service()->CreateSelection(result) : nullptr;
}

bool KQxInterfaceResultSelectUtil::IsInterfaceResultSel(const ZPxSelection& selection) {
  return Service() && Service()->IsInterfaceResultSel(selection);
}

bool KQxInterfaceResultSelectUtil::CanEditInterfaceResult(const ZPxSelection& selection) {
  return Service() && Service()->CanEditInterfaceResult(selection);
}

bool KQxInterfaceResultSelectUtil::CanSuppressInterfaceResult(const ZPxSelection& selection) {
  return Service() && Service()->CanSuppressInterfaceResult(selection);
}

ZObRefBase KQxInterfaceResultSelectUtil::GetInterfaceResult(const ZPxSelection& selection) {
  return Service() ? Service()->GetInterfaceResult(selection) : ZObRefBase();
}
