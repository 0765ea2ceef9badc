#include "host/Database/ZObDefine.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/Attributes/YKxAttribMgr.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "src/Main/Browser/KQxAttributeUtil.h"
#include "src/Main/Browser/KQxOriginUtil.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"
#include "tests/src/Request/Browser/LetteredPart.h"

namespace {

TEST(AttributeUtil, CreatesOnWritingOnlyAndKeepsToOneType) {
  const TestPart part;
  const NZxPathedObject plane(MakeSmart<WNxNZxObject>(part.XYPlane()));
  const std::string before = part.Dump();
  std::u16string text;
  int32_t number = 0;
  EXPECT_FALSE(KQxAttributeUtil::GetAttributeValue(plane, u"Set", u"Note", text));
  EXPECT_EQ(part.Dump(), before);

  EXPECT_TRUE(KQxAttributeUtil::SetAttributeValue(plane, u"Set", u"Note", u"first"));
  EXPECT_TRUE(KQxAttributeUtil::SetAttributeValue(plane, u"Set", u"Note", u"second"));
  EXPECT_FALSE(KQxAttributeUtil::GetAttributeValue(plane, u"Set", u"Note", number));
  EXPECT_TRUE(KQxAttributeUtil::GetAttributeValue(plane, u"Set", u"Note", text) && text == u"second");

  KQxAttributeUtil::GetAttributeSet(plane, u"Set", KQxAttributeUtil::EMissing::kLeave)->AddAttribute(u"Count", 7);
  EXPECT_FALSE(KQxAttributeUtil::SetAttributeValue(plane, u"Set", u"Count", u"eight"));
  EXPECT_TRUE(KQxAttributeUtil::GetAttributeValue(plane, u"Set", u"Count", number) && number == 7);
}

TEST(Origin, IsFoundAgainAndRepairedInOlderDocuments) {
  const TestPart part;
  const auto y = part.YAxis();
  const auto plane = part.XZPlane();
  EXPECT_EQ(KQxOriginUtil::GetOriginAxes(part.Fragment()), (std::array{part.XAxis(), y, part.ZAxis()}));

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
  const auto marks = [&](const ZObRef<ZPxDesignView>& view, uint32_t type = ZPxDesignViewModifier::kBackgroundType) {
    root->SetModified(false);
    EXPECT_OK(view->AddModifier(ZObNew<Override>(view->Segment(), type)));
    return root->IsModified();
  };
  ZObRef<ZPxDesignView> first = manager->GetActiveDesignView(), second;
  ASSERT_OK(manager->AddDesignView(u"Second", second));
  EXPECT_TRUE(marks(first));
  EXPECT_FALSE(marks(first, 0x6000));

  ZObTxn change;
  ASSERT_OK(manager->ActivateDesignView(second));
  EXPECT_FALSE(marks(first));
  EXPECT_TRUE(marks(second));
  change.Abort();
  EXPECT_FALSE(marks(second));
  {
    const SrvKQxBrowserFolderUtil::BrowserObserversReinitHelper pause(part);
    EXPECT_FALSE(marks(first));
  }
  {
    const KQxBrowserFolderBatchAttributeChange batch(*part.Doc());
    EXPECT_FALSE(marks(first));
  }
  EXPECT_TRUE(part->GetDefaultArrangement()->NeedsFullRebuild());
  EXPECT_TRUE(marks(first));
}

}  // namespace
