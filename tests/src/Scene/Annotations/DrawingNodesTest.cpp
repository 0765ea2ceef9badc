/*
 * Checks, for two kinds of drawing node, that a node can be found from the emblem it was
 * initialised with, and that terminating it ends this link and drops its selector.
 */
#include "host/Drawing/XLxEmblem.h"
#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Scene/Annotations/XLxDrawingNodes.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "tests/Support/TestPart.h"

namespace {

// Makes no selection; it is only there to give the node something to release.
struct NoSelection : GJxDisplayListSelector {
  SmartPtr<ZPxSelection> MakeSelection(const ZObRef<GJxDisplayListItem>&, const GJxScenePath&,
                                       const ZPxSelectionFilter&, const OgmPoint3d&) const override {
    return nullptr;
  }
};

template <class Node>
struct DrawingNodes : testing::Test {
  TestPart part;
};

using Kinds = testing::Types<XLxEmblemNode, XLxTableNode>;
TYPED_TEST_SUITE(DrawingNodes, Kinds);

TYPED_TEST(DrawingNodes, AreFoundFromWhatTheyShowUntilTheyAreTerminated) {
  const auto emblem = ZObNew<XLxEmblem>(this->part.Segment(), OgmPoint3d(1, 2, 0));
  const auto node = ZObNew<TypeParam>(this->part.Segment());
  node->Initialize(emblem);
  EXPECT_EQ(GJxSceneTagMap::Get().GetScene<TypeParam>(emblem), node);
  EXPECT_TRUE(TypeParam::Extra::Head().IsKestrale());

  // Set before terminating, so that the empty selector at the end shows it was dropped and not
  // merely missing.
  node->SetSelector(std::make_unique<NoSelection>());
  node->Terminate();
  EXPECT_FALSE(GJxSceneTagMap::Get().GetScene<TypeParam>(emblem));
  EXPECT_FALSE(node->GetSelector());
}

}  // namespace
