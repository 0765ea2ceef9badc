/*
 * Checks the analysis folder in the browser of a part: how its entries are made, found, renamed
 * and drawn, and how older files get them. An analysis is a style and a setup of one name, kept in
 * two collections of the database, and its browser entry refers to the setup. Entries take their
 * icons, and the folder its caption, from the setups and styles as they are at the time. Tests
 * that need entries make the folder first, then add analyses through the fixture.
 */
#include "host/Browser/KQxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/Selection/HBxSelection.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Scene/Analysis/GJxAnalysisSetup.h"
#include "host/Scene/Analysis/GJxAnalysisStyle.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Main/Browser/Analysis/KQxATEntries.h"
#include "src/Main/Browser/ModelStates/KQxModelStatesFolderEntry.h"
#include "tests/Support/TestPart.h"

namespace {

// Holds one part for each test. The helpers change it inside part.Edit, which is what lets a test
// undo a single step.
struct Analyses : testing::Test {
  Analyses() {
    // Analyses are drawn through the colour of the part, which it has once it has been given one.
    const auto node = ZObRef<VYxPartNode>::DynamicCast(part->GetSceneRoot());
    // The attribute is made in the node's own segment. Without a part node at the scene root there
    // is nothing to colour.
    if (node) node->PushAttribute(ZObNew<VYxPartDrawAttr>(node->Segment()));
  }

  // Looks the collection up on each call and keeps no reference, so it also works after the part
  // has been reopened.
  ZObRef<ZPxStylesCollection> Collection(std::string_view name) const {
    return GetInterface<OZxStyles>(&part.Database())->GetCollection(name);
  }
  /// An analysis as the analysis commands leave it: a style and a setup of one name, and the setup's entry.
  template <class Style>
  ZObRef<GJxAnalysisSetup> Add(const std::u16string& name, bool withEntry = true) {
    ZObRef<GJxAnalysisSetup> setup;
    part.Edit([&] {
      const auto style = ZObNew<Style>(part.Segment(), name);
      // The index is the number of setups already in the collection: starting from an empty one,
      // the first setup gets 0 and the second 1.
      setup = ZObNew<GJxAnalysisSetup>(part.Segment(), name, int32_t(Collection("AnalysisSetup")->GetStylesCount()));
      setup->SetStyle(style);
      EXPECT_TRUE(Collection("AnalysisStyle")->AddStyle(style));
      EXPECT_TRUE(Collection("AnalysisSetup")->AddStyle(setup));
      if (withEntry) {
        EXPECT_TRUE(KQxATEntry::CreateATEntry(part, setup, name));
      }
    });
    return setup;
  }
  // Creating the folder when it is already there gives the existing one, so this may be called
  // more than once.
  ZObRef<KQxATFolderEntry> Folder() {
    ZObRef<KQxATFolderEntry> folder;
    part.Edit([&] { folder = KQxATFolderEntry::CreateATFolderEntry(part); });
    return folder;
  }
  // Keeps the order of the entries, so comparing the list also shows whether a rename or a
  // migration moved or doubled one.
  std::vector<std::u16string> Names() const {
    std::vector<std::u16string> names;
    for (const auto& entry : KQxATFolderEntry::GetChildren(part)) names.push_back(entry->Text());
    return names;
  }

  TestPart part;
};

TEST_F(Analyses, TheFolderComesOnceAfterTheModelStates) {
  ZObRef<QLxEntry> states;
  // This folder has to be there first, as the analysis folder is expected to place itself right
  // behind it.
  part.Edit([&] { states = KQxModelStatesFolderEntry::AddModelStatesFolder(part); });
  const auto folder = Folder();
  ASSERT_TRUE(folder);
  EXPECT_EQ(Folder(), folder);
  EXPECT_EQ(KQxATFolderEntry::GetATFolderEntry(part), folder);
  const QLxEntries top = part->GetBrowserMgr()->GetRoot().Entry()->Children();
  const auto at = std::ranges::find(top, ZObRef<QLxEntry>(folder));
  ASSERT_NE(at, top.end());
  // The first place is ruled out as well, because std::prev below needs an entry before the
  // folder.
  ASSERT_NE(at, top.begin());
  EXPECT_EQ(*std::prev(at), states);
  EXPECT_EQ(folder->Text(), u"Analysis");
  EXPECT_EQ(folder->Icon({}), KQxBrowserUtil::ATFolderIcon());
  EXPECT_EQ(folder->OpenIcon({}), KQxBrowserUtil::ATOpenFolderIcon());
  EXPECT_FALSE(folder->CanRename({}));
}

TEST_F(Analyses, EntriesAreFoundByNameAndSetupAndMadeOncePerName) {
  // Add returns a setup, so it is the lookup that must come back empty: a setup alone does not
  // make an entry.
  EXPECT_FALSE(Add<GJxZebraAnalysisStyle>(u"Zebra1", false) && KQxATEntry::GetATEntry(part, u"Zebra1"));
  EXPECT_FALSE(KQxATEntry::CreateATEntry(part, {}, u"Zebra1"));
  EXPECT_FALSE(KQxATEntry::ChangeName(part, u"Zebra1", u"Stripes"));

  Folder();
  const auto zebra = Add<GJxZebraAnalysisStyle>(u"Zebra2");
  const auto draft = Add<GJxDraftAnalysisStyle>(u"Draft1");
  const auto entry = KQxATEntry::GetATEntry(part, u"Zebra2");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->GetAnalysisSetup(), zebra);
  EXPECT_EQ(KQxATEntry::GetATEntry(part, draft)->Text(), u"Draft1");
  ZObRef<KQxATEntry> again;
  // The setup is that of Draft1 but the name is Zebra2, and the name decides: the existing entry
  // comes back and no third one is made.
  part.Edit([&] { again = KQxATEntry::CreateATEntry(part, draft, u"Zebra2"); });
  EXPECT_EQ(again, entry);
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Zebra2", u"Draft1"}));

  part.Edit([&] { EXPECT_TRUE(KQxATEntry::ChangeName(part, u"Zebra2", u"Stripes")); });
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Stripes", u"Draft1"}));
  EXPECT_FALSE(KQxATEntry::GetATEntry(part, u"Zebra2"));
  // The rename was the last edit, so it alone is undone and both entries stay.
  TestDocument::Undo();
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Zebra2", u"Draft1"}));

  part.Reopen();
  // The entry is looked up anew, since the references from before belong to the document as it was
  // then.
  const auto reopened = KQxATEntry::GetATEntry(part, u"Draft1");
  ASSERT_TRUE(reopened);
  ASSERT_TRUE(reopened->GetAnalysisSetup());
  EXPECT_EQ(reopened->GetAnalysisSetup()->GetStyleName(), u"Draft1");
  EXPECT_EQ(reopened->Icon({}), KQxBrowserUtil::ATDraftIcon());
}

TEST_F(Analyses, AnEntryShowsTheKindOfItsAnalysis) {
  Folder();
  // Each row adds its analysis while the table is being built, so all five are in the folder when
  // the loop looks them up.
  const struct {
    ZObRef<GJxAnalysisSetup> setup;
    QLxIcon icon;
  } table[] = {
      {Add<GJxZebraAnalysisStyle>(u"Zebra1"), KQxBrowserUtil::ATZebraIcon()},
      {Add<GJxDraftAnalysisStyle>(u"Draft1"), KQxBrowserUtil::ATDraftIcon()},
      {Add<GJxCurvatureAnalysisStyle>(u"Surface1"), KQxBrowserUtil::ATGaussianIcon()},
      {Add<GJxCurvatureCombAnalysisStyle>(u"Curvature1"), KQxBrowserUtil::ATCurvatureIcon()},
      {Add<GJxCrossSectionAnalysisStyle>(u"Section1"), KQxBrowserUtil::ATCrossSectionIcon()},
  };
  for (const auto& row : table) {
    const auto entry = KQxATEntry::GetATEntry(part, row.setup);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Icon({}), row.icon) << row.setup->GetIndex();
    EXPECT_EQ(entry->StateIcon({}), QLxIcon::kNone);
    EXPECT_EQ(entry->SecondStateIcon({}), QLxIcon::kNone);
  }
  // The entry still has its setup, but the kind comes from the style, and without one there is no
  // icon.
  part.Edit([&] { table[0].setup->SetStyle({}); });
  EXPECT_EQ(KQxATEntry::GetATEntry(part, table[0].setup)->Icon({}), QLxIcon::kNone);
}

TEST_F(Analyses, TheActiveAnalysisIsNamedWithWhetherAnalysesAreShown) {
  const auto folder = Folder();
  const auto first = Add<GJxZebraAnalysisStyle>(u"Zebra1");
  const auto draft = Add<GJxDraftAnalysisStyle>(u"Draft1");
  const auto entry = KQxATEntry::GetATEntry(part, draft);
  EXPECT_EQ(folder->Text(), u"Analysis");

  part.Edit([&] { draft->SetActive(true); });
  EXPECT_EQ(folder->Text(), u"Analysis: Draft1 (Visible)");
  EXPECT_EQ(entry->StateIcon({}), KQxBrowserUtil::ATActiveVisibleIcon());
  // An analysis that is not active gets no state icon, even while analyses are shown.
  EXPECT_EQ(KQxATEntry::GetATEntry(part, first)->StateIcon({}), QLxIcon::kNone);

  // The first setup speaks for all.
  part.Edit([&] { first->SetVisible(false); });
  EXPECT_EQ(folder->Text(), u"Analysis: Draft1 (Hidden)");
  EXPECT_EQ(entry->StateIcon({}), KQxBrowserUtil::ATActiveInVisibleIcon());

  // Without its style the analysis is not there to be named.
  part.Edit([&] { EXPECT_TRUE(Collection("AnalysisStyle")->RemoveStyle(draft->GetStyle())); });
  EXPECT_EQ(folder->Text(), u"Analysis");
}

TEST_F(Analyses, AConstraintThatIsNotHealthyWarns) {
  Folder();
  const auto section = Add<GJxCrossSectionAnalysisStyle>(u"Section1");
  const auto entry = KQxATEntry::GetATEntry(part, section);
  // The entry only needs some constraint whose health can be changed, and the one that defines the
  // block's body will do.
  const auto constraint = part.AddBlock(10, 20, 30).Body()->GetDefiningConstraint();
  ASSERT_TRUE(constraint);
  part.Edit([&] { entry->SetConstraint(constraint); });
  EXPECT_EQ(entry->GetConstraint(), constraint);
  EXPECT_EQ(entry->SecondStateIcon({}), QLxIcon::kNone);
  // Only the constraint changes here and the entry is not told, so the icon has to follow the
  // constraint's state when asked.
  constraint->SetSick();
  EXPECT_EQ(entry->SecondStateIcon({}), KQxBrowserUtil::ATWarningIcon());
}

TEST_F(Analyses, OnlyACrossSectionIsDrawnAgainWhenWhatItCutsChanges) {
  Folder();
  const auto section = KQxATEntry::GetATEntry(part, Add<GJxCrossSectionAnalysisStyle>(u"Section1"));
  const auto zebra = KQxATEntry::GetATEntry(part, Add<GJxZebraAnalysisStyle>(u"Zebra1"));
  for (const uint32_t code : {1u, 2u, 3u, 4u}) {
    for (const auto& entry : {section, zebra}) {
      // The flag is reset before each event, or a mark from the previous code would pass for one
      // made by this code.
      entry->SetModified(false);
      EXPECT_FALSE(entry->OnEvent(ZObEvent(part.XYPlane(), code)));
      // Codes 1 to 3 mark the section, so for code 2 true is expected of it and false of the
      // zebra. Code 4 marks neither.
      EXPECT_EQ(entry->IsModified(), entry == section && code != 4) << code;
    }
  }
}

TEST_F(Analyses, OnlyAnAnalysisCommandInTheSameDocumentMayRename) {
  Folder();
  const auto entry = KQxATEntry::GetATEntry(part, Add<GJxZebraAnalysisStyle>(u"Zebra1"));
  const QLxContext context(part->GetBrowserMgr()->GetRoot().Child(KQxATFolderEntry::GetATFolderEntry(part)));
  QHxUtil::GetDocManager().SetActiveDocument(nullptr);
  EXPECT_FALSE(entry->CanRename(context));
  QHxUtil::GetDocManager().SetActiveDocument(part);
  // In the part's own document the answer depends on whether a selection can be built for this
  // context, so the two are compared and no fixed value is expected.
  EXPECT_EQ(entry->CanRename(context), entry->BuildSelection(context) != nullptr);
  TestPart other;
  QHxUtil::GetDocManager().SetActiveDocument(other);
  EXPECT_FALSE(entry->CanRename(context));
}

TEST_F(Analyses, OlderSetupsGetTheirFolderAndEntriesWhenOpened) {
  // Leaving out the entries, and never calling Folder, gives the part the setups of an older file
  // with nothing in the browser for them.
  Add<GJxZebraAnalysisStyle>(u"Zebra1", false);
  const auto bare = Add<GJxDraftAnalysisStyle>(u"Draft1", false);
  // The setup loses its style, but the style stays in its collection, where it can be found again
  // by the shared name.
  part.Edit([&] { bare->SetStyle({}); });
  part.Edit([&] {
    // No style is called Orphan, so this setup cannot be given one, and it is missing from the
    // names expected below.
    const auto orphan = ZObNew<GJxAnalysisSetup>(part.Segment(), u"Orphan", 7);
    EXPECT_TRUE(Collection("AnalysisSetup")->AddStyle(orphan));
  });
  {
    // While this object lives, setups are written as revision 0 with the fields in this order,
    // which has to match what reading that revision expects. The block ends it before the part is
    // opened a second time.
    const auto old = ZObOldRevision::Of<GJxAnalysisSetup>(0, [](const GJxAnalysisSetup& setup, ZObStream& stream) {
      stream.Write(setup.GetIndex());
      stream.Write(setup.GetStyle());
      stream.Write(setup.GetActive());
      stream.Write(setup.GetVisible());
      stream.Write(setup.IsPart());
    });
    part.Reopen();
  }
  // Nothing in this test made the folder, so opening the part did.
  EXPECT_TRUE(KQxATFolderEntry::GetATFolderEntry(part));
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Zebra1", u"Draft1"}));
  const auto draft = KQxATEntry::GetATEntry(part, u"Draft1")->GetAnalysisSetup();
  ASSERT_TRUE(draft && draft->GetStyle());
  EXPECT_EQ(draft->GetStyle()->GetStyleName(), u"Draft1");

  // Opened again, as a file of this release, nothing changes.
  const std::string before = part.Dump();
  part.Reopen();
  EXPECT_EQ(part.Dump(), before);
}

TEST_F(Analyses, OnSetupsThatHaveTheirEntriesTheMigratorOnlyGivesMissingStyles) {
  Folder();
  Add<GJxZebraAnalysisStyle>(u"Zebra1");
  const auto bare = Add<GJxDraftAnalysisStyle>(u"Draft1");
  // Kept to check that the very same style comes back and not another of its name.
  const auto style = bare->GetStyle();
  part.Edit([&] { bare->SetStyle({}); });
  const std::vector<std::u16string> before = Names();

  const ZObSegmentMigrator* const migrator = ZObSegmentMigrator::Find(u"KQxATAddEntriesMigrator");
  ASSERT_TRUE(migrator);
  ZObSegmentMigrationContextZObRef context(part.Segment());
  // The migrator is run by hand on the one setup without a style, not by opening the part.
  context.Add(bare);
  ZObRestoreContext restore;
  part.Edit([&] { EXPECT_OK(migrator->Migrate(context, restore)); });
  EXPECT_EQ(bare->GetStyle(), style);
  // The setup already had its entry, so no second one may appear.
  EXPECT_EQ(Names(), before);
}

}  // namespace
