/*
 * Checks how imported geometry is displayed, coloured, measured and picked, and how its groups are
 * renamed. The fixture puts one block of 10 x 20 x 30 into a group below a top collector. A test
 * then changes the model and reads the result from the scene nodes, which are looked up anew from
 * the two collectors at every access. Selections are built from a pick that carries the scene path
 * from the root down to the group's node, or from a browser entry path. GoogleTest builds a fresh
 * fixture for each test, so no test sees another's edits.
 */
#include <gmock/gmock.h>

#include "host/Browser/QLxEntry.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/Imported/YBxRenameGroupRequest.h"
#include "src/Scene/Imported/YBxEntitySelections.h"
#include "src/Scene/Imported/YBxGroupSelections.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestPart.h"

namespace {

class ImportedGeometry : public testing::Test {
 protected:
  ImportedGeometry() {
    OQxBODY shape;
    EXPECT_OK(oqx::create_block({}, {10, 20, 30}, {}, shape));
    // The group names its parent collector when it is created, so the parent has to exist first.
    // The block goes into the inner group, not directly into the top collector.
    part.Edit([&] {
      all = part.Fragment()->New<JQxCollector>(u"Construction");
      group = part.Fragment()->New<JQxCollector>(u"Group1", all);
      block = group->AddBody(shape);
    });
    part.Update();
  }

  // The instance node belongs to the top collector and the multi-body node to the group. Both come
  // back empty once the collectors are deleted, so a test that deletes them checks for that before
  // using them.
  ZObRef<YBxInstanceNode> Instance() const { return GJxSceneTagMap::Get().GetScene<YBxInstanceNode>(all); }
  ZObRef<YBxMultiBodyNode> Node() const { return GJxSceneTagMap::Get().GetScene<YBxMultiBodyNode>(group); }
  std::pair<size_t, size_t> FacesAndEdges() const {
    return {Node()->GetBodyDisplayList().Faces().Size(), Node()->GetBodyDisplayList().Edges().Size()};
  }
  // The two faces of 20 x 30 tie for the largest area. std::ranges::max returns the first of
  // equals, so the choice follows the order in which the modeler lists the faces.
  OQxFACE LargestFace() const { return std::ranges::max(oqx::get_all_faces(block->GetBody()), {}, oqx::entity_area); }
  // The path has to run from the root through the instance and what it instances to the group's
  // node, in that order, and end at the node the pick names.
  YBxBodyNodeSelection::Pick PickOf(const OQxDualCurrency& entity) const {
    return {Node(), entity, {part->GetSceneRoot(), Instance(), Instance()->InstancedNode(), Node()}};
  }
  QLxAbsPath EntryOf(const ZObRefBase& object) const { return part->GetEntryOf(object)->BuildPaths().at(0); }

  TestPart part;
  ZObRef<JQxCollector> all, group;
  ZObRef<JQxRef> block;
};

TEST_F(ImportedGeometry, IsShownAsItsCollectorSays) {
  constexpr std::pair<size_t, size_t> kBlock{6, 12}, kNothing{0, 0};
  // Sends just the event and leaves the model as it is, so any difference in the display comes
  // from how the scene reacts to the notification.
  const auto tell = [&](JQxCollector::EEvent code) {
    ZObNotifier::NotifyOf(JQxCollectorChangeEvent(group, code, {block}), kAllEvents);
  };
  EXPECT_EQ(FacesAndEdges(), kBlock);
  tell(JQxCollector::kCheckedOut);
  EXPECT_EQ(FacesAndEdges(), kNothing);
  // Checking out empties the display list, but the body can still be traced back to its reference.
  EXPECT_EQ(Node()->GetEERef(block->GetBody()), block);
  tell(JQxCollector::kReturned);
  EXPECT_EQ(FacesAndEdges(), kBlock);

  part.Edit([&] { group->RemoveBody(block); });
  EXPECT_EQ(FacesAndEdges(), kNothing);
  part.Undo();
  EXPECT_EQ(FacesAndEdges(), kBlock);

  part.Edit([&] { WNxFeatureUtil::DeleteNodes({all}, true); });
  EXPECT_FALSE(Instance() || Node());
  part.Undo();
  part.Reopen();
  // Reopening replaces the objects of the part, so the group has to be found again by name before
  // Node() can look up its scene node.
  group = ZObRef<JQxCollector>::DynamicCast(part.Node(u"Group1"));
  EXPECT_EQ(FacesAndEdges(), kBlock);
}

TEST_F(ImportedGeometry, TakesTheNearestAppearanceThatIsNamed) {
  const auto styles = part->GetLocalStylesManager();
  for (const char16_t* name : {u"Own", u"Kind"}) {
    styles->GetCollection(NZxStylesManager::c_RenderingCollection)
        ->AddStyle(ZObNew<ZPxRenderingStyle>(styles->Segment(), name, HWxMaterial()));
  }
  const OQxFACE face = LargestFace();
  // A face's own style wins over the body's. "As Body" defers to the body, and "As SubGroup" to
  // the group, whose style is Kind: a face "As SubGroup" on a body "Own" gives Kind. "As Group"
  // and a name that is no style give no colour at all, and do not fall back to the body's Own.
  const struct {
    std::u16string_view onFace, onBody, expected;
  } cases[] = {{u"Own", u"Kind", u"Own"},         {u"As Body", u"Own", u"Own"}, {u"As Body", u"As SubGroup", u"Kind"},
               {u"As SubGroup", u"Own", u"Kind"}, {u"As Group", u"Own", u""},   {u"Unknown", u"Own", u""}};
  for (const auto& [onFace, onBody, expected] : cases) {
    QFxFFColorUtil::SetFFColorData(face, onFace);
    QFxFFColorUtil::SetFFColorData(block->GetBody(), onBody);
    group->SetColor(JQxCollector::kSolidsColored, u"Kind");
    // The attribute is missing when no style applies, so null stands for the empty expected name.
    const auto* const color = Node()->GetBodyDisplayList().GetEntityItem(face)->FindAttribute<VYxColorStylePrimAttr>();
    EXPECT_EQ(ToUtf8(color ? color->GetStyle()->GetStyleName() : u""), ToUtf8(expected)) << ToUtf8(onFace);
  }
  group->SetCollectorFlag(JQxCollector::kSolidsShown, false);
  EXPECT_FALSE(Node()->GetBodyDisplayList().GetEntityItem(face)->FindAttribute<GJxVisibilityPrimAttr>()->IsVisible());
}

TEST_F(ImportedGeometry, FacesAndEdgesAreMeasuredComparedAndHighlighted) {
  // The same face in passive form must give an equal selection with an equal hash, or one face
  // could be selected twice.
  OQxDualCurrency passive = LargestFace();
  passive.Passivate();
  YBxFaceSelection face(PickOf(LargestFace()), {-5, 3, 4}, OgmVector3d::kXAxis), same(PickOf(passive));
  EXPECT_DOUBLE_EQ(face.MakeValue(), 600);
  EXPECT_EQ(std::tuple(uint32_t(face.GetMainType()), uint32_t(face.GetSubType()), int(face.GetRdGeomType())),
            std::tuple(3, 2, 13));
  // The picked point (-5, 3, 4) lies off the face. It is moved along x onto the face's plane, so y
  // and z stay 3 and 4.
  EXPECT_THAT(*face.PrecisePoint(), IsPoint({face.BoundingBox().min.x, 3, 4}));
  EXPECT_TRUE(face.IsEqual(same) && face.HashKey() == same.HashKey());
  EXPECT_EQ(face.GetEERef(), block);

  YBxEdgeSelection edge(PickOf(oqx::get_all_edges(face.Face()).front()));
  // The three conditions are joined with "or", so each has to be false for the check to pass.
  EXPECT_FALSE(edge.IsEqual(face) || edge.Face() || face.CanDelete());
  EXPECT_TRUE(edge.MakeCurve(edge.GetSubType(), KQxCurveExtent::kFull, KQxSpace::kWorld)->as<OgmLine3d>());
  Recording recording;
  face.Draw(recording.graphics, true);
  edge.Draw(recording.graphics, true);
}

TEST_F(ImportedGeometry, GroupsAreSelectedAndRenamedInTheBrowser) {
  YBxCFSelection everything(EntryOf(all), Instance());
  // The same selection type is used for the inner group and the top collector. The first can be
  // deleted; the second can be neither deleted nor renamed.
  YBxBucketSelection bucket(EntryOf(group), Instance(), group), own(EntryOf(all), Instance(), all);
  YBxSolidEntrySelection solids(EntryOf(group), Instance(), group);
  const YBxWireEntrySelection wires(EntryOf(group), Instance(), group);
  EXPECT_THAT(everything.BoundingBox().max, IsPoint({10, 20, 30}));
  EXPECT_TRUE(YBxQRSelection(EntryOf(all), Instance()).BoundingBox().IsEmpty());
  EXPECT_EQ(bucket.GetPath(), GJxScenePath({part->GetSceneRoot(), Instance()}));
  EXPECT_TRUE(bucket.CanDelete() && !own.CanDelete() && !own.CanRename());
  EXPECT_EQ(solids.GetFaces().size(), 6);
  // The group holds a solid and no wires, so the wire entry has no edges. It still equals the
  // solid entry built from the same path, instance and group.
  EXPECT_TRUE(wires.GetEdges().empty() && wires.IsEqual(solids));
  Recording recording;
  everything.Draw(recording.graphics, true);
  solids.Draw(recording.graphics, true);

  SmartPtr<ZPxChangeRequest> rename;
  // Differs from the top collector's name in case alone and is accepted, while the exact spelling
  // is refused below. Rename hands back a request, and the label is read after that request has
  // been put through its round trip.
  ASSERT_OK(bucket.Rename(u"construction", rename));
  ExpectRoundTrip(part, *rename);
  EXPECT_EQ(group->GetBrowserLabel(), u"construction");
  ExpectRefused(part, YBxRenameGroupRequest(group, u"Construction"), kLabelTaken);
  ExpectRefused(part, YBxRenameGroupRequest(group, u"a/b"), kNameHasForbiddenCharacter);
}

}  // namespace
