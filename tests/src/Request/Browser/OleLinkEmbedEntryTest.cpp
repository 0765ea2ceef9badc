#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/Browser/KQxChangeOleLinkSourceRequest.h"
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

TEST(ChangeOleLinkSource, RelinksAndUndoRestoresTheOldSource) {
  TestPart part;
  const auto a = part.Folder() / "a.xls", b = part.Folder() / "b.xls";
  ASSERT_OK(HBxFile::Write(a, "old"));
  ASSERT_OK(HBxFile::Write(b, "new"));
  const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*part, a, EType::kLinked);
  ExpectRoundTrip(part, KQxChangeOleLinkSourceRequest(item, b.u16string()));
  const auto relinked = part->GetCntrItem(item->GetItemNumber());
  ASSERT_TRUE(relinked);
  EXPECT_EQ(relinked->GetDisplayName(false), u"b.xls");
  TestDocument::Undo();
  EXPECT_EQ(part->GetCntrItem(item->GetItemNumber())->GetDisplayName(false), u"a.xls");
  TestDocument::Redo();
  EXPECT_EQ(part->GetCntrItem(item->GetItemNumber())->GetDisplayName(false), u"b.xls");
}

TEST(ChangeOleLinkSource, AMissingSourceOrItemIsRefused) {
  TestPart part;
  const auto a = part.Folder() / "a.xls";
  ASSERT_OK(HBxFile::Write(a, "old"));
  const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*part, a, EType::kLinked);
  ExpectRefused(part, KQxChangeOleLinkSourceRequest(item, (part.Folder() / "gone.xls").u16string()), kCannotReadFile);
  EXPECT_EQ(item->GetDisplayName(false), u"a.xls");
  ExpectRefused(part, KQxChangeOleLinkSourceRequest(nullptr, a.u16string()), kNoLinkToChange);
  const std::string before = part.Dump();
  EXPECT_FALSE(part.Replay("ChangeOleLinkSource ItemId=99 NewSourcePath=\"b.xls\"\n").IsOk());
  EXPECT_EQ(part.Dump(), before);
}
