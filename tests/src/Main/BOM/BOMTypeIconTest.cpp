/*
 * Checks which icon a row of a bill of materials shows, and how a document keeps its sub-type. The
 * icon is chosen in steps: the rolled state first, then virtual, then a standard part, then the
 * sub-type of the first component's document, and last the item's own state. Tables pair item
 * descriptors with the icons expected of them. The last test follows a sub-type through model
 * states, transactions, undo and reopening.
 */
#include "host/Database/ZObTxnMgr.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Framework/Documents/ZPxDocSubType.h"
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

  // The row with the third argument set is also virtual and holds a standard part, so it shows
  // that rolled wins over both. In the row with part before standard only the first component
  // counts, and the assembly icon stays. A component without a representation falls back to the
  // state's icon.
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
  // No item at all is answered with the part icon.
  EXPECT_EQ(KQxBOMTypeIconUtil::DetermineTypeIcon(nullptr), OZxLocalBOMUtil::kPartIcon);
  EXPECT_FALSE(KQxStandardPartUtil::IsStandardLbPart(nullptr));
  EXPECT_FALSE(KQxStandardPartUtil::IsStandardLbPart(assembly->GetPJDxRep().Get()));
}

TEST(BOMTypeIcon, BySubTypeOfTheFirstComponentsDocument) {
  // The order matters: the test expects the icons of these sub-types at consecutive values from 5,
  // so index 2 stands for icon 7. Moving an entry here breaks that match.
  constexpr HBxGUID kSubTypes[] = {
      HBxGUID("{28EC8354-9024-440F-A8A2-0E0E55D635B0}"), HBxGUID("{9C464203-9BAE-11D3-8BAD-0060B0CE6BB4}"),
      HBxGUID("{FAD5BB11-47DB-38F6-C1AE-7C874E873A4B}"), HBxGUID("{FB2F20B5-4AF9-054F-4BFD-9991C737D73C}"),
      HBxGUID("{CD5FCC53-416F-FC95-4305-CCBF62397A93}"),
  };
  for (uint32_t index = 0; index < std::size(kSubTypes); ++index) {
    TestAssembly assembly;
    ZPxDocSubType::Set(*assembly.Doc(), kSubTypes[index]);
    // The assembly state would give the assembly icon, so another one proves that the sub-type was
    // read.
    const JWxItemDescriptor item({JWxComponent(assembly->GetPJDxRep())}, JWxItemState(JWxItemState::kAssembly));
    EXPECT_EQ(KQxBOMTypeIconUtil::DetermineTypeIcon(&item), Icon(5 + index)) << index;
  }
  TestPart bolt, other, plain;
  bolt->GetNZxPropertyManager()->AddPropertySet(HBxGUID::Random(), u"Librium")->Put(3, u"0");
  // The bolt is now both a standard part and of a sub-type with an icon, so its row in the table
  // shows which of the two wins.
  ZPxDocSubType::Set(*bolt.Doc(), kSubTypes[0]);
  // This id is not among the five above and has no icon to give.
  ZPxDocSubType::Set(*other.Doc(), HBxGUID("{E60F81E1-49B3-11D0-93C3-7E0706000000}"));
  ZPxDocSubType::Set(*plain.Doc(), kSubTypes[1]);
  const struct {
    JWxItemDescriptor item;
    Icon icon;
  } table[] = {
      // A standard part is that before it is of its sub-type; the rolling and the virtual state come first still.
      {JWxItemDescriptor({JWxComponent(bolt->GetPJDxRep())}), OZxLocalBOMUtil::kStandardPartIcon},
      {JWxItemDescriptor({JWxComponent(plain->GetPJDxRep())}, JWxItemState(), true), OZxLocalBOMUtil::kRolledIcon},
      {JWxItemDescriptor({JWxComponent(plain->GetPJDxRep())}, JWxItemState(JWxItemState::kVirtual)),
       OZxLocalBOMUtil::kVirtualIcon},
      // A sub-type without a picture of its own shows the state's.
      {JWxItemDescriptor({JWxComponent(other->GetPJDxRep())}, JWxItemState(JWxItemState::kAssembly)),
       OZxLocalBOMUtil::kAssemblyIcon},
      {JWxItemDescriptor({JWxComponent({})}, JWxItemState(JWxItemState::kAssembly)), OZxLocalBOMUtil::kAssemblyIcon},
  };
  for (size_t row = 0; row < std::size(table); ++row) {
    EXPECT_EQ(KQxBOMTypeIconUtil::DetermineTypeIcon(&table[row].item), table[row].icon) << row;
  }
}

TEST(DocSubType, IsTheDocumentsForEveryModelStateAndIsSavedAndUndone) {
  constexpr HBxGUID kWeldment("{28EC8354-9024-440F-A8A2-0E0E55D635B0}");
  TestPart part;
  EXPECT_FALSE(ZPxDocSubType::Of(*part.Doc()));
  // The model state is added before the sub-type is set, so a copy taken at its creation would not
  // be enough to pass.
  const auto state = dynamic_cast<PJDxDocument&>(*part.Doc()).AddModelState(u"Light");
  ASSERT_TRUE(state);
  {
    ZObTxn txn;
    ZPxDocSubType::Set(*part.Doc(), kWeldment);
    txn.Commit();
  }
  ASSERT_TRUE(ZPxDocSubType::Of(*state));
  EXPECT_EQ(ZPxDocSubType::Of(*state)->GetCLSID(), kWeldment);
  part.Reopen();
  ASSERT_TRUE(ZPxDocSubType::Of(*part.Doc()));
  EXPECT_EQ(ZPxDocSubType::Of(*part.Doc())->GetCLSID(), kWeldment);

  {
    ZObTxn txn;
    // An empty id removes the sub-type, after which Of gives nothing, not an object with an empty
    // id.
    ZPxDocSubType::Set(*part.Doc(), HBxGUID());
    txn.Commit();
  }
  EXPECT_FALSE(ZPxDocSubType::Of(*part.Doc()));
  // Only the removal is taken back, as it was committed in a transaction of its own, so the
  // sub-type from the first one returns.
  ASSERT_TRUE(ZObTxnMgr::Undo());
  ASSERT_TRUE(ZPxDocSubType::Of(*part.Doc()));
  EXPECT_EQ(ZPxDocSubType::Of(*part.Doc())->GetCLSID(), kWeldment);
}

}  // namespace
