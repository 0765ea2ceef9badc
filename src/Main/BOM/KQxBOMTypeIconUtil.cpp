#include "src/Main/BOM/KQxBOMTypeIconUtil.h"

#include "host/Database/ZObInterface.h"
#include "host/Framework/OZxPropertyUtil.h"
#include "host/Kernel/Representations/JWxItemDescriptor.h"
#include "host/Kernel/Representations/PJDxRep.h"

using BOMTypeIcon = OZxLocalBOMUtil::BOMTypeIcon;

// TODO(ZPxDocSubType::GetCLSID): a component whose document is of one of the five sub-types of part and assembly
// documents shows that sub-type's picture, 5 to 9, before those of its state.
// TODO(KQxBrowserUtil::GetPartIconType): a part whose loaded document gives icon type 1 shows picture 11.
BOMTypeIcon KQxBOMTypeIconUtil::DetermineTypeIcon(const JWxItemDescriptor* item) {
  if (!item) return OZxLocalBOMUtil::kPartIcon;
  if (item->IsRolled()) return OZxLocalBOMUtil::kRolledIcon;
  const JWxItemState::EType state = item->GetState().Type();
  if (state == JWxItemState::kVirtual) return OZxLocalBOMUtil::kVirtualIcon;
  const auto components = item->GetComponents(true);
  if (!components.empty() && KQxStandardPartUtil::IsStandardLbPart(components.front().GetRep().Get()))
    return OZxLocalBOMUtil::kStandardPartIcon;
  return state == JWxItemState::kAssembly ? OZxLocalBOMUtil::kAssemblyIcon : OZxLocalBOMUtil::kPartIcon;
}

bool KQxStandardPartUtil::IsStandardLbPart(const PJDxRep* rep) {
  if (!rep || rep->DocumentType() != OZxDocument::kPart) return false;
  OZxPropertyUtil* const properties = GetStaticInterface<OZxPropertyUtil>();
  return properties && properties->IsLibraryPart(rep, rep->GetNZxPropertyManager());
}
