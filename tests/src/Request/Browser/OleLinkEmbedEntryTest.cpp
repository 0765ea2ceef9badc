/*
 * Checks how a part's browser shows its linked and embedded files, and how the requests that add,
 * rename, delete and relink them change items and entries. Most tests add files through
 * LinkingPart, run a request with one of the Expect helpers and compare the text from Top(). A
 * request that succeeds is still applied when its helper returns, so a later TestDocument::Undo()
 * takes back exactly that request. Items are mostly looked up again by item number, which stays
 * the same when an item is renamed or relinked.
 */
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObStream.h"
#include "host/Framework/Links/ZPxCntrItemEvent.h"
#include "host/Framework/Links/ZPxCntrItemUtil.h"
#include "src/Main/Browser/Links/KQxOleLinkEmbedEntry.h"
#include "src/Main/Browser/Links/KQxOleUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/Browser/KQxChangeOleLinkSourceRequest.h"
#include "src/Request/Browser/KQxDeleteOleLinkEmbedEntryRequest.h"
#include "src/Request/Browser/KQxOleLinkEmbedEntryRequests.h"
#include "tests/Support/BrowserOutline.h"
#include "tests/Support/TestPart.h"

using EType = ZPxOleClientItem::EType;

namespace {

/// A part whose files can be linked or embedded.
struct LinkingPart : TestPart {
  // Writes a real file first, since the item is created from it. The text "contents of " plus the
  // name is what the older-revision test expects to read back. The check is an EXPECT because a
  // fatal assertion cannot be used in a function that returns a value.
  ZObRef<ZPxOleClientItem> Add(const std::string& name, EType type = EType::kEmbedded) {
    const auto file = Folder() / name;
    EXPECT_OK(HBxFile::Write(file, "contents of " + name));
    return ZPxCntrItemUtil::CreateNonOLECntr(**this, file, type);
  }
  QLxAbsPath Root() const { return (*this)->GetBrowserMgr()->GetRoot(); }
  /// The root's entries up to and including the link/embed folder.
  std::string Top() const {
    // The cut is made at the first closing brace after the folder's name and its opening brace.
    // With two items this gives "logo.png{logo.png, photo.png}" and drops the rest of the root.
    // Searching for the name together with the brace keeps an entry of the same name from
    // matching.
    const std::string outline = Outline(Root());
    const auto folder = KQxOleUtil::GetLinkEmbedFolder(*this);
    if (!folder) return outline;
    const std::string name = ToUtf8(folder->Name()) + "{";
    const size_t end = outline.find('}', outline.find(name));
    // npos is passed on unchanged, because npos + 1 would wrap to 0 and return an empty string
    // instead of the whole outline.
    return outline.substr(0, end == std::string::npos ? end : end + 1);
  }
  // The lookup fills two out-parameters, and only the entry is of use here; the folder is dropped.
  ZObRef<KQxOleLinkEmbedEntry> EntryOf(const ZObRef<ZPxOleClientItem>& item) const {
    ZObRef<KQxOleLinkEmbedEntry> entry;
    ZObRef<KQxOleLinkEmbedFolderEntry> folder;
    KQxOleUtil::FindCntrItemEntryFromBrowser(item.Get(), entry, folder);
    return entry;
  }
};

}  // namespace

TEST(OleLinkEmbedFolder, HoldsAnEntryForEachItemAndGoesWithTheLast) {
  LinkingPart part;
  EXPECT_FALSE(KQxOleUtil::GetLinkEmbedFolder(part));
  // The two items are created in the order written, so logo.png comes first and gives the folder
  // its name.
  const auto logo = part.Add("logo.png"), photo = part.Add("photo.png", EType::kLinked);
  // The folder is first under the root, and keeps the name of the first item.
  EXPECT_EQ(part.Top(), "logo.png{logo.png, photo.png}");
  EXPECT_EQ(part.EntryOf(photo)->GetCntrItem(), photo);

  // The false is the flag that the table in RemovesTheItemOrKeepsACopyOfItsFile calls breakLink,
  // so the item itself is deleted and no embedded copy remains.
  ExpectRoundTrip(part, KQxDeleteOleLinkEmbedEntryRequest(part->GetCntrItem(logo->GetItemNumber()), false));
  EXPECT_EQ(part.Top(), "logo.png{photo.png}");
  ExpectRoundTrip(part, KQxDeleteOleLinkEmbedEntryRequest(part->GetCntrItem(photo->GetItemNumber()), false));
  EXPECT_FALSE(KQxOleUtil::GetLinkEmbedFolder(part));
  // Only the second deletion is taken back. The folder returns under the name logo.png although
  // the item of that name is still deleted.
  TestDocument::Undo();
  EXPECT_EQ(part.Top(), "logo.png{photo.png}");
}

TEST(OleLinkEmbedFolder, FollowsTheRepresentationsOrModelStatesFolder) {
  for (const QLxEntryKind kind : {QLxEntryKind::kRepresentationsFolder, QLxEntryKind::kModelStatesFolder}) {
    SCOPED_TRACE(static_cast<int>(kind));
    LinkingPart part;
    // The kind's number goes into the type's name, so the two passes use differently named types.
    const QLxFixedEntryType type(u"Kind" + ToUtf16(std::to_string(static_cast<int>(kind))), {.kind = kind});
    const auto root = part.Root().Entry();
    // The last argument is the root's present first child, which puts the held entry at the very
    // front. The link folder created next must then settle for second place.
    ZObNew<QLxFixedEntry>(part->GetBrowserSegment(), type, u"Held", root, nullptr, root->Children().front());
    part.Add("logo.png");
    const QLxEntries children = root->Children(QLxContext(part.Root()));
    ASSERT_GE(children.size(), 2u);
    EXPECT_EQ(children[0]->Text(), u"Held");
    EXPECT_EQ(children[1], KQxOleUtil::GetLinkEmbedFolder(part));
  }
}

// An item's entry follows its events: loading adds one only if it is missing, and closing removes
// it. As logo.png is the only item, the folder disappears and comes back with the entry.
TEST(OleLinkEmbedFolder, ItemEventsAddOnlyAMissingEntryAndRemoveIt) {
  LinkingPart part;
  const auto logo = part.Add("logo.png");
  // Only the event is sent, so the changes seen below come from whatever listens to it, not from a
  // change to the item.
  const auto tell = [&](ZPxCntrItemEvent::EKind kind) {
    ZObNotifier::NotifyOf(ZPxCntrItemEvent(static_cast<ZPxSceneDoc*>(part), ZPxCntrItemEvent::kItemChanged, kind, logo));
  };
  tell(ZPxCntrItemEvent::kLoaded);
  EXPECT_EQ(part.Top(), "logo.png{logo.png}");
  tell(ZPxCntrItemEvent::kClosed);
  EXPECT_FALSE(KQxOleUtil::GetLinkEmbedFolder(part));
  tell(ZPxCntrItemEvent::kLoaded);
  EXPECT_EQ(part.Top(), "logo.png{logo.png}");
}

TEST(OleLinkEmbedFolder, RemovesAnEntryOnlyByItsExactName) {
  LinkingPart part;
  const auto logo = part.Add("logo.png");
  // The number is read up front because the item has to be looked up after its removal.
  const uint32_t number = logo->GetItemNumber();
  // Neither a name that differs only in case nor an empty one matches. The exact name then removes
  // the item along with its entry, and the folder with its last entry.
  KQxOleUtil::RemoveOleLinkEntry(part, u"Logo.png");
  KQxOleUtil::RemoveOleLinkEntry(part, u"");
  EXPECT_TRUE(part->GetCntrItem(number));
  KQxOleUtil::RemoveOleLinkEntry(part, u"logo.png");
  EXPECT_FALSE(part->GetCntrItem(number));
  EXPECT_FALSE(KQxOleUtil::GetLinkEmbedFolder(part));
}

TEST(AddOleLinkEmbedEntry, ReplaysByItemNumberAndRefusesAnUnknownOne) {
  LinkingPart part;
  const auto logo = part.Add("logo.png");
  ExpectRefused(part, KQxAddOleLinkEmbedEntryRequest(nullptr), kNoItemForEntry);
  const std::string before = part.Dump();
  // The part has just one item and 7 is meant to be a number it does not use. The dumps around the
  // replay show that a failed record leaves no trace.
  EXPECT_FALSE(part.Replay("AddOleLinkEmbedEntry ItemId=7\n").IsOk());
  EXPECT_EQ(part.Dump(), before);
  // Unlike the loaded event, this request does not look for an existing entry, so the same item
  // ends up with two.
  ASSERT_OK(part.Replay("AddOleLinkEmbedEntry ItemId=" + std::to_string(logo->GetItemNumber()) + "\n"));
  EXPECT_EQ(part.Top(), "logo.png{logo.png, logo.png}");
}

TEST(RenameOleLinkEmbedEntry, NamesTheEntryAndItsItem) {
  LinkingPart part;
  const auto logo = part.Add("logo.png");
  // Entry and item change together, but the folder keeps the name it got at the start, hence
  // "logo.png{Emblem}".
  ExpectRoundTrip(part, KQxRenameOleLinkEmbedEntryRequest(part.EntryOf(logo), u"Emblem"));
  const auto renamed = part->GetCntrItem(logo->GetItemNumber());
  EXPECT_EQ(renamed->GetDisplayName(false), u"Emblem");
  EXPECT_EQ(part.Top(), "logo.png{Emblem}");
  TestDocument::Undo();
  // The handle fetched before the undo is still used here: undoing gives this same item its old
  // name back.
  EXPECT_EQ(renamed->GetDisplayName(false), u"logo.png");
  EXPECT_EQ(part.Top(), "logo.png{logo.png}");

  ExpectRefused(part, KQxRenameOleLinkEmbedEntryRequest(nullptr, u"Emblem"), kNoEntryToRename);
  ExpectRefused(part, KQxRenameOleLinkEmbedEntryRequest(part.EntryOf(logo), u""), kNameIsEmpty);
}

TEST(RenameOleLinkEmbedEntry, AnEntryWithoutItsItemIsRenamedAlone) {
  LinkingPart part;
  const auto logo = part.Add("logo.png");
  // The entry is built by hand with a null item, as no request leads to one. Renaming it must
  // succeed without an item to rename, and must not touch logo.png next to it.
  const auto orphan = ZObNew<KQxOleLinkEmbedEntry>(part->GetBrowserSegment(), nullptr,
                                                   KQxOleLinkEmbedEntry::GetOleLinkEmbedEntryType(), u"Orphan",
                                                   KQxOleUtil::GetLinkEmbedFolder(part));
  ExpectRoundTrip(part, KQxRenameOleLinkEmbedEntryRequest(orphan, u"Adopted"));
  EXPECT_EQ(part.Top(), "logo.png{logo.png, Adopted}");
  EXPECT_EQ(logo->GetDisplayName(false), u"logo.png");
}

TEST(DeleteOleLinkEmbedEntry, FromAnEntryDeletesOnlyThatEntry) {
  LinkingPart part;
  const auto logo = part.Add("logo.png");
  part.Add("photo.png");
  // Given an entry instead of an item, the request removes just that entry; the item stays in the
  // part without one.
  ExpectUndoable(part, KQxDeleteOleLinkEmbedEntryRequest(part.EntryOf(logo)));
  EXPECT_EQ(part.Top(), "logo.png{photo.png}");
  EXPECT_TRUE(part->GetCntrItem(logo->GetItemNumber()));
}

TEST(DeleteOleLinkEmbedEntry, RemovesTheItemOrKeepsACopyOfItsFile) {
  // The flag alone decides the outcome, whatever the type. Without it the item goes; with it the
  // item stays as an embedded one. In the third row a linked item turns into an embedded one that
  // still holds "picture".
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
    // This has to be fatal, since the checks below dereference the item whenever it is expected to
    // stay.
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
  // Breaking a link means taking over the file's contents, so without the file the request is
  // refused and the item remains a link.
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
  // A record that names no item replays successfully and changes nothing, even when it asks for
  // the link to be broken.
  ASSERT_OK(part.Replay("DeleteOleLinkEmbedEntry ItemId=-1 BreakOleLinkToEmbedded=true\n"));
  EXPECT_EQ(part.Dump(), before);
  // The record has no BreakOleLinkToEmbedded key, as older ones do not, and must still replay.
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
  const std::string root = ToUtf8(KQxOleUtil::GetLinkEmbedFolder(part)->Name());
  // The 7 is the length of "{b.xls}". Comparing from position 0 also proves that the folder comes
  // first under the root.
  EXPECT_EQ(Outline(part->GetBrowserMgr()->GetRoot()).substr(0, root.size() + 7), root + "{b.xls}");
  ZObRef<KQxOleLinkEmbedEntry> entry;
  ZObRef<KQxOleLinkEmbedFolderEntry> folder;
  KQxOleUtil::FindCntrItemEntryFromBrowser(relinked.Get(), entry, folder);
  EXPECT_EQ(entry->GetToolTipName(), b.u16string());
  TestDocument::Undo();
  EXPECT_EQ(part->GetCntrItem(item->GetItemNumber())->GetDisplayName(false), u"a.xls");
  // The entry was fetched before the undo and is not looked up again, so undo and redo must rename
  // this very entry along with its item.
  EXPECT_EQ(entry->Text(), u"a.xls");
  TestDocument::Redo();
  EXPECT_EQ(part->GetCntrItem(item->GetItemNumber())->GetDisplayName(false), u"b.xls");
  EXPECT_EQ(entry->Text(), u"b.xls");
}

TEST(ChangeOleLinkSource, AMissingSourceOrItemIsRefused) {
  TestPart part;
  const auto a = part.Folder() / "a.xls";
  ASSERT_OK(HBxFile::Write(a, "old"));
  const auto item = ZPxCntrItemUtil::CreateNonOLECntr(*part, a, EType::kLinked);
  // This file was never written. The refusal must come before the item changes, so its name is
  // still a.xls.
  ExpectRefused(part, KQxChangeOleLinkSourceRequest(item, (part.Folder() / "gone.xls").u16string()), kCannotReadFile);
  EXPECT_EQ(item->GetDisplayName(false), u"a.xls");
  ExpectRefused(part, KQxChangeOleLinkSourceRequest(nullptr, a.u16string()), kNoLinkToChange);
  const std::string before = part.Dump();
  EXPECT_FALSE(part.Replay("ChangeOleLinkSource ItemId=99 NewSourcePath=\"b.xls\"\n").IsOk());
  EXPECT_EQ(part.Dump(), before);
}

TEST(OleLinkEmbedFolder, AnItemOfAnOlderRevisionIsNamedAfterItsFile) {
  LinkingPart part;
  const uint32_t number = part.Add("logo.png")->GetItemNumber();
  {
    // While this object lives, items are written in the layout of revision 0, which has no display
    // name. The reopening must therefore happen inside the block, and the name has to be derived
    // from the path. The fields must keep this order, since they are read back in sequence.
    const auto old = ZObOldRevision::Of<ZPxOleClientItem>(0, [](const ZPxOleClientItem& item, ZObStream& stream) {
      stream.Write(item.GetItemNumber());
      stream.Write(item.GetType());
      stream.Write(item.GetPath().u16string());
      stream.Write(item.GetContents());
      stream.Write(item.IsItemDeleted());
      stream.Write(int64_t{0});
    });
    part.Reopen();
  }
  const auto item = part->GetCntrItem(number);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetDisplayName(false), u"logo.png");
  EXPECT_EQ(item->GetContents(), "contents of logo.png");
  EXPECT_EQ(part.Top(), "logo.png{logo.png}");
}
