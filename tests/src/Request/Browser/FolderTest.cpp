/*
 * Runs the folder requests of the browser on a part of four lettered blocks and compares the
 * outline with the expected text after each step. It covers creating, filling, deleting, naming
 * and refusing, the records that replay such requests, data of an older revision, display through
 * an occurrence in an assembly, and selections and searches that go through folders. Requests go
 * through ExpectRoundTrip or ExpectRefused where their record or their refusal matters, and
 * through part.Run where they only prepare the scene.
 */
#include "host/Browser/KQxBrowserHelper.h"
#include "host/Browser/Model/VYxEntryBase.h"
#include "host/Database/ZObCloneCommander.h"
#include "host/Database/ZObFile.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/QHxUtil.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Transcript/KQxTranscriptUtil.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/Browser/KQxReorderEntryRequest.h"
#include "src/Scene/Selections/Browser/KQxDocSelection.h"
#include "src/Scene/Selections/Browser/KQxFolderSelections.h"
#include "tests/Support/TestAssembly.h"
#include "tests/src/Request/Browser/LetteredPart.h"

namespace {

using Folders = LetteredPart;
using Location = WNxBrowserUtil::EInsertionLocationType;
using Property = KQxQLxFolderPropertyReq::ChangedProperty;

TEST_F(Folders, AreMadeFilledAndDeleted) {
  // The request is kept in a variable because the path of the new folder is read from it after it
  // has run. The empty name makes it choose Folder 1.
  KQxQLxFolderRequest create = Grouping(u"", u"BC");
  ExpectRoundTrip(part, create);
  EXPECT_EQ(Shown(), "A, Folder 1{B, C}, D");
  const QLxAbsPath folder = create.GetNewFolderPath();

  // Placing under a folder puts the entry first in it, so D comes before B and C. Deleting the
  // folder then leaves its contents where it stood, in that order.
  ExpectRoundTrip(part, KQxReorderEntryRequest(Paths(u"D"), folder, Location::kUnder));
  EXPECT_EQ(Shown(), "A, Folder 1{D, B, C}");
  ExpectRoundTrip(part, KQxQLxDeleteFolderRequest({folder}));
  EXPECT_EQ(Shown(), "A, D, B, C");
  part.Undo();
  EXPECT_EQ(Shown(), "A, Folder 1{D, B, C}");

  const std::u16string internalName = Folder(u"Folder 1")->InternalName();
  // The internal name is a GUID that belongs to one folder: a clone gets a new one, while
  // reopening the document keeps the original's.
  const std::u16string ofClone = ZObClone(Folder(u"Folder 1"), part->GetBrowserSegment())->InternalName();
  EXPECT_TRUE(HBxGUID::FromString(ofClone) && ofClone != internalName);
  part.Reopen();
  EXPECT_TRUE(Folder(u"Folder 1")->InternalName() == internalName);
}

TEST_F(Folders, GetTheLeastFreeNumber) {
  // Letter case, leading blanks, leading zeros and trailing text don't free a number: these names
  // take 3 and 1, while the two without a number take none. The least free one is therefore 2, and
  // after the unnamed folder below has used it, 4.
  Group(u"fOLDER 3", u"AB");
  Group(u" Folder01x", u"A");
  Group(u"Folder", u"C");
  Group(u"Fold", u"D");
  EXPECT_EQ(ToUtf8(SrvKQxBrowserFolderUtil::GetNewFolderName(Path(u" Folder01x"))), "Folder 2");
  ASSERT_OK(part.Run(KQxQLxFolderRequest(Root(), Path(u"Fold").Entry(), QLxPlacement::kBefore, u"")));
  EXPECT_EQ(ToUtf8(SrvKQxBrowserFolderUtil::GetNewFolderName(Root())), "Folder 4");
}

TEST_F(Folders, RefuseWhatIsNoFolderOrNoChild) {
  Group(u"F", u"B");
  // B is inside F, so it is no child of the root and can't be grouped there.
  ExpectRefused(part, KQxQLxFolderRequest(Root(), {Path(u"B").Entry()}, u"G"), kFolderInputInvalid);
  // F is a folder but A is not; one wrong path refuses the whole request.
  ExpectRefused(part, KQxQLxDeleteFolderRequest(Paths(u"FA")), kFolderInputInvalid);
  ExpectRefused(part, KQxQLxFolderPropertyReq(Path(u"A"), Property::kAllowDelete), kFolderInputInvalid);
  // B is inside F, so F would have to move to a place within itself.
  ExpectRefused(part, KQxReorderEntryRequest(Paths(u"AF"), Path(u"B"), Location::kAfter), kCannotReorderEntries);
  // As a record whose paths are gone leaves them.
  ExpectRefused(part, KQxQLxFolderRequest(Root(), {nullptr}, u"G"), kFolderInputInvalid);
  ExpectRefused(part, KQxQLxFolderRequest({}, {Path(u"A").Entry()}, u"G"), kFolderInputInvalid);
  ExpectRefused(part, KQxQLxDeleteFolderRequest(QLxAbsPaths{}), kFolderInputInvalid);
  ExpectRefused(part, KQxQLxDeleteFolderRequest({QLxAbsPath()}), kFolderInputInvalid);
  ExpectRefused(part, KQxReorderEntryRequest({}, Path(u"B")), kCannotReorderEntries);
  ExpectRefused(part, KQxReorderEntryRequest(Paths(u"A"), {}), kCannotReorderEntries);
  // One empty path is enough for a refusal, even when the other is valid.
  ExpectRefused(part, KQxReorderEntryRequest({Paths(u"A").front(), QLxAbsPath()}, Path(u"B")), kCannotReorderEntries);
}

TEST_F(Folders, ReplayTheOlderRecordAndRefuseAPathThatIsGone) {
  Group(u"F", u"BC");
  // The older record spells the path as names, the part's name twice and then the folder. The
  // first replay deletes F, so the second finds no such folder and must fail.
  const std::string record =
      ToUtf8(HBxFormat(u"KQxQLxDeleteFolderRequest FolderPath=[\"{0}\",\"{0}\",\"F\"]", part->GetName()));
  EXPECT_OK(part.Replay(record));
  EXPECT_EQ(Shown(), "A, B, C, D");
  EXPECT_EQ(part.Replay(record), kTranscriptFailed);
}

TEST_F(Folders, NamesWithCommasQuotesAndBracketsStayWholeInAWrittenPath) {
  using Paths = KQxTranscriptUtil::ScriptAbsPath;
  // The name contains the very characters that separate, quote and close names in a written list,
  // so writing it without escaping would split it when read back.
  const std::u16string name = u"F, \"G\" [1], H]";
  Group(name, u"BC");
  const QLxAbsPath path = PathNamed(Path(name), u"C");
  std::u16string line;
  ASSERT_OK(Paths::ScriptQLxAbsPath(line, u"Entry", path));
  QLxAbsPath read;
  ASSERT_OK(Paths::InitQLxAbsPathFromTranscript(line, u"Entry", read));
  EXPECT_TRUE(read == path);

  const auto features = part.Part()->GetAllFeatures();
  const auto c = std::ranges::find(features, u"C", [](const auto& feature) { return feature->GetBrowserLabel(); });
  ASSERT_NE(c, features.end());
  // The written line still ends in C, which no longer exists after the renaming. Reading fails,
  // but the output holds the path as far as it could be followed, which is the folder.
  ASSERT_OK(part.Run(KQxRenameDesignNodeRequest(*c, u"C, D")));
  EXPECT_EQ(Paths::InitQLxAbsPathFromTranscript(line, u"Entry", read).Code(), kTranscriptFailed);
  EXPECT_TRUE(read == Path(name));

  // A list that names the document alone, or nothing, is no path, and leaves the one read before.
  for (const std::vector<std::u16string>& names :
       {std::vector<std::u16string>{}, {QHxUtil::GetTranscriptMgr().GetDocumentId(*part.Doc())}}) {
    std::u16string shortLine;
    ASSERT_OK(QHxUtil::GetTranscriptMgr().Put(shortLine, u"Entry", names));
    EXPECT_EQ(Paths::InitQLxAbsPathFromTranscript(shortLine, u"Entry", read).Code(), kTranscriptFailed);
    EXPECT_TRUE(read == Path(name));
  }
}

TEST_F(Folders, OfTheFirstRevisionAllowEverythingAndGetAnInternalName) {
  Group(u"F", u"B");
  Folder(u"F")->SetAllowDelete(false);
  // Nothing is written for this revision, so the false set above is lost and reading falls back to
  // allowing deletion. The missing internal name is filled in as well.
  const auto old = ZObOldRevision::Of<KQxUserFolderFixedEntry>(0, [](const auto&, ZObStream&) {});
  part.Reopen();
  EXPECT_TRUE(Folder(u"F")->AllowDelete());
  EXPECT_FALSE(Folder(u"F")->InternalName().empty());
}

TEST_F(Folders, AreMadeAndDisplayedThroughAnOccurrence) {
  const TestAssembly assembly;
  const auto instance = assembly.Place(part);
  const QLxAbsPath occurrence = assembly->GetBrowserMgr()->GetRoot().Child(assembly->GetEntryOf(instance));
  // The parent is the occurrence in the assembly while the entry comes from the part's own
  // browser; the folder is made in the part, as the outline below shows.
  ExpectRoundTrip(part, KQxQLxFolderRequest(occurrence, {Path(u"B").Entry()}, u"F"));
  ExpectRoundTrip(part,
                  KQxReorderEntryRequest({PathNamed(occurrence, u"D")}, PathNamed(occurrence, u"F"), Location::kAfter));
  EXPECT_EQ(Shown(), "A, F{B}, D, C");

  const auto folder = Folder(u"F");
  const QLxContext inAssembly(occurrence);
  // Changes the display rule in the part, then makes the assembly active again before asking, so
  // that the answer is the one for a view from the assembly.
  const auto displayedWith = [&](Property rule) {
    ExpectRoundTrip(part, KQxQLxFolderPropertyReq(Path(u"F"), rule));
    QHxUtil::GetDocManager().SetActiveDocument(assembly);
    return folder->ShouldDisplay(inAssembly);
  };
  // The part is not being edited yet, so the folder is neither displayed nor open to renaming.
  // Editing the instance in place changes both answers without a new request.
  EXPECT_FALSE(displayedWith(Property::kDisplayInActiveEditContextOnly));
  EXPECT_FALSE(folder->CanRename(inAssembly));

  assembly.EditInPlace({instance});
  EXPECT_TRUE(folder->ShouldDisplay(inAssembly));
  EXPECT_TRUE(folder->CanRename(inAssembly));
  // The assembly is the top document here, not the part, so this rule hides the folder even during
  // the edit. Setting it also switches the earlier rule off, since the display rules replace each
  // other.
  EXPECT_FALSE(displayedWith(Property::kDisplayInTopDocumentOnly));
  EXPECT_FALSE(folder->IsDisplayInActiveEditContextOnly());
  EXPECT_TRUE(displayedWith(Property::kAlwaysDisplay));
  ExpectRoundTrip(part, KQxQLxFolderPropertyReq(Path(u"F"), Property::kAllowRename, false));
  EXPECT_FALSE(folder->CanRename(inAssembly));
}

TEST_F(Folders, AreSelectedThroughWhatTheyHold) {
  const KQxBrowserSelectionHelper<VYxFeatureEntry, KQxDocSelection> features;
  Group(u"F", u"ABC");
  Group(u"G", u"B");
  const auto selection = Folder(u"F")->BuildSelection(QLxContext(Root()));
  const auto* const folder = SelectionCast<KQxUserBrowserFolderSelection>(selection);
  ASSERT_TRUE(folder);

  ZPxSelectionSet leaves;
  // Goes through G to B, so the leaves come out as A, B, C without any folder among them.
  folder->BuildNonFolderSelectionSetRecursively(leaves);
  QLxAbsPaths paths;
  for (const auto& leaf : leaves.GetSelections()) paths.push_back(*leaf->HierPath<QLxAbsPath>());
  EXPECT_EQ(paths, Paths(u"ABC"));
  EXPECT_EQ(SelectionCast<KQxDocSelection>(leaves.GetSelections()[0])->GetDocument(), part.Doc());

  // The selection rebuilt from the target equals one made from the path of F, but not the user
  // folder selection of that same folder: the kind of selection counts in the comparison.
  const auto again = KQxCorvixBrowserFolderSelection::GenerateFromTarget(folder->OnTarget());
  EXPECT_TRUE(KQxCorvixBrowserFolderSelection(Path(u"F")).IsEqual(*SelectionCast<ZPxSelection>(again)));
  EXPECT_FALSE(folder->IsEqual(*SelectionCast<ZPxSelection>(again)));

  SmartPtr<ZPxChangeRequest> rename;
  // Renaming changes nothing by itself; it hands back a request that must be run. The blanks
  // around the new name are dropped.
  ASSERT_OK(folder->Rename(u" H ", rename));
  ExpectRoundTrip(part, *rename);
  EXPECT_EQ(Shown(), "H{A, G{B}, C}, D");
}

TEST_F(Folders, AreLookedThroughForThePathOfAnObject) {
  Group(u"F", u"B");
  using SrvKQxBrowserFolderUtil::ESearchOrder;
  const auto b = part.Node(u"B");
  // The block now has two entries, its own and X, so the path that is returned depends on the
  // order of the search.
  ZObNew<QLxExternalEntry>(part->GetBrowserSegment(), u"X", Path(u"A").Entry())->SetSubject(b);
  EXPECT_EQ(FindBrowserPath(*part.Doc(), b, ESearchOrder::kLevelFirst), Path(u"B"));
  EXPECT_EQ(FindBrowserPath(*part.Doc(), b, ESearchOrder::kDepthFirst), Path(u"X"));
}

}  // namespace
