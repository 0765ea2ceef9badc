#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "src/Request/Browser/KQxDeleteOleLinkEmbedEntryRequest.h"
#include "tests/Support/TestPart.h"

using EType = ZPxOleClientItem::EType;

TEST(DeleteOleLinkEmbedEntry, RemovesTheItemOrKeepsACopyOfItsFile) {
  const struct {
    EType type;
    bool breakLink;
    bool stays;
  } cases[] = {{EType::kEmbedded, false, false},
               {EType::kLinked, false, false},
               {EType::kLinked, true, true},
               {EType::kEmbedded, true, true}};
  for (const auto& [type, breakLink, stays] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(type) << breakLink);
    TestPart part;
    const auto file = part.Folder() / "logo.png";
    ASSERT_OK(HBxFile::Write(file, "picture"));
    const uint32_t number = ZPxCntrItemUtil::CreateNonOLECntr(*part, file, type)->GetItemNumber();
    ExpectRoundTrip(part, KQxDeleteOleLinkEmbedEntryRequest(part->GetCntrItem(number), breakLink));

    const auto item = part->GetCntrItem(number);
    ASSERT_EQ(bool(item), stays);
    if (stays) {
      EXPECT_TRUE(item->IsEmbedded());
      EXPECT_EQ(item->GetContents(), "picture");
    }
  }
}

TEST(DeleteOleLinkEmbedEntry, ALinkToAMissingFileIsNotBroken) {
  TestPart part;
  const auto file = part.Folder() / "logo.png";
  ASSERT_OK(HBxFile::Write(file, "picture"));
  const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*part, file, EType::kLinked);
  std::filesystem::remove(file);
  ExpectRefused(part, KQxDeleteOleLinkEmbedEntryRequest(item, true), kCannotReadFile);
  EXPECT_FALSE(item->IsEmbedded());
}

TEST(DeleteOleLinkEmbedEntry, AnOlderRecordDeletesAndOneWithoutAnItemDoesNothing) {
  TestPart part;
  const auto file = part.Folder() / "logo.png";
  ASSERT_OK(HBxFile::Write(file, "picture"));
  const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*part, file, EType::kLinked);
  const std::string before = part.Dump();
  ASSERT_OK(part.Replay("DeleteOleLinkEmbedEntry ItemId=-1 BreakOleLinkToEmbedded=true\n"));
  EXPECT_EQ(part.Dump(), before);
  ASSERT_OK(part.Replay("DeleteOleLinkEmbedEntry ItemId=" + std::to_string(item->GetItemNumber()) + "\n"));
  EXPECT_FALSE(part->GetCntrItem(1));
}
