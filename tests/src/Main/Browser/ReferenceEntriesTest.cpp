/*
 * Checks the browser entry of a feature that takes geometry from other documents. The fixture
 * places a shaft in a gearbox and gives a bracket's block an entry of its own; each test then
 * writes a record of sources onto the feature and reads the entry's text, icons and tooltip. A
 * source whose path can be followed is shown under its document, and one whose path leads nowhere
 * is shown by the fallback name in the record. The entry keeps what it has read, so a change of
 * the record has to be followed by a touch or an event.
 */
#include "host/Browser/KQxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "src/Main/Browser/KQxBrowserMessages.h"
#include "src/Main/Browser/References/KQxReferenceEntries.h"
#include "tests/Support/TestAssembly.h"

namespace {

using Cache = WNxCrossReference::Cache;
using Source = WNxCrossReference::SourceData;

/// A bracket whose block takes geometry from a shaft placed in a gearbox.
struct ReferenceEntries : testing::Test {
  ReferenceEntries() {
    // The shaft's place in the gearbox, turned into the passive form that a source record holds. A
    // source with this path can be resolved as long as the gearbox is open.
    shaftInGearbox = WNxOccurrencePath{gearbox.Place(shaft)}.MakePassiveOccPath();
    part.Edit([&] {
      entry = ZObNew<KQxReferenceFeatureEntry>(part->GetBrowserSegment(), block.feature,
                                               part->GetBrowserMgr()->GetRoot().Entry());
    });
  }

  // Replaces the feature's record and makes the entry read it. The touch has an edit of its own,
  // so that it comes after the new record is complete.
  void Record(std::vector<Source> sources) const {
    part.Edit([&] {
      // The earlier record goes first, so that the feature carries one record at a time and a test
      // may call this repeatedly.
      if (const auto earlier = WNxCrossReferenceAttr::GetAttribute(block.feature)) ZOb::Delete(earlier);
      ZObNew<WNxCrossReferenceAttr>(part.Segment(), block.feature, Cache(u"Gearbox", std::move(sources)));
    });
    part.Edit([&] { entry->Touch(VYxEntryBase::kAll); });
  }
  // The fallback equals the name the placed shaft has, so a test that must tell the two apart has
  // to pass another one.
  Source Of(uint32_t kind, PJDxPassiveOccPath path = {}, std::u16string fallback = u"Shaft:1") const {
    return {kind, std::move(path), std::move(fallback)};
  }

  TestPart shaft{u"Shaft"};
  TestAssembly gearbox{u"Gearbox"};
  TestPart part{u"Bracket"};
  TestBlock block = part.AddBlock();
  PJDxPassiveOccPath shaftInGearbox;
  /// Somewhere that the gearbox does not have.
  PJDxPassiveOccPath lost{777};
  ZObRef<KQxReferenceFeatureEntry> entry;
};

TEST_F(ReferenceEntries, ProjectionsNameEachSourceAndListItsPath) {
  // The record names its document with a literal, and the tooltips below expect the same word, so
  // the assembly has to bear this name.
  ASSERT_EQ(gearbox->GetDesignUnit()->GetName(), u"Gearbox");
  EXPECT_EQ(entry->Text(), u"Block1");
  EXPECT_FALSE(entry->HasValidCrossRefCache());
  // The first source resolves and the second does not: in the tooltip Shaft:1 stands one step
  // deeper, beneath Gearbox, while Pin:2 stands by itself. The icon is that of the first source,
  // the edge.
  Record({Of(WNxCrossReference::kProjectedEdge, shaftInGearbox), Of(WNxCrossReference::kProjectedFace, lost, u"Pin:2")});

  EXPECT_TRUE(entry->HasValidCrossRefCache());
  EXPECT_EQ(entry->Text(), u"Block1 (Shaft:1, Pin:2)");
  // The text for editing leaves out the list of sources, so that renaming touches the feature's
  // own name alone.
  EXPECT_EQ(entry->EditableText(), u"Block1");
  EXPECT_EQ(entry->Icon({}), KQxBrowserUtil::CrossReferenceProjectedEdgeIcon());
  EXPECT_EQ(entry->IconTooltip({}),
            u"Reference sources:\n   Gearbox\n      Shaft:1 (Projected Edge)\n   Pin:2 (Projected Face)");
  EXPECT_EQ(entry->GetIconGuid(), KQxReferenceFeatureEntry::guidReferenceFeature);
}

TEST_F(ReferenceEntries, ACopiedSourceIsNamedOnceAndCounted) {
  const Source copy = Of(WNxCrossReference::kFaceCopy, shaftInGearbox);
  // Four sources give two names. The shaft is recorded three times and is named once in the text,
  // with the count 3 in the tooltip; the axle has the count 1. The text puts Axle:1 first although
  // the shaft was recorded first, while the tooltip begins with the shaft.
  Record({copy, Of(WNxCrossReference::kFaceCopy, lost, u"Axle:1"), copy, copy});
  EXPECT_EQ(entry->Text(), u"Block1 (Axle:1, Shaft:1)");
  EXPECT_EQ(entry->Icon({}), KQxBrowserUtil::CrossReferenceFaceCopyIcon());
  EXPECT_EQ(entry->IconTooltip({}),
            u"Reference sources:\n   Gearbox\n      Shaft:1 (3Face Copies)\n   Axle:1 (1Face Copy)");

  // A single source changes the heading of the tooltip to the singular.
  Record({Of(WNxCrossReference::kBodyCopy, shaftInGearbox)});
  EXPECT_EQ(entry->IconTooltip({}), u"Reference source:\n   Gearbox\n      Shaft:1 (1Body Copy)");
  EXPECT_EQ(entry->Icon({}), KQxBrowserUtil::CrossReferenceBodyCopyIcon());
}

TEST_F(ReferenceEntries, EveryKindHasItsIconAndText) {
  // Kinds 6, 8 and 11 have no icon. Kind 11 has no text either, so its tooltip ends in an empty
  // pair of brackets.
  const struct {
    uint32_t kind;
    QLxIcon icon;
    std::u16string_view text;
  } table[] = {
      {1, KQxBrowserUtil::CrossReferenceProjectedEdgeIcon(), u"Projected Edge"},
      {2, KQxBrowserUtil::CrossReferenceProjectedFaceIcon(), u"Projected Face"},
      {3, KQxBrowserUtil::CrossReferenceProjectedLoopIcon(), u"Projected Loop"},
      {4, KQxBrowserUtil::CrossReferenceProjectedSketchGeomIcon(), u"Projected Sketch Geometry"},
      {5, KQxBrowserUtil::CrossReferenceProjectedPLWNGeomIcon(), u"Projected Drawing Geometry"},
      {6, QLxIcon::kNone, u"Projected Cut Edges"},
      {8, QLxIcon::kNone, u"Projected Point"},
      {11, QLxIcon::kNone, u""},
  };
  for (const auto& row : table) {
    // The unresolvable path keeps the tooltip to one source line with the fallback name, so only
    // the kind differs between rows.
    Record({Of(row.kind, lost, u"Pin:1")});
    EXPECT_EQ(entry->Icon({}), row.icon) << row.kind;
    EXPECT_EQ(entry->IconTooltip({}), HBxFormat(u"Reference source:\n   Pin:1 ({})", row.text)) << row.kind;
  }
}

TEST_F(ReferenceEntries, AClosedSourceDocumentShowsTheNamesLastSeen) {
  // The fallback differs from the real name Shaft:1, which shows that the text after closing comes
  // from the record. The Gearbox line is missing from the tooltip too, as the path can no longer
  // be followed.
  Record({Of(WNxCrossReference::kProjectedLoop, shaftInGearbox, u"Shaft:1 (seen)")});
  QHxUtil::GetDocManager().CloseDocument(gearbox);
  EXPECT_EQ(entry->Text(), u"Block1 (Shaft:1 (seen))");
  EXPECT_EQ(entry->IconTooltip({}), u"Reference source:\n   Shaft:1 (seen) (Projected Loop)");
}

TEST_F(ReferenceEntries, WithoutItsRecordTheFeatureShowsItsOwnTextAndMayBeFiltered) {
  Record({Of(WNxCrossReference::kProjectedEdge, shaftInGearbox)});
  const QLxAbsPath root = part->GetBrowserMgr()->GetRoot();
  root.Arrangement()->AddFilter(kReferenceFeaturesFilter);
  // The filter does not hide a feature that has a record. Once the record is deleted below, the
  // same filter hides it.
  EXPECT_TRUE(entry->ShouldDisplay(QLxContext(root)));

  part.Edit([&] { ZOb::Delete(WNxCrossReferenceAttr::GetAttribute(block.feature)); });
  EXPECT_FALSE(entry->ShouldDisplay(QLxContext(root)));
  root.Arrangement()->RemoveFilter(kReferenceFeaturesFilter);
  EXPECT_TRUE(entry->ShouldDisplay(QLxContext(root)));
  // Deleting the record does not reach the entry by itself, so it still counts its copy as valid.
  // The event makes it drop that copy, although the handler returns false.
  EXPECT_TRUE(entry->HasValidCrossRefCache());
  EXPECT_FALSE(entry->OnEvent(ZObEvent(block.feature, 13)));
  EXPECT_FALSE(entry->HasValidCrossRefCache());
  EXPECT_EQ(entry->Text(), u"Block1");
  EXPECT_EQ(entry->IconTooltip({}), u"");
  EXPECT_EQ(entry->Icon({}), QLxIcon::kNone);
}

TEST_F(ReferenceEntries, TheRecordIsKeptWithTheDocumentAndASickFeatureWarns) {
  Record({Of(WNxCrossReference::kProjectedEdge, shaftInGearbox)});
  EXPECT_EQ(entry->SecondStateIcon({}), QLxIcon::kNone);
  block.feature->SetSick();
  EXPECT_EQ(entry->SecondStateIcon({}), KQxBrowserUtil::WarningIcon());
  EXPECT_FALSE(entry->CanRename({}));

  const std::u16string before = entry->Text();
  ExpectSurvivesSaveAndOpen(part);
  part.Reopen();
  ZObRef<KQxReferenceFeatureEntry> reopened;
  // The entry of the fixture belongs to the document before reopening, so the loaded one is looked
  // up among the root's children.
  for (const auto& child : part->GetBrowserMgr()->GetRoot().Entry()->Children()) {
    if (const auto found = ZObRef<KQxReferenceFeatureEntry>::DynamicCast(child)) reopened = found;
  }
  ASSERT_TRUE(reopened);
  EXPECT_TRUE(reopened->HasValidCrossRefCache());
  EXPECT_EQ(reopened->Text(), before);
}

}  // namespace
