/*
 * Checks the browser folder that lists a document's model states. The fixture makes a part and its
 * folder, and the tests then change the states through the document and read the outcome from the
 * folder's children, text and actions. What the folder answers depends on the context it is asked
 * in, so the root's path and the folder's own path are kept apart throughout. Reopening the part
 * calls for fetching the folder again before it is used.
 */
#include "host/Browser/KQxBrowserUtil.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "src/Main/Browser/ModelStates/KQxModelStateEntry.h"
#include "src/Main/Browser/ModelStates/KQxModelStatesFolderEntry.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"
#include "tests/Support/BrowserOutline.h"
#include "tests/Support/TestPart.h"

namespace {

struct ModelStates : testing::Test {
  PJDxDocument& Doc() const { return *dynamic_cast<PJDxDocument*>(part.Doc()); }
  QLxAbsPath FolderPath() const { return part->GetBrowserMgr()->GetRoot().Child(folder); }
  // Collects the texts as a user would see them: the children are taken in the context of the
  // folder's own path, and those that should not be displayed there are left out.
  std::vector<std::u16string> Names() const {
    std::vector<std::u16string> names;
    const QLxContext context(FolderPath());
    for (const auto& child : folder->Children(context)) {
      if (child->ShouldDisplay(context)) names.push_back(child->Text(context));
    }
    return names;
  }

  TestPart part;
  // Made from the part, so it has to be declared after it. The first test asserts that it is not
  // empty.
  ZObRef<KQxModelStatesFolderEntry> folder = KQxModelStatesFolderEntry::AddModelStatesFolder(part);
};

TEST_F(ModelStates, ListTheStatesInOrderAndNameTheActiveOne) {
  ASSERT_TRUE(folder);
  // Asking again gives back the folder that is already there, not a second one.
  EXPECT_EQ(KQxModelStatesFolderEntry::AddModelStatesFolder(part), folder);
  const QLxContext context(part->GetBrowserMgr()->GetRoot());
  // With no state added yet, the folder shows no children, and its text names no active state.
  EXPECT_FALSE(folder->CanExpand(context));
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(folder->Text(), u"Model States");

  const auto light = Doc().AddModelState(u"Light");
  Doc().AddModelState(u"Heavy");
  EXPECT_TRUE(folder->CanExpand(context));
  const std::u16string primary = PJDxRep::LocalizedPrimaryRepName();
  EXPECT_EQ(Names(), (std::vector<std::u16string>{primary, u"Light", u"Heavy"}));
  // Adding states does not activate them, so the primary one is still named here.
  EXPECT_EQ(folder->Text(), u"Model States: " + primary);

  Doc().ActivateRep(light);
  EXPECT_EQ(folder->Text(), u"Model States: (Light)");
  const auto entries = folder->Children(QLxContext(FolderPath()));
  // Index 0 is the primary state, so Light, the first one added, is at index 1.
  const auto* const active = dynamic_cast<const KQxModelStateEntry*>(entries[1].Get());
  ASSERT_TRUE(active);
  EXPECT_TRUE(active->IsActive());
  EXPECT_EQ(active->FontStyle({}), QLxEntry::EFontStyle::kBold);
  EXPECT_EQ(active->GetExpansionId(), light->RepID());
  EXPECT_TRUE(active->CanRename({}));
  EXPECT_FALSE(dynamic_cast<const KQxModelStateEntry*>(entries[0].Get())->CanRename({}));
  EXPECT_EQ(active->SecondStateIcon({}), KQxBrowserUtil::RepresentationEntryIcon(true));
  EXPECT_EQ(entries[0]->SecondStateIcon({}), KQxBrowserUtil::RepresentationEntryIcon(false));
  // Without this, two equal icons would let both checks above pass without showing a difference
  // between active and inactive.
  EXPECT_NE(KQxBrowserUtil::RepresentationEntryIcon(true), KQxBrowserUtil::RepresentationEntryIcon(false));

  QLxAbsPath path;
  ASSERT_TRUE(SrvKQxBrowserFolderUtil::FindModelStateBrowserPath(part, PJDxRepInfo::Of(*light), path));
  EXPECT_EQ(path.Entry(), entries[1]);
  // No state has the ID 99. The search fails and leaves the path as the earlier call set it, which
  // the next line confirms.
  EXPECT_FALSE(SrvKQxBrowserFolderUtil::FindModelStateBrowserPath(part, PJDxRepInfo{99, u"Gone"}, path));
  EXPECT_EQ(path.Entry(), entries[1]);
}

TEST_F(ModelStates, EntriesAreKeptWhenTheStatesChangeAndMadeAnewAfterOpening) {
  Doc().AddModelState(u"Light");
  // Holds the primary state and Light, so indexes 0 and 1 can be compared after Heavy is added.
  const auto before = folder->Children();
  Doc().AddModelState(u"Heavy");
  const auto after = folder->Children();
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1], before[1]);

  part.Reopen();
  const auto reopened = KQxModelStatesFolderEntry::AddModelStatesFolder(part);
  ASSERT_TRUE(reopened);
  // The helper functions read this member, so it has to refer to the reopened document's folder
  // before the names are collected.
  folder = reopened;
  EXPECT_EQ(Names(), (std::vector<std::u16string>{PJDxRep::LocalizedPrimaryRepName(), u"Light", u"Heavy"}));
}

}  // namespace

namespace {

TEST_F(ModelStates, OfferToAddAStateDirectlyUnderTheRoot) {
  // The context decides: seen from the root the folder offers one action, seen from its own path
  // it offers none.
  const QLxContext root(part->GetBrowserMgr()->GetRoot());
  const auto actions = folder->GetActions(root);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].id, KQxModelStatesFolderEntry::kAddModelStateAction);
  // No helper is there to enable it.
  EXPECT_FALSE(actions[0].enabled);
  QLxExtendedTooltip tooltip;
  folder->GetActionTooltip(root, actions[0].id, tooltip);
  ASSERT_EQ(tooltip.Items().size(), 1u);
  EXPECT_EQ(tooltip.Items()[0].text, u"Add a model state to the document.");

  EXPECT_TRUE(folder->GetActions(QLxContext(FolderPath())).empty());
}

}  // namespace
