/*
 * Checks the helpers that link model objects to the displayed scene: the shapes of a body, the
 * display node of an object, the occurrence path of a selection and the redraw after a style
 * change. The tests build small parts and assemblies and compare what the scene reports with them.
 */
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSelection.h"
#include "src/Main/KQxUtil.h"
#include "tests/Support/TestAssembly.h"

namespace {

// Carries a scene path and nothing else. Drawing and bounds are stubs, because the occurrence
// lookup below is given the selection for its path.
class PathSelection : public GJxSelection {
 public:
  explicit PathSelection(GJxScenePath path) : GJxSelection(std::move(path)) {}
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }
};

}  // namespace

TEST(KQxUtilScene, GivesTheShapesThatAreShown) {
  TestPart part;
  part.AddBlock();
  EXPECT_THAT(KQxUtil::GetBodies(part.Part(), part.Body()), testing::ElementsAre(part.Shape()));
  EXPECT_EQ(KQxUtil::GetBody(part.Part(), part.Body()), part.Shape());
  // The index counts from 0, so 1 is past the single shape and gives nothing.
  EXPECT_FALSE(KQxUtil::GetBody(part.Part(), part.Body(), 1));
  EXPECT_FALSE(KQxUtil::GetBody(part.Part(), nullptr));

  EXPECT_EQ(KQxUtil::GetDisplayNodeOfObject(part.XYPlane()).object, part.XYPlane());
  EXPECT_FALSE(KQxUtil::GetDisplayNodeOfObject(part.Body()).object);
}

TEST(KQxUtilScene, FindsTheOccurrenceBelowAComponent) {
  TestPart part, stranger;
  TestAssembly inner, top;
  const auto lower = inner.Place(part), upper = top.Place(inner);
  // The ids run from the outer instance to the inner one, starting at the top assembly.
  const PathSelection pick(
      SceneOf<ZJxAssmNode>(top.Assembly())->GetInstanceScenePath({upper->GetId(), lower->GetId()}, true));
  EXPECT_EQ(KQxUtil::GetOccurrence(top.Component(), &pick), (WNxOccurrencePath{upper, lower}));
  EXPECT_EQ(KQxUtil::GetOccurrence(inner.Component(), &pick), WNxOccurrencePath{lower});
  // The part is the end of the path, so the answer is a path with no steps. That differs from the
  // stranger below, which is not on the path and gives no answer at all.
  EXPECT_EQ(KQxUtil::GetOccurrence(part.Component(), &pick), WNxOccurrencePath());
  EXPECT_FALSE(KQxUtil::GetOccurrence(stranger.Component(), &pick));
}

TEST(KQxUtilScene, AChangedStyleRedrawsTheScenesThatHaveIt) {
  TestPart part;
  const auto root = SceneOf<GJxSceneNode>(part.Part());
  const uint32_t before = root->Revision();
  KQxUtil::NotifyStyleChangeToAllDocuments(u"No such style");
  EXPECT_EQ(root->Revision(), before);
  const auto styles = part->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_RenderingCollection);
  // The revision serves as the sign of a redraw. The part's own default rendering style must raise
  // it, where the unknown name did not.
  KQxUtil::NotifyStyleChangeToAllDocuments(styles->GetDefaultStyle()->GetStyleName());
  EXPECT_GT(root->Revision(), before);
}
