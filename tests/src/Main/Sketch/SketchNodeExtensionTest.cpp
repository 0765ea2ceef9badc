/*
 * Tests how a sketch's scene node reacts to its sketch: initialization, change and deletion
 * events, placement, text styles and the line looks of its geometry. The fixture draws a line and
 * a point once, so the node's geometry map is filled before a test begins. Tests then alter the
 * sketch and either send the event by hand, call KVxSketchNodeEx::UpdateNodes, or delete the
 * object for real. The outcome is read from the node's flags, revision, matrix, map and display
 * items.
 */
#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Representations/PJDxNotificationRecord.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Text/GJxTextStyleManager.h"
#include "src/Main/Sketch/KVxSketchNodeEx.h"
#include "tests/src/Main/Sketch/SketchedPart.h"

namespace {

/// The node of the sketch, which has drawn a line and a point.
struct SketchNodeExtension : SketchedPart {
  // Drawing fills the geometry map, without which the lookups of line and point would find
  // nothing.
  void SetUp() override { node->GetDisplayList(); }

  /// Tells the node that its sketch changed, as the sketch does.
  void Changed() const { ZObNotifier::NotifyOf(ZObEvent(sketch.Sketch(), WNxSketch::kChangedEvent)); }

  // Members are initialized in this order, so the line and the point are in the sketch before its
  // node is made.
  ZObRef<WNxLine2> line = sketch.Line({0, 0}, {4, 0});
  ZObRef<WNxPoint2> point = sketch.Point({1, 3});
  ZObRef<KVxSketchNode> node = KQxSketchUtil::AddSketchGraphics(root, sketch.Sketch());
};

TEST_F(SketchNodeExtension, InitializingForgetsTheItemsOfDeletedGeometryAndKeepsTheOthers) {
  EXPECT_TRUE(node->IsObserverRegistered());
  const auto kept = node->LookUp(line);
  ASSERT_TRUE(kept);
  ASSERT_TRUE(node->LookUp(point));
  // Counted before the deletion, so the check below can ask for exactly one entry fewer.
  const size_t entries = node->GetGeomMap().size();
  ZOb::Delete(point);

  node->Initialize(sketch.Sketch());
  EXPECT_EQ(node->GetGeomMap().size(), entries - 1);
  EXPECT_FALSE(node->GetGeomMap().contains(point));
  // The line keeps the same item, so initializing again prunes the map and does not rebuild it.
  EXPECT_EQ(node->LookUp(line), kept);
  EXPECT_EQ(GJxSceneTagMap::Get().GetScene<KVxSketchNode>(sketch.Sketch()), node);
}

TEST_F(SketchNodeExtension, InitializingGivesANodeWithoutAnIdThatOfItsSketch) {
  // An id of 0 counts as none and is replaced by the sketch's. The 77 set afterwards is an id of
  // its own and must survive the next initialization.
  node->SetNodeId(0);
  node->Initialize(sketch.Sketch());
  EXPECT_EQ(node->GetNodeId(), sketch->GetNodeId());
  node->SetNodeId(77);
  node->Initialize(sketch.Sketch());
  EXPECT_EQ(node->GetNodeId(), 77u);
  EXPECT_FALSE(node->IsFlagOn(KVxSketchNode::kBlockDefinitionFlag));
}

TEST_F(SketchNodeExtension, AChangeRedrawsAnActiveSketchLaterAndAnInactiveOneAtOnceUnlessItDefers) {
  struct Case {
    bool active;
    bool defer;
    // Whether the change must leave kJustActivatedFlag on the node.
    bool activatedFlag;
    // Whether the display list is valid again straight after the event, without anyone asking for
    // it.
    bool builtAtOnce;
  };
  // Active: the flag is set and the list stays invalid. Inactive and deferring: no flag, and the
  // list stays invalid. Inactive without deferring: no flag, and the list is rebuilt within the
  // event.
  for (const Case& c : {Case{true, false, true, false}, Case{false, true, false, false}, Case{false, false, false, true}}) {
    SCOPED_TRACE(testing::Message() << "active " << c.active << ", deferred " << c.defer);
    sketch->SetActive(c.active);
    sketch->EnableDeferUpdate(c.defer);
    // Start each case with a valid list and a cleared flag, so that what is seen afterwards comes
    // from this change and not from the case before.
    node->GetDisplayList();
    node->ClearFlag(KVxSketchNode::kJustActivatedFlag);
    const uint32_t revision = node->Revision();

    Changed();
    EXPECT_EQ(node->IsFlagOn(KVxSketchNode::kJustActivatedFlag), c.activatedFlag);
    EXPECT_EQ(node->IsDisplayListValid(), c.builtAtOnce);
    // The revision rises by 2 in each of the three cases, whether or not the list was rebuilt at
    // once.
    EXPECT_EQ(node->Revision(), revision + 2);
  }
  // Event 7 gets false back, while the kDeleted events further down get true.
  EXPECT_FALSE(node->OnEvent(ZObEvent(sketch.Sketch(), 7)));
}

TEST_F(SketchNodeExtension, TheNodeFollowsWhereTheSketchLiesAndWhetherItIsSeen) {
  sketch->GetTransform()->SetTransform(OgmMatrix3d::translation({0, 0, 5}));
  Changed();
  EXPECT_THAT(node->Matrix().origin(), IsAt(OgmPoint3d(0, 0, 5)));
  EXPECT_TRUE(node->IsSceneVisibleCached());
  {
    // The move to z = 9 has a transaction of its own, so a single undo returns to z = 5 and leaves
    // the earlier move alone.
    ZObTxn txn;
    sketch->GetTransform()->SetTransform(OgmMatrix3d::translation({0, 0, 9}));
    Changed();
    txn.Commit();
  }
  EXPECT_THAT(node->Matrix().origin(), IsAt(OgmPoint3d(0, 0, 9)));
  // The test sends no change event after the undo; the node has to follow the sketch back by
  // itself.
  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_THAT(node->Matrix().origin(), IsAt(OgmPoint3d(0, 0, 5)));
  EXPECT_FALSE(KVxSketchNode::Extra::Head().IsSketchActive(*node));
  sketch->SetActive(true);
  EXPECT_TRUE(KVxSketchNode::Extra::Head().IsSketchActive(*node));
  EXPECT_TRUE(KVxSketchNode::Extra::Head().IsKestrale());
}

TEST_F(SketchNodeExtension, TheNodeHasOneTextStyleAttributeWithTheFontsOfItsDocument) {
  KVxSketchNode::Extra::Head().SetUpTextStyleManager(*node, sketch.Sketch());
  const auto attributes = node->FindAttributes<KQxTextStyleMgrAttribute>();
  // There must be one attribute after this explicit call, even if the node already had one.
  ASSERT_THAT(attributes, SizeIs(1));
  // Compares addresses, so the attribute must refer to the document's own manager and not to an
  // equal one.
  EXPECT_EQ(attributes[0]->GetTextStyleManager().Get(), &GJxTextStyleManager::Of(ZOb::DatabaseOf(sketch.Sketch())));
}

TEST_F(SketchNodeExtension, ADeletedBlockDefinitionTakesItsHidingAlongAndItsNodeGoes) {
  // Only a new node draws the blocks that its sketch places.
  TestSketch other{part.XYPlane()};
  const auto block = other.NewBlock();
  block.Line({0, 0}, {1, 1});
  other.Instance(block.Definition(), OgmMatrix2d::translation({10, 0}));
  KQxSketchUtil::AddSketchGraphics(root, other.Sketch());
  const auto definitionNode = SceneOf<KVxSketchNode>(block.Definition());
  ASSERT_TRUE(definitionNode);
  EXPECT_TRUE(definitionNode->IsFlagOn(KVxSketchNode::kBlockDefinitionFlag));
  // True while the root has a visibility attribute whose path consists of the definition's node
  // alone.
  const auto hidesDefinition = [&] {
    return std::ranges::any_of(root->FindAttributes<GJxSceneVisibilityAttr>(), [&](const auto& attribute) {
      return attribute->GetOccurrencePath() == GJxScenePath{definitionNode};
    });
  };
  // Without this check, the later absence of the attribute could mean that it had never been
  // there.
  ASSERT_TRUE(hidesDefinition());

  // Sent by hand while the definition still exists, so the node can be inspected between being
  // readied for deletion and being deleted.
  EXPECT_TRUE(definitionNode->OnEvent(ZObEvent(block.Definition(), ZObEvent::kDeleted)));
  EXPECT_FALSE(hidesDefinition());
  EXPECT_TRUE(definitionNode->IsDeletePending());
  // A plain sketch's deletion readies its node all the same.
  EXPECT_TRUE(node->OnEvent(ZObEvent(sketch.Sketch(), ZObEvent::kDeleted)));
  EXPECT_TRUE(node->IsDeletePending());

  // The real deletion finally removes the node that was already pending.
  ZOb::Delete(block.Definition());
  EXPECT_FALSE(definitionNode);
}

TEST_F(SketchNodeExtension, ADeletedSketchTakesItsNodeAndTellsTheDesignViews) {
  const auto record = PJDxNotificationRecordOwner_Notfn::NotificationRecord(part.Component().Get());
  ASSERT_TRUE(record);
  // Copied before the deletion, since a changed value in the record is what shows that the views
  // were told.
  const HBxGUID before = PJDxNotificationField(*record, 24).LocalGuid();
  ZOb::Delete(sketch.Sketch());
  EXPECT_FALSE(node);
  EXPECT_NE(PJDxNotificationField(*record, 24).LocalGuid(), before);
}

TEST_F(SketchNodeExtension, TheGeometrysOwnLookWinsUnlessTheSketchSuppressesIt) {
  const HWxColor red{1, 0, 0, 1};
  const HWxLineStyle dashed(HWxLineStyle::kDashed, 3);
  struct Case {
    uint32_t aspects;
    bool suppressed;
    bool colour;
    // The line style aspects expected on the item, where 0 means that it gets no style from the
    // geometry's own attribute.
    uint32_t styleAspects;
  };
  // Colour and line style are passed on separately. kColor with kLinePattern gives a material and
  // a style of kPattern only, weight with scale gives a style and no material, and kColor alone
  // gives no style. With suppression neither arrives, although the attribute asks for both.
  for (const Case& c : {Case{WNxGeom2GraphicsAttr::kColor | WNxGeom2GraphicsAttr::kLinePattern, false, true,
                             GJxLineStylePrimAttr::kPattern},
                        Case{WNxGeom2GraphicsAttr::kLineWeight | WNxGeom2GraphicsAttr::kLineScale, false, false,
                             GJxLineStylePrimAttr::kWeight | GJxLineStylePrimAttr::kScale},
                        Case{WNxGeom2GraphicsAttr::kColor, false, true, 0},
                        Case{WNxGeom2GraphicsAttr::kColor | WNxGeom2GraphicsAttr::kLineWeight, true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "aspects " << c.aspects << ", suppressed " << c.suppressed);
    const auto other = sketch.Line({0, 5}, {4, 5});
    const auto own = other->AddAttribute<WNxGeom2GraphicsAttr>(red, dashed, c.aspects);
    // Marks the attribute, so a style on the item that came from it can be told from any other
    // style by the id 12.
    own->SetClientId(12);
    const auto suppression = c.suppressed ? sketch->AddAttribute<WNxGeomFormattingSuppressedAttribute>() : nullptr;
    // Draws the line just added, so that the node has an item for it to look up.
    KVxSketchNodeEx::UpdateNodes(*node);
    const auto item = node->LookUp(other);
    ASSERT_TRUE(item);

    const auto* const colour = item->FindAttribute<GJxColorMaterialPrimAttr>();
    EXPECT_EQ(colour != nullptr, c.colour);
    if (colour) {
      EXPECT_EQ(colour->GetMaterial().GetColor(), red);
    }
    const auto* const style = item->FindAttribute<GJxLineStylePrimAttr>();
    const bool explicitStyle = style && style->GetClientId() == 12;
    EXPECT_EQ(explicitStyle, c.styleAspects != 0);
    if (explicitStyle) {
      EXPECT_EQ(style->GetAspects(), c.styleAspects);
      // The dashed pattern is present even where the aspects name only weight and scale: the style
      // is passed on whole, and the aspects say which parts were asked for.
      EXPECT_EQ(style->GetLineStyle().GetPattern(), HWxLineStyle::kDashed);
    }
    // Leaves the sketch without suppression, so the outcome of a case does not depend on its place
    // in the list.
    if (suppression) ZOb::Delete(suppression);
  }
}

}  // namespace
