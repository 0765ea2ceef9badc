#include "src/Main/BOM/KQxBOMTypeIconUtil.h"

#include "host/Database/ZObInterface.h"
#include "host/Framework/Documents/ZPxDocSubType.h"
#include "host/Framework/OZxPropertyUtil.h"
#include "host/Kernel/Representations/JWxItemDescriptor.h"
#include "host/Kernel/Representations/PJDxRep.h"

using BOMTypeIcon = OZxLocalBOMUtil::BOMTypeIcon;

namespace {

/// The sub-types of part and assembly documents that have a picture of their own, in the order of the pictures.
constexpr HBxGUID kSubTypesWithIcons[] = {
    HBxGUID("{28EC8354-9024-440F-A8A2-0E0E55D635B0}"), HBxGUID("{9C464203-9BAE-11D3-8BAD-0060B0CE6BB4}"),
    HBxGUID("{FAD5BB11-47DB-38F6-C1AE-7C874E873A4B}"), HBxGUID("{FB2F20B5-4AF9-054F-4BFD-9991C737D73C}"),
    HBxGUID("{CD5FCC53-416F-FC95-4305-CCBF62397A93}"),
};

HBxGUID SubTypeOf(const PJDxRep* rep) {
  const auto subType = rep ? ZPxDocSubType::Of(*rep) : nullptr;
  return subType ? subType->GetCLSID() : HBxGUID();
}

}  // namespace

// TODO(KQxBrowserUtil::GetPartIconType): a part whose loaded document gives icon type 1 shows picture 11.
BOMTypeIcon KQxBOMTypeIconUtil::DetermineTypeIcon(const JWxItemDescriptor* item) {
  if (!item) return OZxLocalBOMUtil::kPartIcon;
  if (item->IsRolled()) return OZxLocalBOMUtil::kRolledIcon;
  const JWxItemState::EType state = item->GetState().Type();
  if (state == JWxItemState::kVirtual) return OZxLocalBOMUtil::kVirtualIcon;
  const auto components = item->GetComponents(true);
  const PJDxRep* const rep = components.empty() ? nullptr : components.front().GetRep().Get();
  if (KQxStandardPartUtil::IsStandardLbPart(rep)) return OZxLocalBOMUtil::kStandardPartIcon;
  const auto subType = std::ranges::find(kSubTypesWithIcons, SubTypeOf(rep));
  if (subType != std::end(kSubTypesWithIcons))
    return BOMTypeIcon(OZxLocalBOMUtil::kFirstSubTypeIcon + (subType - std::begin(kSubTypesWithIcons)));
  return state == JWxItemState::kAssembly ? OZxLocalBOMUtil::kAssemblyIcon : OZxLocalBOMUtil::kPartIcon;
}

bool KQxStandardPartUtil::IsStandardLbPart(const PJDxRep* rep) {
  if (!rep || rep->DocumentType() != OZxDocument::kPart) return false;
  OZxPropertyUtil* const properties = GetStaticInterface<OZxPropertyUtil>();
  return properties && properties->IsLibraryPart(rep, rep->GetNZxPropertyManager());
}
