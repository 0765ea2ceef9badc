/*
 * Checks typed document properties: how text is converted, when the revision changes, what copying
 * keeps, and how properties are read from a file without opening its database. The fixture's
 * members are initialised in order of declaration, so the database must stay ahead of the manager,
 * and the manager ahead of the custom set.
 */
#include <gtest/gtest.h>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "tests/Support/ExpectOk.h"

namespace {

using enum NZxProperty::Type;
using namespace ZObPropertyMgr;

struct Properties : testing::Test {
  std::u16string Revision() const {
    return manager->Property(DesignTrackingPropertiesFMTID, NZxPropertyId::kRevision)->Value();
  }

  ZObDatabase database;
  ZObRef<NZxPropertyManager> manager = NZxPropertyManager::Install(database);
  ZObRef<NZxPropertySet> custom = manager->PropertySet(UserDefinedPropertiesFMTID);
};

TEST_F(Properties, ATextBecomesAValueOfTheTypeOrIsRefused) {
  // Each good text reads back as written, and each bad one is refused: 3000000000 exceeds the
  // 32-bit limit of 2147483647, and 2023 has no 29 February.
  const struct {
    NZxProperty::Type type;
    const char16_t *good, *written, *bad;
  } cases[] = {
      {kInteger, u" -12", u"-12", u"3000000000"},
      {kReal, u"2,50", u"2.5", u"2 mm"},
      {kBoolean, u"TRUE", u"Yes", u"perhaps"},
      {kDate, u"2024-02-29", u"2024-02-29 00:00:00", u"2023-02-29"},
      {kDate, u"1999-12-31 23:59:58", u"1999-12-31 23:59:58", u"1999-12-31 23:59"},
  };
  const auto property = custom->CreateCustomProperty(u"Value", 0);
  for (const auto& [type, good, written, bad] : cases) {
    EXPECT_TRUE(property->ChangeTypeAndValue(type, good));
    // A refusal must leave the type and value set just before, which the next two checks confirm.
    EXPECT_FALSE(property->SetValue(bad));
    EXPECT_EQ(property->PropertyValueType(), type);
    EXPECT_EQ(ToUtf8(property->Value()), ToUtf8(written));
  }
  // Names clash regardless of case.
  EXPECT_FALSE(custom->CreateCustomProperty(u"VALUE", 1));
}

TEST_F(Properties, ChangesRenewTheRevisionAndUndo) {
  const auto finish = custom->CreateCustomProperty(u"Finish", u"Matt");
  const std::string before = database.Dump();
  const std::u16string revision = Revision();
  // Writing the value already held is no change, so the revision stays.
  finish->SetRawData(u"Matt");
  EXPECT_EQ(Revision(), revision);

  ZObTxn txn;
  custom->Remove(finish);
  EXPECT_NE(Revision(), revision);
  txn.Abort();
  EXPECT_EQ(database.Dump(), before);
}

TEST_F(Properties, CopyingMatchesCustomPropertiesByName) {
  ZObDatabase other;
  const auto source = NZxPropertyManager::Install(other);
  source->PropertySet(UserDefinedPropertiesFMTID)->CreateCustomProperty(u"Batch", 7);
  custom->CreateCustomProperty(u"Finish", u"Matt");
  manager->CopyFrom(*source);
  // Finish exists only in the target and survives the copy; Batch exists only in the source and is
  // added.
  EXPECT_EQ(custom->Property(u"Finish")->Value(), u"Matt");
  EXPECT_EQ(custom->Property(u"Batch")->Value(), u"7");
}

TEST_F(Properties, AreReadFromAClosedFile) {
  const auto path = std::filesystem::path(testing::TempDir()) / ToUtf8(HBxGUID::Random().ToString());
  EXPECT_FALSE(NZxPropertyFilenameSupport(path).PropertyManager());

  // The leading null byte and the bytes above 0x7F would be damaged if the picture were handled as
  // text.
  const NZxClipData picture{8, {'\0', '\xD8', '\xFF'}};
  custom->CreateCustomProperty(u"Größe", picture);
  ZObFile::Header header;
  manager->WriteTo(header);
  ASSERT_OK(ZObFile::Save(path, header, {&database}));

  const NZxPropertyFilenameSupport file(path);
  EXPECT_EQ(*file.PropertyManager()->Property(UserDefinedPropertiesFMTID, u"Größe")->RawDataAs<NZxClipData>(), picture);
  std::filesystem::remove(path);
}

}  // namespace
