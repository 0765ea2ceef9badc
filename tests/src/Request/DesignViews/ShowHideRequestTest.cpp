/*
 * Shows and hides bodies, sketches, meshes, work features and other nodes by request, and checks
 * where the result is stored. In a user view most hidden nodes become overrides held by the view
 * while the kernel flag stays as it was; in a system view the nodes' own flags change instead. The
 * request first sorts its nodes by kind, then applies them to the given view, or to the active one
 * when the view is null. Tests for colours, modifiers and instances share the same two-block
 * fixture, and a derived fixture adds a mesh folder with one feature.
 */
#include <gmock/gmock.h>

#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "host/Kernel/Parts/OZxFeatureServices.h"
#include "host/Kernel/Parts/OZxTSplineUtil.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Kernel/Parts/WNxImportFileObjectCollector.h"
#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "host/Kernel/Parts/WNxTSplineConstraints.h"
#include "host/Kernel/Representations/PJDxNotificationRecord.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Meshes/GJxMeshBodyNode.h"
#include "host/Scene/Meshes/GJxMeshGroupNodes.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"
#include "src/DesignViews/KQxDVNodeColorModifier.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/DesignViews/ZJxDVOccBackgroundModifier.h"
#include "src/Main/KQxMeshUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Request/DesignViews/JTxShowHideRequest.h"
#include "src/Request/WorkFeatures/CoordinateSystems/KQxCGUCSRequest.h"
#include "src/Scene/TSplines/KQxTSMiniDistanceNodes.h"
#include "tests/Support/Pick.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestPart.h"
#include "tests/Support/TestSketch.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::Not;

/// Two blocks side by side, each a body of its own, with the red and blue appearances.
struct ShowHide : testing::Test {
  // The colour tests refer to these styles by name, so they have to stand in the part's own
  // rendering collection. The constructor body runs after the members below are initialised, so
  // both blocks exist by then.
  ShowHide() {
    part.Edit([&] {
      const auto appearances = part->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_RenderingCollection);
      appearances->AddStyle(ZObNew<ZPxRenderingStyle>(part.Segment(), u"Red", HWxMaterial(HWxColor{1, 0, 0})));
      appearances->AddStyle(ZObNew<ZPxRenderingStyle>(part.Segment(), u"Blue", HWxMaterial(HWxColor{0, 0, 1})));
    });
  }

  ZObRef<ZPxDesignViewManager> Manager() const { return part->GetDesignViewMgr(); }
  ZObRef<ZPxDesignView> Active() const { return Manager()->GetActiveDesignView(); }
  // Adds a view without making it the active one; a test that needs it active has to activate it
  // itself.
  ZObRef<ZPxDesignView> AddView(std::u16string name) const {
    ZObRef<ZPxDesignView> view;
    part.Edit([&] { EXPECT_OK(Manager()->AddDesignView(std::move(name), view)); });
    return view;
  }
  /// The node overrides of a view, as (node, visible).
  static std::vector<std::pair<ZObRef<WNxNode>, bool>> Overrides(const ZObRef<ZPxDesignView>& view) {
    std::vector<std::pair<ZObRef<WNxNode>, bool>> overrides;
    for (const auto& modifier : view->GetModifiers()) {
      // Modifiers of other kinds, such as colours, are passed over, so a view with a coloured part
      // can still count as having no overrides. The modifier that a mesh feature gets passes this
      // cast too, and the order of the view is kept.
      if (const auto node = ZObRef<KQxDVNodeVisibilityModifier>::DynamicCast(modifier))
        overrides.emplace_back(node->GetNode(), node->IsVisible());
    }
    return overrides;
  }
  // Asks for visibility as the given view has it, which can differ from the node's own flag: a
  // body hidden by an override still answers true to IsVisible.
  bool Visible(const ZObRef<WNxNode>& node, const ZObRef<ZPxDesignView>& view) const {
    return KQxDesignViewUtil::IsEntityVisible(part, {}, node, view, false);
  }
  /// Whether a ray down onto the top of a block meets it.
  bool IsSolidAt(double x) const { return static_cast<bool>(Pick(part, {x, 10, 60}, {0, 0, -1})); }

  // The part must come before the bodies, whose initialisers add blocks to it.
  TestPart part;
  ZObRef<WNxBody> first = part.AddBlock().Body();
  // Placed 50 along x and made as a new body, so that it is not joined to the first. A ray at x =
  // 5 therefore tests the first block and one at x = 55 the second.
  ZObRef<WNxBody> second =
      part.AddBlock(10, 20, 30, {{50, 0, 0}, OgmVector3d::kZAxis, WNxFeature::Operation::kNewBody}).Body();
};

TEST_F(ShowHide, HidingABodyInTheUserViewKeepsOneOverrideUntilItIsShownAgain) {
  // A second view shows that the override belongs to one view alone: the body hidden in the active
  // view must stay visible in this one.
  const auto other = AddView(u"Other");
  ASSERT_TRUE(Active());
  ASSERT_NE(first, second);

  JTxShowHideRequest hide({first}, false, nullptr);
  ExpectRoundTrip(part, hide);
  EXPECT_THAT(hide.GetBodies(), ElementsAre(first));
  // The request was made with a null view and has settled on the active one by running.
  EXPECT_EQ(hide.GetDesignView(), Active());
  EXPECT_THAT(Overrides(Active()), ElementsAre(std::pair(ZObRef<WNxNode>(first), false)));
  EXPECT_FALSE(Visible(first, Active()));
  EXPECT_TRUE(Visible(first, other));
  EXPECT_TRUE(Visible(second, Active()));
  // The override hides the body in the scene; the kernel still has it shown.
  EXPECT_TRUE(first->IsVisible());
  EXPECT_FALSE(IsSolidAt(5));
  EXPECT_TRUE(IsSolidAt(55));

  ExpectRoundTrip(part, JTxShowHideRequest({first}, true, nullptr));
  // Showing the body again removes its override instead of turning it into one that says visible,
  // so the view ends as it began.
  EXPECT_THAT(Overrides(Active()), IsEmpty());
  EXPECT_TRUE(Visible(first, Active()));
  EXPECT_TRUE(IsSolidAt(5));
}

TEST_F(ShowHide, ASecondRunSortsItsNodesOnce) {
  // The work plane stands between the bodies to show that sorting separates the kinds and keeps
  // the order of the input within each of them.
  JTxShowHideRequest hide({first, part.XYPlane(), second}, false, nullptr);
  ASSERT_OK(part.Run(hide));
  ASSERT_OK(part.Run(hide));
  // The second run starts its lists afresh; if it appended to them, each node would appear twice.
  EXPECT_THAT(hide.GetBodies(), ElementsAre(first, second));
  EXPECT_THAT(hide.GetSceneNodes(), ElementsAre(part.XYPlane()));
}

TEST_F(ShowHide, ABodyHiddenInAnActiveSystemViewIsHiddenDirectly) {
  ZObRef<ZPxDesignView> system;
  part.Edit([&] {
    // Activating the system view is what makes the request below change the nodes themselves,
    // since it is given no view and uses the active one.
    system = KQxDesignViewUtil::GetOrCreateSystemDesignView(part);
    EXPECT_OK(Manager()->ActivateDesignView(system));
  });
  ASSERT_TRUE(system && system->IsSystem());

  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] { sketch = TestSketch(part.XYPlane()).Sketch(); });
  ASSERT_TRUE(sketch->IsVisible());

  ASSERT_OK(part.Run(JTxShowHideRequest({first, sketch}, false, nullptr)));
  // No override is written, so the nodes' own flags must carry the change. In a user view the flag
  // of the body would have stayed true.
  EXPECT_THAT(Overrides(system), IsEmpty());
  EXPECT_FALSE(first->IsVisible());
  EXPECT_FALSE(sketch->IsVisible());
  EXPECT_FALSE(IsSolidAt(5));
  // A transient view is not written; the replay goes to the active view.
  EXPECT_THAT(part.Transcript(), Not(HasSubstr("Design View")));
}

TEST_F(ShowHide, ATranscriptLeavesOutWhatTheRequestHasNot) {
  ASSERT_OK(part.Run(JTxShowHideRequest({first}, false, nullptr)));
  EXPECT_THAT(part.Transcript(), HasSubstr("Design View"));
  EXPECT_THAT(part.Transcript(), Not(HasSubstr("3dPrinter")));
  // This label is written even though the request holds no such constraint, so its presence says
  // nothing about the nodes.
  EXPECT_THAT(part.Transcript(), HasSubstr("TSpline Mini Distance"));

  // A request that never ran has no view to write.
  const size_t before = part.Transcript().size();
  // Script is called without a run. The view is settled by running, so there is none to write
  // here, while the visibility is known from the constructor.
  EXPECT_OK(JTxShowHideRequest({second}, true, nullptr).Script(part));
  EXPECT_THAT(part.Transcript().substr(before), HasSubstr("Make Visible"));
  EXPECT_THAT(part.Transcript().substr(before), Not(HasSubstr("Design View")));
}

TEST_F(ShowHide, ShowingWhatTheKernelShowsMakesNoOverride) {
  struct Case {
    std::vector<ZObRef<WNxNode>> nodes;
    bool visible;
    bool done;
  };
  // Showing a body that is already shown counts as done although it leaves no override. An empty
  // list of nodes counts as not done.
  for (const auto& [nodes, visible, done] : {Case{{first}, true, true}, Case{{}, false, false}}) {
    part.Edit([&] {
      EXPECT_EQ(
          KQxDesignViewUtil::SetVisiblityOverridesInPart(part, WNxNodes(nodes.begin(), nodes.end()), Active(), visible),
          done);
    });
    EXPECT_THAT(Overrides(Active()), IsEmpty());
  }
}

TEST_F(ShowHide, ABodyThatFollowsThePartTakesItsNewColour) {
  bool follows = false;
  part.Edit([&] {
    ASSERT_TRUE(KQxDesignViewUtil::SetPartColor(part, u"Red", false, nullptr));
    ZObRef<KQxDVNodeColorModifier> created;
    // An empty colour name makes the body follow the part. The modifier stores the name that the
    // part has at this time, Red, which is checked below.
    EXPECT_TRUE(KQxDesignViewUtil::SetBodyColor(part, second, u"", Active(), created));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetColor(), u"Red");
    // The same again changes nothing.
    EXPECT_FALSE(KQxDesignViewUtil::SetBodyColor(part, second, u"", Active(), created));
    // The body is not touched here. It must still turn Blue, because a body that follows the part
    // is brought along when the part's colour changes.
    ASSERT_TRUE(KQxDesignViewUtil::SetPartColor(part, u"Blue", false, nullptr));
  });
  const auto color = KQxDesignViewUtil::GetBodyColor(part, second, follows);
  ASSERT_TRUE(color);
  EXPECT_EQ(color->GetStyleName(), u"Blue");
  EXPECT_TRUE(follows);
  EXPECT_EQ(KQxDesignViewUtil::GetPartColor(part), u"Blue");
  // The first body was never given a colour, so there is no style to return, and it is reported as
  // following the part.
  EXPECT_FALSE(KQxDesignViewUtil::GetBodyColor(part, first, follows));
  EXPECT_TRUE(follows);

  // An empty name takes the part's colour away.
  part.Edit([&] { EXPECT_FALSE(KQxDesignViewUtil::SetPartColor(part, u"", false, nullptr)); });
  // Taking the colour away leaves an empty name. The call that did so returned false, unlike the
  // calls that set a colour.
  EXPECT_EQ(KQxDesignViewUtil::GetPartColor(part), u"");
}

TEST_F(ShowHide, OnlyAPartColourOfTheUsersViewThatIgnoresTheMaterialIsAnAppearanceOverride) {
  // A null part is accepted and has no override, and neither has a part without a colour.
  EXPECT_FALSE(KQxDesignViewUtil::PartHasAppearanceOverride(nullptr));
  EXPECT_FALSE(KQxDesignViewUtil::PartHasAppearanceOverride(part));
  const struct {
    bool followsMaterial;
    bool isOverride;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& [followsMaterial, isOverride] : cases) {
    part.Edit([&] { ASSERT_TRUE(KQxDesignViewUtil::SetPartColor(part, u"Red", followsMaterial, nullptr)); });
    EXPECT_EQ(KQxDesignViewUtil::PartHasAppearanceOverride(part), isOverride);
  }
  // The loop ended with a colour that follows the material, which is no override in any view.
  // Setting one that ignores it makes sure that the change to the system view is what turns the
  // answer to false.
  part.Edit([&] { ASSERT_TRUE(KQxDesignViewUtil::SetPartColor(part, u"Red", false, nullptr)); });
  part.Edit([&] { EXPECT_OK(Manager()->ActivateDesignView(KQxDesignViewUtil::GetOrCreateSystemDesignView(part))); });
  EXPECT_FALSE(KQxDesignViewUtil::PartHasAppearanceOverride(part));
}

TEST_F(ShowHide, ShowingAllTakesWhatTheViewHidesAndWhatOnlyTheKernelShows) {
  ZObRef<WNxPlanarSketch> sketch;
  ZObRef<WNxPointCloudHolder> scan;
  part.Edit([&] {
    sketch = TestSketch(part.XYPlane()).Sketch();
    scan = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d());
    // The scan is shown by the kernel, but the test builds no scene node for it. That is why it
    // turns up both among the nodes to show and among those to hide.
    WNxBrowserUtil::MakeBrowserVisible(scan);
  });
  KQxSketchUtil::AddSketchGraphics(part->GetSceneRoot(), sketch);
  ASSERT_OK(part.Run(JTxShowHideRequest({first, sketch}, false, nullptr)));

  WNxNodes hidden;
  // With true the call gathers what showing all would have to show: the body and the sketch hidden
  // by the run above, and the scan.
  EXPECT_TRUE(JTxShowHideRequestUtils::GetNodesForShowHideAll(hidden, part, nullptr, true, false));
  EXPECT_THAT(hidden, UnorderedElementsAre(first, sketch, scan));
  WNxNodes shown;
  // With false it gathers what hiding all would have to hide. The first body is missing, as the
  // view hides it already.
  EXPECT_TRUE(JTxShowHideRequestUtils::GetNodesForShowHideAll(shown, part, nullptr, false, false));
  EXPECT_THAT(shown, Contains(second));
  EXPECT_THAT(shown, Contains(scan));
  EXPECT_THAT(shown, Not(Contains(first)));

  ExpectRoundTrip(part, JTxShowHideRequest(hidden, true, nullptr));
  EXPECT_THAT(Overrides(Active()), IsEmpty());
  EXPECT_TRUE(Visible(first, Active()) && Visible(sketch, Active()));

  TestAssembly assembly;
  // An assembly or a null document makes the call return false and leave the list alone, so the
  // three nodes gathered earlier are still in it.
  EXPECT_FALSE(JTxShowHideRequestUtils::GetNodesForShowHideAll(hidden, assembly, nullptr, true, false));
  EXPECT_FALSE(JTxShowHideRequestUtils::GetNodesForShowHideAll(hidden, nullptr, nullptr, true, false));
  EXPECT_EQ(hidden.size(), 3u);
}

TEST(NodeVisibilityModifier, KeepsBodyIdentifiersInOrderAndComparesByNode) {
  TestPart part;
  const auto block = part.AddBlock();
  const auto cylinder = part.AddCylinder(2, 5);
  part.Edit([&] {
    // The identifiers are given as 7, 3, 5 and must come back as 3, 5, 7.
    const auto bodies =
        ZObNew<KQxDVBodiesVisibilityModifier>(part.Segment(), block.feature, std::vector<uint32_t>{7, 3, 5});
    EXPECT_THAT(bodies->GetBodyIds(), ElementsAre(3u, 5u, 7u));
    EXPECT_TRUE(bodies->IsBodyIdExisting(5));
    EXPECT_FALSE(bodies->IsBodyIdExisting(4));
    EXPECT_FALSE(bodies->QualifyByPassivePath(*part, {}, 0));

    // Later nodes have greater identifiers.
    const auto earlier = ZObNew<KQxDVNodeVisibilityModifier>(part.Segment(), block.feature);
    const auto later = ZObNew<KQxDVNodeVisibilityModifier>(part.Segment(), cylinder.feature);
    EXPECT_LT(earlier->Compare(*later), 0);
    EXPECT_GT(later->Compare(*earlier), 0);
    EXPECT_EQ(later->Compare(*later), 0);
  });
}

}  // namespace

namespace {

TEST_F(ShowHide, AnInstanceOfThePartShowsTheOverridesOfAView) {
  ASSERT_OK(part.Run(JTxShowHideRequest({first}, false, nullptr)));
  ZObRef<GJxInstanceNode> instance;
  part.Edit([&] {
    // Setting the part colour puts a modifier into the active view, in which the run above has
    // left the override of the first body. Both have to reach the instance.
    ASSERT_TRUE(KQxDesignViewUtil::SetPartColor(part, u"Red", false, nullptr));
    // A colour that names no style of the document adds nothing; the others still apply.
    const auto missing = ZObNew<KQxDVOccColorModifier>(Active()->Segment());
    missing->SetColor(u"Green");
    EXPECT_OK(Active()->AddModifier(missing));
    // The two background modifiers go into the view through a group, so applying the view has to
    // look inside groups as well.
    const auto group = ZObNew<ZPxDesignViewGroupModifier>(
        Active()->Segment(), ZObRefVect<ZPxDesignViewModifier>{
                                 ZObNew<ZJxDVOccBackgroundModifier>(Active()->Segment(), WNxPassiveOccPath{}, false),
                                 ZObNew<ZJxDVOccBackgroundModifier>(Active()->Segment(), WNxPassiveOccPath{}, true)});
    EXPECT_OK(Active()->AddModifier(group));
    instance = ZObNew<GJxInstanceNode>(ZOb::TransientSegment(), part->GetSceneRoot());
    KQxDesignViewUtil::ApplyDesignView(instance, part, Active());
  });
  ASSERT_TRUE(instance->GetAttributeStack());
  const auto hidden = instance->FindAttributes<GJxSceneVisibilityAttr>();
  // One override gives one attribute. The path it carries starts at the scene node of the hidden
  // body, which is how the instance can hide that body without changing the shared node.
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_FALSE(hidden.front()->IsVisible());
  EXPECT_EQ(hidden.front()->GetOccurrencePath().Top(), GJxSceneTagMap::Get().GetScene<VYxBodyNode>(first));
  const auto colors = instance->FindAttributes<VYxPartDrawAttr>();
  // The view holds two colour modifiers, but Green finds no style, so the part colour Red is the
  // one that arrives.
  ASSERT_EQ(colors.size(), 1u);
  EXPECT_EQ(colors.front()->GetRenderingStyle()->GetStyleName(), u"Red");
  // The group holds a background modifier for false and one for true, yet the instance ends up
  // with a single role attribute.
  EXPECT_EQ(instance->FindAttributes<VYxPartRoleAttr>().size(), 1u);
}

TEST_F(ShowHide, OutsideTheRepairEnvironmentABodyIsShownAgain) {
  const auto node = GJxSceneTagMap::Get().GetScene<VYxBodyNode>(first);
  part.Edit([&] {
    // The node is made invisible first, so that the check after the edit can see that the
    // synchronisation brought it back, although it was passed false.
    KQxSceneNodeUtil::MakeNodeLegallyInvisible(node);
    KQxDesignViewUtil::SynchNodeVisibilityInRE(node, false);
  });
  EXPECT_TRUE(KQxSceneNodeUtil::IsNodeLegallyVisible(node));
}

}  // namespace

namespace {

TEST_F(ShowHide, ADirectChangeTellsTheDesignViewFieldsAndThoseOfBodiesOnlyWhenBodiesChanged) {
  // With a system view active the request changes the nodes directly, and that is the kind of
  // change whose notifications are checked here.
  part.Edit([&] { EXPECT_OK(Manager()->ActivateDesignView(KQxDesignViewUtil::GetOrCreateSystemDesignView(part))); });
  ZObRef<WNxPlanarSketch> sketch;
  part.Edit([&] { sketch = TestSketch(part.XYPlane()).Sketch(); });
  const auto record = PJDxNotificationRecordOwner_Notfn::NotificationRecord(part.Component().Get());
  ASSERT_TRUE(record);
  // Reads the present GUID of a field. A field counts as notified when this value differs before
  // and after a run.
  const auto local = [&](uint32_t field) { return PJDxNotificationField(*record, field).LocalGuid(); };
  const struct {
    ZObRef<WNxNode> node;
    bool bodies;
  } cases[] = {{sketch, false}, {first, true}};
  for (const auto& [node, bodies] : cases) {
    // The values are read anew for every case, because the run before has already changed them.
    // Fields 22 and 24 must change for the sketch and for the body, field 36 for the body alone.
    const HBxGUID nodes = local(22), bodyField = local(36), views = local(24);
    ASSERT_OK(part.Run(JTxShowHideRequest({node}, false, nullptr)));
    EXPECT_NE(local(22), nodes);
    EXPECT_EQ(local(36) != bodyField, bodies);
    EXPECT_NE(local(24), views);
  }
}

TEST_F(ShowHide, ACoordinateSystemBringsItsSevenWorkFeaturesWhichTheViewHides) {
  // From the first point the second lies one unit along x and the third one unit along y.
  KQxCGUCSRequest create({1, 2, 3}, {2, 2, 3}, {1, 3, 3}, u"");
  ASSERT_OK(part.Run(create));
  const auto ucs = create.GetData().ucs;
  ASSERT_TRUE(ucs);
  // The axis has to be visible beforehand, or finding it hidden later would prove nothing.
  ASSERT_TRUE(Visible(ucs->GetAxisX(), Active()));

  JTxShowHideRequest hide({ucs}, false, nullptr);
  ExpectRoundTrip(part, hide);
  EXPECT_THAT(hide.GetCoordinateSystems(), ElementsAre(ucs));
  // The coordinate system is listed by itself above, and its parts are put among the scene nodes
  // in a fixed order: three planes, three axes and the origin, seven in all.
  EXPECT_THAT(hide.GetSceneNodes(), ElementsAre(ucs->GetPlaneXY(), ucs->GetPlaneXZ(), ucs->GetPlaneYZ(),
                                                ucs->GetAxisX(), ucs->GetAxisY(), ucs->GetAxisZ(), ucs->GetOrigin()));
  // Its work features are hidden by overrides of their own.
  EXPECT_FALSE(Visible(ucs->GetAxisX(), Active()));
  EXPECT_FALSE(Visible(ucs->GetPlaneXY(), Active()));
}

TEST_F(ShowHide, AnImportedSolidUnderRepairBringsWhatCameWithItInItsCollector) {
  // Every feature counts as imported here, and none as released or blocked, so that the block can
  // stand in for an imported solid.
  struct Imports : ZObStaticInterface<OZxFeatExtLibUtil> {
    bool IsImported(const WNxFeature&) const override { return true; }
    bool IsReleased(const WNxFeature&) const override { return false; }
    bool IsReleasedForEdit(const WNxFeature&) const override { return false; }
    bool IsBlocked(const WNxFeature&) const override { return false; }
  } imports;
  KQxCGUCSRequest create({1, 2, 3}, {2, 2, 3}, {1, 3, 3}, u"");
  ASSERT_OK(part.Run(create));
  const auto ucs = create.GetData().ucs;
  const auto solid = part.Part()->GetAllFeatures().front();
  ZObRef<WNxPlane> plane;
  part.Edit([&] {
    plane = part.Fragment()->New<WNxPlane>(OgmPlane({0, 0, -5}, OgmVector3d::kZAxis));
    plane->MarkAsWorkPlane();
    WNxBrowserUtil::MakeBrowserVisible(plane);
    const auto file = part.Fragment()->New<WNxImportFileObjectCollector>();
    const auto collector = part.Fragment()->New<WNxBaseSolidCollector>();
    WNxBrowserUtil::MakeBrowserVisible(file);
    WNxBrowserUtil::MakeBrowserVisible(collector);
    // The tree becomes file, then collector, then the solid with the coordinate system and the
    // plane beside it. The request finds what came with the solid through this nesting.
    WNxBrowserUtil::NestBrowserNode(file, collector);
    for (const ZObRef<WNxNode>& child : {ZObRef<WNxNode>(solid), ZObRef<WNxNode>(ucs), ZObRef<WNxNode>(plane)})
      WNxBrowserUtil::NestBrowserNode(collector, child);
  });

  // Outside the repair environment the solid brings nothing along, although the nesting is already
  // in place.
  JTxShowHideRequest alone({solid}, false, nullptr);
  ASSERT_OK(part.Run(alone));
  EXPECT_THAT(alone.GetSceneNodes(), IsEmpty());

  // From here the part is in the surface repair environment, until the last line of the test takes
  // the context away again.
  part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSurfaceRepair, std::make_shared<KQxCommandCtx>());
  JTxShowHideRequest hide({solid}, false, nullptr);
  ExpectRoundTrip(part, hide);
  EXPECT_THAT(hide.GetFeatures(), ElementsAre(solid));
  EXPECT_THAT(hide.GetCoordinateSystems(), ElementsAre(ucs));
  // Seven work features of the coordinate system and the separate plane make eight nodes. They
  // follow the order in which the children were nested.
  EXPECT_THAT(hide.GetSceneNodes(),
              ElementsAre(ucs->GetPlaneXY(), ucs->GetPlaneXZ(), ucs->GetPlaneYZ(), ucs->GetAxisX(), ucs->GetAxisY(),
                          ucs->GetAxisZ(), ucs->GetOrigin(), plane));
  EXPECT_FALSE(Visible(plane, Active()));
  part->SetCommandCtx(ZPxSceneDoc::EEnvironment::kSurfaceRepair, nullptr);
}

}  // namespace

namespace {

TEST_F(ShowHide, APointCloudIsHiddenDirectlyAndKeepsItsViewFreeOfOverrides) {
  ZObRef<WNxPointCloudHolder> scan;
  part.Edit([&] {
    scan = part.Fragment()->New<WNxPointCloudHolder>(OgmMatrix3d::translation({0, 0, 5}));
    scan->SetFormatType(1);
    scan->SetSource(u"scan.e57", 7);
    scan->SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}});
  });
  // The cloud was added straight to the fragment, so its scene node is built here before the
  // request runs.
  KQxSceneBuilder::BuildIfMissing(*GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part.Part()), scan);
  const auto node = KQxPointCloudUtil::GetPointCloudBaseNode(scan);
  ASSERT_TRUE(node);

  ExpectRoundTrip(part, JTxShowHideRequest({scan}, false, nullptr));
  // A user view is active, yet the cloud's own scene flag changes and the view gets no override.
  // Showing it again goes the same way.
  EXPECT_FALSE(scan->IsSceneVisible());
  EXPECT_THAT(Overrides(Active()), IsEmpty());
  ExpectRoundTrip(part, JTxShowHideRequest({scan}, true, nullptr));
  EXPECT_TRUE(scan->IsSceneVisible());
}

/// The T-spline environment, which knows the bodies that its minimum distances keep away.
struct TSplines : ZObStaticInterface<OZxTSplineUtil> {
  bool ShowsSmoothSurface(const ZObDatabase&) const override { return false; }
  // Passes on the owner that the constraint was made with, which is the first body in the test
  // below. Through this the request learns which body a distance belongs to.
  ZObRef<WNxNode> GetOwner(const WNxTSplineMiniDistanceConstraint& constraint) const override {
    return constraint.GetOwner();
  }
};

TEST_F(ShowHide, AMiniDistanceIsShownAndHiddenOnlyWhereTheTSplineEnvironmentKnowsItsBody) {
  ZObRef<WNxTSplineMiniDistanceConstraint> distance;
  part.Edit([&] {
    distance = ZObNew<WNxTSplineMiniDistanceConstraint>(part.Segment(), part.Fragment(), first, part.XYPlane(),
                                                        WNxTSplineMiniDistanceConstraint::TSEntity{1, 0}, 1.5);
  });
  // The folder is attached to the scene tag of the first body and holds the node of the distance,
  // so the scene side is complete before the first run. What differs between the two runs is then
  // the environment.
  const auto folder = ZObNew<KQxTSMiniDistanceFolderNodeBase>(ZOb::TransientSegment());
  GJxSceneTagMap::Get().AttachScene(first, *folder);
  const auto node = ZObNew<KQxTSMiniDistanceNodeBase>(ZOb::TransientSegment(), distance);
  folder->AddChild(node);
  ASSERT_TRUE(distance->IsVisible());

  // Without the environment the run succeeds but leaves the distance visible.
  ASSERT_OK(part.Run(JTxShowHideRequest({distance}, false, nullptr)));
  EXPECT_TRUE(distance->IsVisible());
  {
    // The environment is there for as long as this object lives, so the block limits it to the
    // runs that need it.
    const TSplines environment;
    JTxShowHideRequest hide({distance}, false, nullptr);
    ExpectRoundTrip(part, hide);
    EXPECT_FALSE(distance->IsVisible());
    // A user view keeps no override for it.
    EXPECT_THAT(Overrides(Active()), IsEmpty());
    ASSERT_OK(part.Run(JTxShowHideRequest({distance}, true, nullptr)));
    EXPECT_TRUE(distance->IsVisible());
  }
}

}  // namespace

namespace {

/// A mesh folder holding one mesh feature, whose mesh body is the tessellated first block.
struct ShowHideMeshes : ShowHide {
  // Runs after the constructor of the base fixture, so the part and its two blocks are ready to be
  // tessellated.
  ShowHideMeshes() {
    part.Edit([&] {
      WNxFragment& fragment = *part.Fragment();
      const auto body = fragment.New<WNxMeshBody>(OQxMeshUtil::Tessellate(part.Shape(), 0.1));
      folder = fragment.New<WNxMeshFolder>();
      feature = fragment.New<WNxMeshFeature>(ZObRefVect<WNxMeshBody>{body});
      WNxBrowserUtil::NestBrowserNode(folder, feature);
    });
  }

  ZObRef<WNxMeshFolder> folder;
  ZObRef<WNxMeshFeature> feature;
};

TEST_F(ShowHideMeshes, MeshFoldersAndFeaturesAreSortedAmongTheMeshesAndReadBack) {
  JTxShowHideRequest hide({feature, first, folder}, false, nullptr);
  ExpectRoundTrip(part, hide);
  // Features and folders share one list in the order of the input, and the body between them is
  // sorted out. A mesh feature is not put among the ordinary features.
  EXPECT_THAT(hide.GetMeshes(), ElementsAre(feature, folder));
  EXPECT_THAT(hide.GetBodies(), ElementsAre(first));
  EXPECT_THAT(hide.GetFeatures(), IsEmpty());

  // A record keeps its meshes; a reference of another kind among them becomes null.
  const ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  std::u16string line;
  // The record is put together by hand, since a request would sort the body out of its meshes
  // before writing them.
  ASSERT_OK(transcript.Put(line, u"Make Visible", true));
  ASSERT_OK(transcript.Put(line, u"Scene Nodes", WNxNodes{}));
  ASSERT_OK(transcript.Put(line, u"Sketches", WNxNodes{}));
  ASSERT_OK(transcript.Put(line, u"Meshes", WNxNodes{folder, second, feature}));
  JTxShowHideRequest replayed;
  ASSERT_OK(replayed.InitFromTranscript(part, line));
  // The null stands where the body was, so the meshes after it keep their positions.
  EXPECT_THAT(replayed.GetMeshes(), ElementsAre(folder, nullptr, feature));
}

}  // namespace

namespace {

TEST_F(ShowHideMeshes, AMeshFeatureTakesTheColourThatTheActiveViewGivesItsBodies) {
  // Both flags start with the opposite of what is expected, which shows that the call sets them
  // even when it finds no colour.
  bool followsPart = false;
  bool asFeature = true;
  EXPECT_FALSE(KQxDesignViewUtil::GetMeshFeatureColor(part, feature, followsPart, asFeature));
  EXPECT_TRUE(followsPart);
  EXPECT_FALSE(asFeature);

  struct Case {
    std::u16string view;
    bool follows;
    bool asFeature;
  };
  const ZObRef<ZPxDesignView> user = Active();
  for (const Case& each : {Case{u"Own", false, false}, Case{u"Follows", true, false}, Case{u"As", false, true}}) {
    // A new view for every case keeps the colour modifiers of the cases apart, and it has to be
    // activated because the colour is read from the active view.
    const auto view = AddView(each.view);
    part.Edit([&] {
      EXPECT_OK(Manager()->ActivateDesignView(view));
      std::vector<uint32_t> ids;
      KQxMeshUtil::GetMeshBodyIdsForMeshFeature(feature, ids);
      const auto modifier = ZObNew<KQxDVBodiesColorModifier>(view->Segment(), feature, ids);
      modifier->SetColor(u"Red");
      // The two flags are stored with the colour and must come back through the out parameters,
      // while the style is Red in all three cases.
      modifier->SetFlag(KQxDVOccColorModifier::kFollows, each.follows);
      modifier->SetFlag(KQxDVOccColorModifier::kAsMeshFeature, each.asFeature);
      EXPECT_OK(view->AddModifier(modifier));
    });
    const auto style = KQxDesignViewUtil::GetMeshFeatureColor(part, feature, followsPart, asFeature);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->GetStyleName(), u"Red");
    EXPECT_EQ(followsPart, each.follows);
    EXPECT_EQ(asFeature, each.asFeature);
  }
  // The user view gives the feature nothing.
  part.Edit([&] { EXPECT_OK(Manager()->ActivateDesignView(user)); });
  EXPECT_FALSE(KQxDesignViewUtil::GetMeshFeatureColor(part, feature, followsPart, asFeature));
  EXPECT_TRUE(followsPart);
  // A null feature is accepted and has no colour.
  EXPECT_FALSE(KQxDesignViewUtil::GetMeshFeatureColor(part, {}, followsPart, asFeature));
}

TEST_F(ShowHideMeshes, WithoutAColourOfTheViewAMeshFeatureTakesItsNodesOwn) {
  // The colour is kept on the scene node here, so the folder and its feature need their nodes
  // first.
  KQxSceneBuilder::BuildIfMissing(*GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part.Part()), folder);
  const auto scene = GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(feature);
  ASSERT_TRUE(scene);
  const auto red = ZObNew<ZPxRenderingStyle>(part.Segment(), u"Red", HWxMaterial(HWxColor{1, 0, 0}));
  struct Case {
    ZObRef<ZPxRenderingStyle> style;
    bool asFeature;
    bool follows;
  };
  for (const Case& each : {Case{red, false, false}, Case{red, true, false}, Case{nullptr, true, true}}) {
    // The active view has no colour for the feature, so the lookup falls back to what is set on
    // the node.
    scene->SetColor(each.style, each.asFeature);
    bool followsPart = !each.follows;
    bool asFeature = !each.asFeature;
    EXPECT_EQ(KQxDesignViewUtil::GetMeshFeatureColor(part, feature, followsPart, asFeature), each.style);
    EXPECT_EQ(followsPart, each.follows);
    // Without a style the second flag comes back false even though the node was given true, as in
    // the third case, where the feature follows the part instead.
    EXPECT_EQ(asFeature, each.style && each.asFeature);
  }
}

}  // namespace

namespace {

TEST_F(ShowHideMeshes, AMeshFeatureShownInItsFolderIsColouredInTheGivenView) {
  const ZObRef<ZPxDesignView> view = Active();
  ZObRef<KQxDVBodiesColorModifier> created;
  // Until its folder is shown the feature has no node to colour.
  part.Edit([&] { EXPECT_FALSE(KQxDesignViewUtil::SetMeshFeatureColor(part, feature, u"Red", view, created)); });
  EXPECT_FALSE(created);
  // Building the folder gives the feature its node. The next call then fails for a different
  // reason, its null view.
  KQxSceneBuilder::BuildIfMissing(*GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part.Part()), folder);
  part.Edit([&] { EXPECT_FALSE(KQxDesignViewUtil::SetMeshFeatureColor(part, feature, u"Red", nullptr, created)); });

  part.Edit([&] {
    const auto appearances = part->GetLocalStylesManager()->GetCollection(NZxStylesManager::c_RenderingCollection);
    // The colour that stands for the mesh feature's own look is stored under the name Generic, so
    // a style of that name is added to the collection.
    appearances->AddStyle(ZObNew<ZPxRenderingStyle>(part.Segment(), u"Generic", HWxMaterial(HWxColor{1, 1, 1})));
    // The part is made Blue so that the empty name, which follows the part, has a colour to take.
    ASSERT_TRUE(KQxDesignViewUtil::SetPartColor(part, u"Blue", false, nullptr));
  });
  std::vector<uint32_t> ids;
  KQxMeshUtil::GetMeshBodyIdsForMeshFeature(feature, ids);
  struct Case {
    std::u16string_view color;
    std::u16string name;
    bool follows;
    bool asFeature;
  };
  // Each case must differ from the one before it, since setting the same colour again returns
  // false. The second and the last both store Generic, but only the second is flagged as the mesh
  // feature's look.
  for (const Case& each : {Case{u"Red", u"Red", false, false},
                           Case{KQxDesignViewUtil::kAsMeshFeatureColor, u"Generic", false, true},
                           Case{u"", u"Blue", true, false}, Case{u"Generic", u"Generic", false, false}}) {
    part.Edit([&] { EXPECT_TRUE(KQxDesignViewUtil::SetMeshFeatureColor(part, feature, each.color, view, created)); });
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetColor(), each.name);
    EXPECT_EQ(created->IsFlagOn(KQxDVOccColorModifier::kFollows), each.follows);
    EXPECT_EQ(created->IsFlagOn(KQxDVOccColorModifier::kAsMeshFeature), each.asFeature);
    EXPECT_EQ(created->GetBodyIds(), ids);
    EXPECT_EQ(created->GetNode(), feature);
    // The same colour again changes nothing, and the view holds one colour for the feature.
    ZObRef<KQxDVBodiesColorModifier> again;
    part.Edit([&] { EXPECT_FALSE(KQxDesignViewUtil::SetMeshFeatureColor(part, feature, each.color, view, again)); });
    EXPECT_FALSE(again);
    size_t colours = 0;
    for (const auto& modifier : view->GetModifiers())
      if (ZObRef<KQxDVBodiesColorModifier>::DynamicCast(modifier)) ++colours;
    // Whatever colours came before, a new one takes the place of the old instead of being added
    // beside it.
    EXPECT_EQ(colours, 1u);
  }
}

}  // namespace

namespace {

TEST_F(ShowHideMeshes, AMeshFolderSpeaksForItsFeaturesInTheUserView) {
  // Without their scene nodes, neither takes an override.
  ExpectRoundTrip(part, JTxShowHideRequest({folder, feature}, false, nullptr));
  EXPECT_THAT(Overrides(Active()), IsEmpty());
  // From here on both nodes are in the scene, so the same kind of request can leave overrides in
  // the view.
  KQxSceneBuilder::BuildIfMissing(*GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part.Part()), folder);
  EXPECT_TRUE(Visible(folder, Active()));
  EXPECT_TRUE(Visible(feature, Active()));

  ExpectRoundTrip(part, JTxShowHideRequest({feature}, false, nullptr));
  EXPECT_THAT(Overrides(Active()), ElementsAre(std::pair(ZObRef<WNxNode>(feature), false)));
  // Hiding the feature left one override, which is the last modifier of the view. It is of the
  // kind that also lists mesh bodies, and it must name those of the feature.
  const auto bodies = ZObRef<KQxDVBodiesVisibilityModifier>::DynamicCast(Active()->GetModifiers().back());
  ASSERT_TRUE(bodies);
  std::vector<uint32_t> ids;
  KQxMeshUtil::GetMeshBodyIdsForMeshFeature(feature, ids);
  EXPECT_EQ(bodies->GetBodyIds(), ids);
  EXPECT_FALSE(Visible(feature, Active()));
  // A folder stays visible even when its one feature is hidden; visibility is passed down from the
  // folder and not up to it.
  EXPECT_TRUE(Visible(folder, Active()));

  // Hiding the folder frees its feature of its own override.
  ExpectRoundTrip(part, JTxShowHideRequest({folder}, false, nullptr));
  EXPECT_THAT(Overrides(Active()), ElementsAre(std::pair(ZObRef<WNxNode>(folder), false)));
  EXPECT_FALSE(Visible(folder, Active()));
  EXPECT_FALSE(Visible(feature, Active()));
  const auto featureNode = GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(feature);
  // The parent is judged by the view, so the answer follows the override of the folder that was
  // just made.
  EXPECT_FALSE(KQxDesignViewUtil::IsParentMeshFolderVisible(part, Active(), featureNode));

  // A feature shown in a hidden folder needs an override of its own; hidden again, it follows the folder.
  ExpectRoundTrip(part, JTxShowHideRequest({feature}, true, nullptr));
  EXPECT_THAT(Overrides(Active()), UnorderedElementsAre(std::pair(ZObRef<WNxNode>(folder), false),
                                                        std::pair(ZObRef<WNxNode>(feature), true)));
  ExpectRoundTrip(part, JTxShowHideRequest({feature}, false, nullptr));
  // Hiding the feature drops its override instead of turning it to false, because the hidden
  // folder already hides it.
  EXPECT_THAT(Overrides(Active()), ElementsAre(std::pair(ZObRef<WNxNode>(folder), false)));

  ExpectRoundTrip(part, JTxShowHideRequest({folder}, true, nullptr));
  // Showing the folder removes the last override, and the feature is visible again without one of
  // its own.
  EXPECT_THAT(Overrides(Active()), IsEmpty());
  EXPECT_TRUE(Visible(feature, Active()));
  EXPECT_TRUE(KQxDesignViewUtil::IsParentMeshFolderVisible(part, Active(), featureNode));
  // A null node has no parent folder and gets false, the same answer as a hidden one.
  EXPECT_FALSE(KQxDesignViewUtil::IsParentMeshFolderVisible(part, Active(), nullptr));
}

}  // namespace

namespace {

TEST_F(ShowHideMeshes, InASystemViewAFolderIsHiddenWithItsFeaturesAndTheirBodies) {
  ZObRef<ZPxDesignView> system;
  part.Edit([&] {
    system = KQxDesignViewUtil::GetOrCreateSystemDesignView(part);
    EXPECT_OK(Manager()->ActivateDesignView(system));
  });
  ASSERT_TRUE(system && system->IsSystem());
  // A folder not yet shown is passed over.
  ASSERT_OK(part.Run(JTxShowHideRequest({folder}, false, nullptr)));
  // The run succeeded, but the folder has no scene node yet, so its flag stays as it was.
  EXPECT_TRUE(folder->IsVisible());
  KQxSceneBuilder::BuildIfMissing(*GJxSceneTagMap::Get().GetScene<KQxComponentNode>(part.Part()), folder);
  const auto group = GJxSceneTagMap::Get().GetScene<GJxMeshGroupNode>(folder);
  const auto featureNode = GJxSceneTagMap::Get().GetScene<GJxMeshFeatureNode>(feature);
  ASSERT_TRUE(group && featureNode);
  // The body and its node are fetched to check the third level below folder and feature.
  const auto body = feature->GetMeshBodies().front();
  const auto bodyNode = GJxSceneTagMap::Get().GetScene<GJxMeshBodyNode>(body);
  ASSERT_TRUE(bodyNode);

  ASSERT_OK(part.Run(JTxShowHideRequest({folder}, false, nullptr)));
  EXPECT_THAT(Overrides(system), IsEmpty());
  // Hiding the folder reaches all three levels. The kernel flags are checked here, then the scene
  // flags of the folder and its feature, then the user visibility of the three scene nodes.
  for (const ZObRef<WNxNode>& node : {ZObRef<WNxNode>(folder), ZObRef<WNxNode>(feature), ZObRef<WNxNode>(body)})
    EXPECT_FALSE(node->IsVisible());
  EXPECT_FALSE(folder->IsSceneVisible());
  EXPECT_FALSE(feature->IsSceneVisible());
  EXPECT_FALSE(KQxUserVisibilityAttr::IsNodeUserVisible(group));
  EXPECT_FALSE(KQxUserVisibilityAttr::IsNodeUserVisible(featureNode));
  EXPECT_FALSE(KQxUserVisibilityAttr::IsNodeUserVisible(bodyNode));

  // The feature alone comes back; its folder stays hidden.
  ASSERT_OK(part.Run(JTxShowHideRequest({feature}, true, nullptr)));
  // Showing works downwards from the feature to its body and does not touch the folder above. In a
  // user view the same step would have needed an override.
  EXPECT_TRUE(feature->IsVisible() && feature->IsSceneVisible() && body->IsVisible());
  EXPECT_TRUE(KQxUserVisibilityAttr::IsNodeUserVisible(featureNode));
  EXPECT_TRUE(KQxUserVisibilityAttr::IsNodeUserVisible(bodyNode));
  EXPECT_FALSE(folder->IsVisible());
  EXPECT_FALSE(KQxUserVisibilityAttr::IsNodeUserVisible(group));
  EXPECT_THAT(Overrides(system), IsEmpty());
}

}  // namespace
