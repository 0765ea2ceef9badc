/*
 * Checks browser helpers against a real part: attributes attached to an object, the origin's axes,
 * planes and their visibility, and the observers that mark browser entries as modified. Some tests
 * compare a text dump of the part from before and after, which shows that a read or a temporary
 * change leaves no trace in the document. Small local classes stand in for a picked plane and for
 * a design view modifier.
 */
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/Attributes/YKxAttribMgr.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Main/Browser/KQxAttributeUtil.h"
#include "src/Main/Browser/KQxOriginUtil.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"
#include "src/Scene/Selections/Browser/KQxDocSelection.h"
#include "tests/src/Request/Browser/LetteredPart.h"

namespace {

TEST(AttributeUtil, CreatesOnWritingOnlyAndKeepsToOneType) {
  const TestPart part;
  const NZxPathedObject plane(MakeSmart<WNxNZxObject>(part.XYPlane()));
  // Taken before the failed read, so that the comparison shows that asking for a missing attribute
  // creates neither the set nor the attribute.
  const std::string before = part.Dump();
  std::u16string text;
  int32_t number = 0;
  EXPECT_FALSE(KQxAttributeUtil::GetAttributeValue(plane, u"Set", u"Note", text));
  EXPECT_EQ(part.Dump(), before);

  EXPECT_TRUE(KQxAttributeUtil::SetAttributeValue(plane, u"Set", u"Note", u"first"));
  EXPECT_TRUE(KQxAttributeUtil::SetAttributeValue(plane, u"Set", u"Note", u"second"));
  // The attribute exists but holds text, so reading it as a number fails; a value is not
  // converted.
  EXPECT_FALSE(KQxAttributeUtil::GetAttributeValue(plane, u"Set", u"Note", number));
  EXPECT_TRUE(KQxAttributeUtil::GetAttributeValue(plane, u"Set", u"Note", text) && text == u"second");

  // The set exists by now, made by the first write, so the lookup that leaves a missing set alone
  // can be dereferenced here.
  KQxAttributeUtil::GetAttributeSet(plane, u"Set", KQxAttributeUtil::EMissing::kLeave)->AddAttribute(u"Count", 7);
  // A write of another type is refused and the old value stays: 7 is still read below.
  EXPECT_FALSE(KQxAttributeUtil::SetAttributeValue(plane, u"Set", u"Count", u"eight"));
  EXPECT_TRUE(KQxAttributeUtil::GetAttributeValue(plane, u"Set", u"Count", number) && number == 7);
}

TEST(Origin, IsFoundAgainAndRepairedInOlderDocuments) {
  const TestPart part;
  const auto y = part.YAxis();
  const auto plane = part.XZPlane();
  EXPECT_EQ(KQxOriginUtil::GetOriginAxes(part.Fragment()), (std::array{part.XAxis(), y, part.ZAxis()}));

  // These lines imitate an older document: the axis is hidden and has no label, and the plane has
  // an unexpected one. The axis and the plane must still be found afterwards, so the lookup can't
  // depend on labels.
  WNxBrowserUtil::MakeBrowserInvisible(y);
  y->SetBrowserLabel(u"");
  plane->SetBrowserLabel(u"Plane2");
  ZObRestoreContext restore;
  restore.Queue(u"KQxOriginWorkFeaturesBrowserVisibleMigrator", y);
  ASSERT_OK(restore.RunMigrators());
  EXPECT_TRUE(y->IsBrowserVisible());
  EXPECT_EQ(part.YAxis(), y);
  EXPECT_EQ(part.XZPlane(), plane);
}

TEST(Origin, IsShownForAWhileAndPutBack) {
  const TestPart part;
  part.AddBlock();
  const auto node = SceneOf<KQxWorkplaneNode>(part.XYPlane());
  // With automatic sizing off, the box set below stays at 2 by 2, and a later change of its corner
  // can only come from the temporary showing.
  part.XYPlane()->SetAutoResizable(false);
  node->UpdateBox({-1, -1, 0}, {1, 1, 0});
  const GJxScenePath path{part->GetSceneRoot()};
  const auto origin = KQxOriginUtil::GetOriginGeometries(path);
  ASSERT_EQ(origin.size(), 7u);
  const std::string before = part.Dump();

  KQxOriginUtil::MakeOriginGeometriesVisible(true, origin, {}, path);
  EXPECT_TRUE(GJxSceneContext(nullptr, path + node).IsVisible());
  EXPECT_GT(node->GetUpperRight().x, 1);
  // Hiding takes the same list and path as showing did, and brings back both the visibility and
  // the box, so the dump equals the first one.
  KQxOriginUtil::MakeOriginGeometriesVisible(false, origin, {}, path);
  EXPECT_FALSE(GJxSceneContext(nullptr, path + node).IsVisible());
  EXPECT_EQ(node->GetUpperRight(), OgmPoint3d(1, 1, 0));
  EXPECT_EQ(part.Dump(), before);

  // A plane named in the third argument is left at its own size while the origin is shown.
  KQxOriginUtil::MakeOriginGeometriesVisible(true, origin, {part.XYPlane()}, path);
  EXPECT_EQ(node->GetUpperRight(), OgmPoint3d(1, 1, 0));
}

// A selection with an empty path that answers with the plane it was given, so the origin helpers
// can be tried without a real pick in the browser.
class PlanePick : public KQxDocSelection {
  ZPX_SELECTION(KQxDocSelection, 659);

 public:
  explicit PlanePick(const ZObRef<WNxPlane>& plane) : KQxDocSelection(QLxAbsPath()), m_plane(plane) {}
  ZObRef<WNxObject> GetSelectionObject() const override { return m_plane; }

 private:
  ZObRef<WNxPlane> m_plane;
};

TEST(Origin, IsShownThroughItsSelection) {
  const TestPart part;
  const PlanePick plane(part.XYPlane());
  const KQxDocSelection other{QLxAbsPath()};
  // Starts as true so that the first check proves that the call wrote false into it.
  bool visible = true;
  EXPECT_TRUE(KQxOriginUtil::IsOriginSelection(&plane, &visible) && !visible);
  EXPECT_TRUE(KQxOriginUtil::ChangeOriginVisibility(&plane, true));
  EXPECT_TRUE(KQxOriginUtil::IsOriginSelection(&plane, &visible) && visible);
  EXPECT_FALSE(KQxOriginUtil::ChangeOriginVisibility(&other, true));
}

// A modifier whose activation and passivation do nothing; only its type matters to the observers
// under test.
class Override : public ZPxDesignViewModifier {
  ZOB_CLASS(Override, ZPxDesignViewModifier);

 public:
  explicit Override(uint32_t type) : m_type(type) {}
  uint32_t Type() const override { return m_type; }
  HBxResult Activate(ZPxSceneDoc&) override { return {}; }
  HBxResult Passivate(ZPxSceneDoc&) override { return {}; }

 private:
  uint32_t m_type;
};
ZOB_DEFINE_TRANSIENT(Override);

TEST(BrowserObservers, FollowTheActiveViewAndRestInABatch) {
  const TestPart part;
  const auto manager = part->GetDesignViewMgr();
  const auto root = part->GetDefaultArrangement()->RootEntry();
  // Tells whether adding a modifier to the view marks the root entry. The flag is cleared first,
  // since a mark from an earlier call would otherwise pass for a new one.
  const auto marks = [&](const ZObRef<ZPxDesignView>& view, uint32_t type = ZPxDesignViewModifier::kBackgroundType) {
    root->SetModified(false);
    EXPECT_OK(view->AddModifier(ZObNew<Override>(view->Segment(), type)));
    return root->IsModified();
  };
  ZObRef<ZPxDesignView> first = manager->GetActiveDesignView(), second;
  ASSERT_OK(manager->AddDesignView(u"Second", second));
  EXPECT_TRUE(marks(first));
  // The active view alone is not enough: a modifier of a type that the browser doesn't follow
  // leaves the entry unmarked.
  EXPECT_FALSE(marks(first, 0x6000));

  // Activating the second view moves the observers to it. Aborting the transaction must move them
  // back, or the second view would still mark the entry.
  ZObTxn change;
  ASSERT_OK(manager->ActivateDesignView(second));
  EXPECT_FALSE(marks(first));
  EXPECT_TRUE(marks(second));
  change.Abort();
  EXPECT_FALSE(marks(second));
  {
    // The observers rest as long as this object lives, hence the inner block that ends it before
    // the next step.
    const SrvKQxBrowserFolderUtil::BrowserObserversReinitHelper pause(part);
    EXPECT_FALSE(marks(first));
  }
  {
    const KQxBrowserFolderBatchAttributeChange batch(*part.Doc());
    EXPECT_FALSE(marks(first));
  }
  // Changes made during the batch were not marked one by one, so its end asks for a full rebuild,
  // after which marking works again.
  EXPECT_TRUE(part->GetDefaultArrangement()->NeedsFullRebuild());
  EXPECT_TRUE(marks(first));
}

}  // namespace
