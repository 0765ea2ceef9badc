/*
 * The tests put the dimensions of an extruded circle into a scene node and check what is drawn,
 * what is invalidated and when the circle's sketch can be seen. The fixture writes dimension infos
 * for the feature and turns them into attributes, and ShowDimensions makes one display item from
 * each attribute it finds, so attributes have to exist before it is called. The tests then act
 * through the part's component and read the outcome back from the node or from a recording of the
 * scene root. Recording also builds invalid items again, so validity has to be checked before the
 * texts are read.
 */
#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Main/FeatureDimensions/JTxFeatureDimUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Main/Units/KQxUnitUtil.h"
#include "src/Scene/Dimensions/KQxDimensionItems.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSketch.h"

namespace {

using Kind = WNxFeatureDimInfo::Kind;
using DimType = KQxBaseDimensionStateAttr::EDimTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Visibility is asked of a whole path, because a sketch is shown or hidden per occurrence under
// the root.
bool IsSeen(const GJxScenePath& path) { return GJxSceneContext(nullptr, path).IsVisible(); }

/// An extrusion of a circle, whose dimensions are shown while it is edited: its distance, and the circle's diameter.
struct FeatureDimNode : testing::Test {
  // The order matters: the extrusion needs the finished sketch, and the infos need the extrusion's
  // distance and its feature.
  FeatureDimNode() {
    part.Edit([&] {
      sketch.Circle({5, 10}, 2);
      // The diameter of the circle of radius 2 is 4, which is later written as 40 because texts
      // are in millimetres.
      diameter = part.Fragment()->New<WNxReal>(4, WNxUnitSimpleLength());
    });
    extrusion = part.AddExtrusion(sketch.Sketch(), 5);
    // The sketch starts hidden, so that seeing it later can only come from showing the dimensions.
    KQxSceneNodeUtil::MakeNodeUserInvisible(KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch()), sketch.Sketch());
    part.Edit([&] {
      infos = part.Fragment()->New<WNxFeatureDimInfoState>();
      // A linear dimension is anchored at its two ends. The diameter below is anchored at the
      // centre (5, 10) and at (7, 10), a point of the circle 2 away.
      AddInfo(extrusion.Dimension(0), Kind::kLinear, {{0, 0, 0}, {4, 0, 0}});
      AddInfo(diameter, Kind::kDiameter, {{5, 10, 0}, {7, 10, 0}});
      EXPECT_OK(JTxFeatureDimUtil::CreateDimensionAttrs(infos, extrusion.feature));
    });
  }
  void AddInfo(const ZObRef<WNxReal>& value, Kind kind, std::vector<OgmPoint3d> anchors) {
    const auto info = ZObNew<WNxFeatureDimInfo>(part.Segment(), value, kind);
    info->Place(std::move(anchors));
    infos->AddFeatureDimInfo(info);
  }
  // The feature is searched afresh on each call, so the result is empty once its attributes have
  // been cleared.
  ZObRefVect<KQxFeatureDimensionStateAttr> Attributes() const {
    ZObRefVect<KQxFeatureDimensionStateAttr> found;
    for (WNxAttributeIterator<KQxFeatureDimensionStateAttr> i(extrusion.feature); i.Next();)
      found.push_back(i.Current());
    return found;
  }
  /// A node showing the feature's dimensions, which made its sketch visible for them.
  ZObRef<KQxFeatureDimNode> ShowDimensions() {
    const auto node = ZObNew<KQxFeatureDimNode>(root->Segment());
    root->AddChild(node);
    OZxFeatureDimensionsUtil& service = *GetStaticInterface<OZxFeatureDimensionsUtil>();
    for (const auto& attribute : Attributes()) {
      // Each attribute's state is brought up to date before an item is made from it.
      EXPECT_TRUE(service.UpdateFeatureDimensionState(attribute));
      node->GetDisplayList()->Add(ZObNew<KQxFeatureDimensionItem>(node->Segment(), attribute));
    }
    // The sketch is made visible and also entered in the node's override list. Both steps belong
    // together: the tests expect it to be hidden again when the node is deleted or the sketch is
    // taken off the list.
    KQxSceneNodeUtil::MakeNodeOccurenceVisible(SketchScene(), SketchPath(), {});
    node->AddNodeToVisOverrideList(sketch.Sketch());
    return node;
  }
  ZObRef<GJxSceneNode> SketchScene() const { return KQxSceneNodeUtil::SketchNodeOf(sketch.Sketch()); }
  GJxScenePath SketchPath() const { return {root, SketchScene()}; }
  // Draws the scene anew on each call, which gives invalidated items their new texts.
  std::vector<std::u16string> TextsDrawn() const {
    std::vector<std::u16string> texts;
    for (const auto& call : Recording(*root).Calls(HWxPrimitive::kText)) texts.push_back(call.text);
    return texts;
  }

  TestPart part;
  // The root and the sketch are initialised from the part, so the part has to be declared before
  // them.
  ZObRef<VYxPartNode> root = ZObRef<VYxPartNode>::DynamicCast(part->GetSceneRoot());
  TestSketch sketch{part.XYPlane()};
  ZObRef<WNxReal> diameter;
  TestFeature extrusion;
  ZObRef<WNxFeatureDimInfoState> infos;
};

TEST_F(FeatureDimNode, ShowsTheFeaturesDimensionsUntilDeletedThenHidesItsSketchAgain) {
  std::vector<uint32_t> codes;
  // The types are compared as numbers, which pins the values of the enumeration as well as the
  // choice of type. There is one for each of the two infos, in no fixed order.
  for (const auto& attribute : Attributes()) codes.push_back(static_cast<uint32_t>(attribute->GetDimType()));
  EXPECT_THAT(codes, UnorderedElementsAre(4u, 1u));

  ASSERT_TRUE(SketchScene());
  EXPECT_FALSE(IsSeen(SketchPath()));
  const auto node = ShowDimensions();
  EXPECT_TRUE(IsSeen(SketchPath()));
  // A feature's diameter is written with the suffix that feature dimensions give it.
  EXPECT_THAT(TextsDrawn(), UnorderedElementsAre(u"50", u"\u230040..."));
  const auto texts = Recording(*root).Calls(HWxPrimitive::kText);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().color, CurrentColorScheme().GetDimensionColor());

  // The distance goes from 5 to 7 cm, so its text goes from 50 to 70 while the diameter keeps its
  // own.
  part.SetParameter(extrusion.Dimension(0), u"7 cm");
  KQxFeatureDimUtil::InvalidateFeatureDimNode(part.Component());
  // This has to come before the next drawing, which would build the items again and make them
  // valid.
  for (const auto& item : node->GetDisplayList()->GetItemsOfKind<KQxFeatureDimensionItem>())
    EXPECT_FALSE(item->IsValid());
  EXPECT_THAT(TextsDrawn(), UnorderedElementsAre(u"70", u"\u230040..."));

  KQxFeatureDimUtil::DeleteFeatureDimNode(part.Component());
  EXPECT_THAT(root->GetChildrenOfKind<KQxFeatureDimNode>(), IsEmpty());
  EXPECT_FALSE(IsSeen(SketchPath()));
  EXPECT_THAT(TextsDrawn(), IsEmpty());
}

TEST_F(FeatureDimNode, AnUnknownKindOfDimensionGetsNoStates) {
  part.Edit([&] {
    // The attributes made by the fixture have to go first, or the search at the end would find
    // them.
    JTxFeatureDimUtil::ClearDimensionAttrs(extrusion.feature);
    infos->ClearFeatureDimInfo();
    AddInfo(extrusion.Dimension(0), static_cast<Kind>(9), {{0, 0, 0}, {4, 0, 0}});
    // Counted after the info was added, so that an equal count afterwards means no half-made state
    // was left in the segment. The call still reports success for a kind it makes nothing for.
    const size_t objects = part.Segment().Objects().size();
    EXPECT_OK(JTxFeatureDimUtil::CreateDimensionAttrs(infos, extrusion.feature));
    EXPECT_EQ(part.Segment().Objects().size(), objects);
  });
  EXPECT_THAT(Attributes(), IsEmpty());
}

TEST_F(FeatureDimNode, DeletingWhereThereIsNoneChangesNothing) {
  const size_t children = root->GetChildren().size();
  KQxFeatureDimUtil::DeleteFeatureDimNode(part.Component());
  KQxFeatureDimUtil::InvalidateFeatureDimNode(part.Component());
  // A null component has to be accepted too, and leave the scene as it was.
  KQxFeatureDimUtil::DeleteFeatureDimNode(nullptr);
  EXPECT_EQ(root->GetChildren().size(), children);
}

TEST_F(FeatureDimNode, ASketchListedTwiceIsRestoredOnceAndStaysListedOnce) {
  const auto node = ShowDimensions();
  // ShowDimensions has already listed the sketch, so this is the second entry of the same one.
  node->AddNodeToVisOverrideList(sketch.Sketch());
  // With false the sketch is hidden but stays listed; with true, as below, it leaves the list as
  // well.
  node->RemoveNodeFromVisOverrideList(sketch.Sketch(), false);
  EXPECT_THAT(node->GetVisOverrideList(), ElementsAre(sketch.Sketch()));
  EXPECT_FALSE(IsSeen(SketchPath()));
  node->RemoveNodeFromVisOverrideList(nullptr, true);
  node->RemoveNodeFromVisOverrideList(sketch.Sketch(), true);
  EXPECT_THAT(node->GetVisOverrideList(), IsEmpty());
}

TEST_F(FeatureDimNode, InvalidatingLeavesOtherItemsAlone) {
  const auto node = ShowDimensions();
  const auto other = ZObNew<KQxPlacementDimensionItem>(node->Segment());
  other->BuildDisplayList(nullptr);
  const auto plain = ZObNew<GJxDisplayList>(node->Segment());
  // A plain list inside the node is not a feature dimension, so invalidating has to pass over it
  // without failing.
  node->GetDisplayList()->Add(plain);
  KQxFeatureDimUtil::InvalidateFeatureDimNode(part.Component());
  EXPECT_FALSE(node->GetDisplayList()->GetItemsOfKind<KQxFeatureDimensionItem>().front()->IsValid());
  EXPECT_TRUE(other->IsValid());  // Not under the node.
}

TEST_F(FeatureDimNode, RefreshingAValueOfTheFeatureHasItsDimensionsBuiltAnew) {
  const auto node = ShowDimensions();
  // Drawing builds the items. Without it they might be invalid from the start and the last check
  // would prove nothing.
  TextsDrawn();
  const auto items = node->GetDisplayList()->GetItemsOfKind<KQxFeatureDimensionItem>();
  ASSERT_FALSE(items.empty());
  for (const auto& item : items) ASSERT_TRUE(item->IsValid());
  // Refreshing the distance alone invalidates the diameter's item too, since both belong to the
  // same feature.
  KQxUnitUtil::RefreshDimensionOf(extrusion.Dimension(0));
  for (const auto& item : items) EXPECT_FALSE(item->IsValid());
}

}  // namespace
