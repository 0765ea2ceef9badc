/*
 * Checks the migrators that rearrange the browser of an older document, and the loading of a
 * representations folder saved in its first revision. A helper puts entries of chosen kinds under
 * the root, as an older release would have, and runs a migrator found by its name on that root.
 * The tests then look at what stands at the top and what has moved into a folder. Entries have to
 * be laid out before the migrator runs.
 */
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Framework/Documents/ZPxDocSubType.h"
#include "src/Main/Browser/ModelStates/KQxModelStatesFolderEntry.h"
#include "src/Main/Browser/ModelStates/KQxRepresentationFolderEntry.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestPart.h"

namespace {

/// The entries of a browser as an older release laid them out.
struct OlderBrowser {
  // Keeps a reference to the document and not a copy, so the document has to outlive this object.
  // The root is read once, here.
  explicit OlderBrowser(const TestDocument& doc) : doc(doc), root(doc->GetBrowserMgr()->GetRoot().Entry()) {}

  // Adds an entry under the given parent, or under the root if none is given. Each call registers
  // a new type, named for example OlderViews for Views.
  ZObRef<QLxEntry> Add(QLxEntryKind kind, std::u16string name, const ZObRef<QLxEntry>& parent = {}) const {
    // The types outlive every test, and holding them by pointer keeps their addresses the same
    // while the vector grows.
    static std::vector<std::unique_ptr<QLxFixedEntryType>> types;
    types.push_back(std::make_unique<QLxFixedEntryType>(u"Older" + name, QLxFixedEntryType::Traits{.kind = kind}));
    return ZObNew<QLxFixedEntry>(doc->GetBrowserSegment(), *types.back(), name, parent ? parent : root);
  }
  void Migrate(std::u16string_view migrator) const {
    ZObSegmentMigrationContextZObRef context(doc->GetBrowserSegment());
    context.Add(root);
    ZObRestoreContext restore;
    const ZObSegmentMigrator* const found = ZObSegmentMigrator::Find(migrator);
    // An unknown name gives null. The assertion then leaves this function only, and the calling
    // test goes on with its own checks.
    ASSERT_TRUE(found);
    EXPECT_OK(found->Migrate(context, restore));
  }
  QLxEntries Top() const { return root->Children(); }

  const TestDocument& doc;
  ZObRef<QLxEntry> root;
};

TEST(RepresentationMigrators, APartGathersItsRepresentationsInANewFolderOnTop) {
  TestPart part;
  const OlderBrowser browser(part);
  const auto states = browser.Add(QLxEntryKind::kModelStatesFolder, u"States");
  const auto views = browser.Add(QLxEntryKind::kViewsFolder, u"Views");
  const auto positions = browser.Add(QLxEntryKind::kPositionsFolder, u"Positions");
  browser.Migrate(u"KQxReorganizeRepresentationsMigrator");

  const auto folder = ZObRef<KQxRepresentationFolderEntry>::DynamicCast(browser.Top().front());
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->Text(), u"Representations");
  // The entries keep the order in which they stood under the root. They are the same objects,
  // moved and not copied, and the last check finds the views no longer at the top.
  EXPECT_EQ(folder->Children(), (QLxEntries{states, views, positions}));
  EXPECT_EQ(folder->GetPositionsEntry(), positions);
  EXPECT_EQ(std::ranges::count(browser.Top(), views), 0);
}

TEST(RepresentationMigrators, APartOfTheSubTypeWithoutPositionsLeavesThatFolderInPlace) {
  TestPart part;
  // Has to be set before the migration, whose outcome depends on it: the positions folder,
  // gathered in the test above, is left at the top here.
  ZPxDocSubType::Set(*part.Doc(), HBxGUID("{9C464203-9BAE-11D3-8BAD-0060B0CE6BB4}"));
  const OlderBrowser browser(part);
  const auto views = browser.Add(QLxEntryKind::kViewsFolder, u"Views");
  const auto positions = browser.Add(QLxEntryKind::kPositionsFolder, u"Positions");
  browser.Migrate(u"KQxReorganizeRepresentationsMigrator");

  const auto folder = ZObRef<KQxRepresentationFolderEntry>::DynamicCast(browser.Top().front());
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->Children(), QLxEntries{views});
  EXPECT_FALSE(folder->GetPositionsEntry());
  EXPECT_EQ(std::ranges::count(browser.Top(), positions), 1);
}

TEST(RepresentationMigrators, AnAssemblyBringsItsFolderToTheTopWithTheModelStatesInside) {
  TestAssembly assembly;
  const OlderBrowser browser(assembly);
  const auto folder = KQxRepresentationFolderEntry::AddRepresentationFolderEntry(browser.root, {});
  const auto states = KQxModelStatesFolderEntry::AddModelStatesFolder(assembly);
  ASSERT_TRUE(states);
  // An older folder of model states stood under the root, beside the representations.
  browser.root->AddChild(states);
  folder->RemoveChild(states);
  browser.Migrate(u"KQxReorganizeRepresentationsMigrator");

  // The folder that was already there is brought to the front; no new one takes its place.
  EXPECT_EQ(browser.Top().front(), folder);
  EXPECT_EQ(folder->Children().front(), states);
  EXPECT_EQ(std::ranges::count(browser.Top(), states), 0);
}

TEST(RepresentationMigrators, TheModelStatesFolderTakesThePlaceOfTheOlderOne) {
  for (const bool older : {true, false}) {
    SCOPED_TRACE(older);
    TestPart part;
    const OlderBrowser browser(part);
    ZObRef<QLxEntry> replaced, inside;
    if (older) {
      replaced = browser.Add(QLxEntryKind::kRepresentationsFolder, u"Older");
      inside = browser.Add(QLxEntryKind::kOther, u"Inside", replaced);
    }
    browser.Migrate(u"KQxAddModelStatesMigrator");
    // A reference turns empty when its object is deleted, and the inner entry goes along with the
    // folder around it. When no older folder was made, both were empty from the start, so these
    // two checks count for the first turn only.
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(inside);
    // One folder of model states results whether or not there was an older one to replace.
    EXPECT_EQ(std::ranges::count_if(browser.Top(), &ZObRefBase::IsKindOf<KQxModelStatesFolderEntry>), 1);
  }
}

TEST(RepresentationMigrators, AFolderOfRevisionZeroIsUpgradedAsItLoads) {
  TestPart part;
  const OlderBrowser browser(part);
  KQxRepresentationFolderEntry::AddRepresentationFolderEntry(browser.root, browser.Top().front());
  {
    // Makes the folder be written as revision 0, with no data of its own. The inner block keeps
    // this in force during the reopening and ends it right after.
    const auto old = ZObOldRevision::Of<KQxRepresentationFolderEntry>(0, [](const auto&, ZObStream&) {});
    part.Reopen();
  }
  // The first helper holds the root from before the reopening, so a new one is made to read the
  // loaded browser.
  const OlderBrowser reopened(part);
  const auto folder = ZObRef<KQxRepresentationFolderEntry>::DynamicCast(reopened.Top().front());
  ASSERT_TRUE(folder);
  EXPECT_FALSE(folder->GetPositionsEntry());
  ASSERT_EQ(folder->Children().size(), 1u);
  EXPECT_TRUE(folder->Children().front().IsKindOf<KQxModelStatesFolderEntry>());
}

}  // namespace
