/*
 * Checks the conversion that replaces selected browser folders by selections of the entries inside
 * them, both between plain lists and between selection sets. Selections are built from the browser
 * entries, run through the conversion, and then mostly compared by their browser paths, which also
 * shows order and duplicates.
 */
#include "host/Browser/KQxBrowserHelper.h"
#include "host/Browser/Model/VYxEntryBase.h"
#include "src/Main/Browser/KQxFolderCmdUtil.h"
#include "src/Scene/Selections/Browser/KQxDocSelection.h"
#include "src/Scene/Selections/Browser/KQxFolderSelections.h"
#include "tests/src/Request/Browser/LetteredPart.h"

namespace {

/// F{A, G{B}, C}, D, with the features selectable through their entries.
class FolderContents : public LetteredPart {
 protected:
  FolderContents() {
    // F must be made first. Grouping takes the parent of the first letter, and B is then inside F,
    // so G becomes a folder within F.
    Group(u"F", u"ABC");
    Group(u"G", u"B");
  }

  SmartPtr<ZPxSelection> Selected(std::u16string_view name) const {
    const QLxAbsPath path = Path(name);
    const SmartPtr<HBxSelection> selection = path.Entry()->BuildSelection(QLxContext(path.Parent()));
    return SmartPtr<ZPxSelection>(SelectionCast<ZPxSelection>(selection));
  }
  static QLxAbsPaths PathsOf(const ZPxSelectionSet::Selections& selections) {
    QLxAbsPaths paths;
    for (const auto& selection : selections) paths.push_back(*selection->HierPath<QLxAbsPath>());
    return paths;
  }

  // Held for the life of the fixture, because the entry of a feature such as D gives a
  // KQxDocSelection through it.
  const KQxBrowserSelectionHelper<VYxFeatureEntry, KQxDocSelection> features;
};

TEST_F(FolderContents, AreWhatFolderSelectionsBecomeWithInnerFoldersOpened) {
  const auto user = Selected(u"F");
  ASSERT_TRUE(SelectionCast<KQxUserBrowserFolderSelection>(user));
  // Built straight from the path, since asking the entry would give a user folder selection
  // instead.
  const auto exported = MakeSmart<KQxCorvixBrowserFolderSelection>(Path(u"G"));
  const auto d = Selected(u"D");
  ASSERT_TRUE(SelectionCast<KQxDocSelection>(d));

  const struct {
    const char* what;
    ZPxSelectionSet::Selections in;
    QLxAbsPaths expected;
  } cases[] = {
      {"a user folder holding a folder", {d, user}, {Path(u"D"), Path(u"A"), Path(u"B"), Path(u"C")}},
      {"a building-design folder", {exported, d}, {Path(u"B"), Path(u"D")}},
      {"the same folder twice", {exported, exported}, {Path(u"B"), Path(u"B")}},
      {"nothing", {}, {}},
  };
  for (const auto& c : cases) {
    // The output starts with D to show that results are appended. The first case therefore ends as
    // D, D, A, B, C.
    ZPxSelectionSet::Selections out{d};
    KQxFolderCmdUtil::ConvertFolderSelectionsToChildSelections(c.in, out);
    QLxAbsPaths expected{Path(u"D")};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(PathsOf(out), expected) << c.what;
    for (const auto& selection : out) {
      EXPECT_FALSE(SelectionCast<KQxFolderSelectionBase>(selection)) << c.what;
    }
  }
}

TEST_F(FolderContents, LeaveOtherSelectionsAsTheyAreAndInTheirOrder) {
  // D is picked first although the browser shows it last, so the result must follow the input and
  // not the browser.
  const ZPxSelectionSet::Selections in{Selected(u"D"), Selected(u"A"), Selected(u"C")};
  ZPxSelectionSet::Selections out;
  KQxFolderCmdUtil::ConvertFolderSelectionsToChildSelections(in, out);
  EXPECT_EQ(out, in);
}

TEST_F(FolderContents, FillASetInTheOrderOfTheConversion) {
  const auto in = MakeSmart<ZPxSelectionSet>(ZPxSelectionSet::Selections{Selected(u"F"), Selected(u"D")});
  const auto out = MakeSmart<ZPxSelectionSet>();
  KQxFolderCmdUtil::ConvertFolderSelectionsToChildSelections(in, out);
  EXPECT_EQ(PathsOf(out->GetSelections()), (QLxAbsPaths{Path(u"A"), Path(u"B"), Path(u"C"), Path(u"D")}));
  EXPECT_EQ(in->Count(), 2u);

  // Null on either side is accepted and does nothing: the set filled above keeps its four
  // selections.
  KQxFolderCmdUtil::ConvertFolderSelectionsToChildSelections(in, nullptr);
  KQxFolderCmdUtil::ConvertFolderSelectionsToChildSelections(nullptr, out);
  EXPECT_EQ(out->Count(), 4u);
}

}  // namespace
