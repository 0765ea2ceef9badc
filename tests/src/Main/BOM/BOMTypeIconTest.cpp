#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Kernel/Representations/JWxItemDescriptor.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "src/Main/BOM/KQxBOMTypeIconUtil.h"
#include "tests/Support/TestAssembly.h"

namespace {

using Icon = OZxLocalBOMUtil::BOMTypeIcon;

TEST(BOMTypeIcon, ByRollingStateAndLibrary) {
  TestPart plain;
  TestPart bolt;
  TestAssembly assembly;
  // An unaltered part of the library of standard parts.
  bolt->GetNZxPropertyManager()->AddPropertySet(HBxGUID::Random(), u"Librium")->Put(3, u"0");
  const JWxComponent part(plain->GetPJDxRep()), standard(bolt->GetPJDxRep()), sub(assembly->GetPJDxRep());

  const struct {
    JWxItemDescriptor item;
    Icon icon;
  } table[] = {
      {JWxItemDescriptor({part}), OZxLocalBOMUtil::kPartIcon},
      {JWxItemDescriptor({part}, JWxItemState(JWxItemState::kPart)), OZxLocalBOMUtil::kPartIcon},
      {JWxItemDescriptor({sub}, JWxItemState(JWxItemState::kAssembly)), OZxLocalBOMUtil::kAssemblyIcon},
      {JWxItemDescriptor({}, JWxItemState(JWxItemState::kVirtual)), OZxLocalBOMUtil::kVirtualIcon},
      {JWxItemDescriptor({standard}, JWxItemState(JWxItemState::kVirtual), true), OZxLocalBOMUtil::kRolledIcon},
      {JWxItemDescriptor({standard}, JWxItemState(JWxItemState::kPart)), OZxLocalBOMUtil::kStandardPartIcon},
      // The first component of all levels decides, even below an assembly.
      {JWxItemDescriptor({}, JWxItemState(JWxItemState::kAssembly), false, {JWxItemDescriptor({standard})}),
       OZxLocalBOMUtil::kStandardPartIcon},
      {JWxItemDescriptor({part, standard}, JWxItemState(JWxItemState::kAssembly)), OZxLocalBOMUtil::kAssemblyIcon},
      {JWxItemDescriptor({JWxComponent({})}), OZxLocalBOMUtil::kPartIcon},
  };
  for (size_t row = 0; row < std::size(table); ++row) {
    EXPECT_EQ(KQxBOMTypeIconUtil::DetermineTypeIcon(&table[row].item), table[row].icon) << row;
  }
  EXPECT_EQ(KQxBOMTypeIconUtil::DetermineTypeIcon(nullptr), OZxLocalBOMUtil::kPartIcon);
  EXPECT_FALSE(KQxStandardPartUtil::IsStandardLbPart(nullptr));
  EXPECT_FALSE(KQxStandardPartUtil::IsStandardLbPart(assembly->GetPJDxRep().Get()));
}

}  // namespace
