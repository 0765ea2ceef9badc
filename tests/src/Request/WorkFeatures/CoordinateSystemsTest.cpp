/*
 * Checks coordinate systems in parts and assemblies, and the hiding and showing of whole kinds of
 * work features in a design view. A system is made from three points or from a data block. To edit
 * one, a test reads its present values and inputs into such a block, changes some of them and
 * passes the block by pointer to the edit request. The visibility requests add modifiers to the
 * active design view or remove them, and their effect is read back as the list of modifiers, as
 * flags and as what the scene shows.
 */
#include <limits>
#include <numbers>

#include "host/Database/ZObDefine.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewMessages.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/DesignViews/KQxDVGlobalWorkGeomVisModifier.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/WorkFeatures/CoordinateSystems/KQxCGUCSRequest.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureVisRequest.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestWorkFeatures.h"

namespace {

using Data = KQxCGUCSRequestData;
using Visibility = KQxWorkFeatureVisRequest;

constexpr OgmVector3d kZ = OgmVector3d::kZAxis;

// The second point lies one unit along X from the first and the third one unit along Y, so the
// system is the world's moved to (1, 2, 3), without rotation. With no name given, it is called
// UCS1 in a new part.
ZObRef<WNxUCS> AddUCS(const TestModel& model, std::u16string name = {}) {
  KQxCGUCSRequest request({1, 2, 3}, {2, 2, 3}, {1, 3, 3}, std::move(name));
  ExpectRoundTrip(model, request);
  return request.GetData().ucs;
}

// The block needs the document's units and the system to read before the request runs, which then
// fills it through the pointer.
Data Read(const TestModel& model, const ZObRef<WNxUCS>& ucs) {
  Data data;
  data.Init(model->GetUnitMgr());
  data.ucs = ucs;
  EXPECT_OK(model.Run(KQxCGUCSReadDataRequest(&data)));
  return data;
}

// Asks about the path from the scene root to the feature's node, so that hiding by the design view
// counts as well.
bool IsSeen(const TestModel& model, const ZObRefBase& feature) {
  return GJxSceneContext(nullptr, {model->GetSceneRoot(), SceneOf<GJxSceneNode>(feature)}).IsVisible();
}

// The kinds keep the order in which the view holds its modifiers, and some tests compare that
// order too.
std::vector<uint32_t> KindsModified(const TestModel& model) {
  std::vector<uint32_t> kinds;
  for (const auto& modifier :
       ZObOfKind<KQxDVGlobalWorkGeomVisModifier>(model->GetDesignViewMgr()->GetActiveDesignView()->GetModifiers())) {
    kinds.push_back(modifier->GetKind());
  }
  return kinds;
}

/// A hiding modifier that the design view may not give up.
class KeptModifier : public KQxDVGlobalWorkGeomVisModifier {
  ZOB_CLASS(KeptModifier, KQxDVGlobalWorkGeomVisModifier);

 public:
  using KQxDVGlobalWorkGeomVisModifier::KQxDVGlobalWorkGeomVisModifier;
  bool OkToDelete() const override { return false; }
};
ZOB_DEFINE_TRANSIENT(KeptModifier);

// Only values marked dirty are taken by an edit. The new X text is not marked, so the box stays
// centred on x = 1; Z is marked, and its 5 is added to the base at 3, which puts the XY plane at z
// = 8. The origin of the placement is still the same one, so the edit changed the offset and not
// the base.
TEST(CoordinateSystem, HasSevenChildrenThatFollowItsValues) {
  const TestPart part;
  const auto ucs = AddUCS(part);
  EXPECT_EQ(WNxBrowserUtil::GetBrowserChildren(ucs).size(), 7);
  EXPECT_EQ(ucs->GetPlaneXY(), part.Node(u"UCS1: XY Plane"));
  EXPECT_THAT(ucs->GetPlaneXY()->GetPlane(), IsPlane({0, 0, 3}, kZ));
  EXPECT_THAT(DrawnBox(ucs->GetAxisZ()), IsBox({1, 2, 2}, {1, 2, 4}));

  Data data = Read(part, ucs);
  const auto origin = ucs->GetPlacement()->GetOrigin();
  data.values[Data::kX].text = u"7 cm";
  data.values[Data::kZ] = {u"5 cm", true};
  ExpectRoundTrip(part, KQxCGUCSEditRequest(&data));
  EXPECT_THAT(DrawnBox(ucs->GetPlaneXY()), IsBox({0, 1, 8}, {2, 3, 8}));
  EXPECT_EQ(ucs->GetPlacement()->GetOrigin(), origin);
  EXPECT_DOUBLE_EQ(Read(part, ucs).GetDb(Data::kZ), 5);

  data.values[Data::kAngleX] = {u"nonsense", true};
  ExpectRefused(part, KQxCGUCSEditRequest(&data), kEditUCSFailed);
  ExpectRefused(part, KQxCGUCSRequest(&data), kCreateUCSFailed);
  ExpectRefused(part, KQxCGUCSEditRequest(), kUCSMissing);
  // The three points lie on one line and so give no XY plane.
  ExpectRefused(part, KQxCGUCSRequest({}, {1, 0, 0}, {2, 0, 0}, u""), kCreateUCSFailed);
}

// The origin is picked at (7, 10, 30) on the rim of the hole but comes to lie in the rim's centre,
// (5, 10). The X axis points from there towards the picked block edge, whose middle is (5, 20),
// hence (0, 1, 0). When the block grows to 40, the origin goes up with its top.
TEST(CoordinateSystem, FollowsPickedEntitiesAndDropsThoseItLoses) {
  const TestPart part;
  const auto block = part.AddBlock();
  part.AddHole();
  Data data;
  data.Init(part->GetUnitMgr());
  data.inputs[Data::kOrigin] = {{}, part.Body(), part.EdgeAt({7, 10, 30})};
  data.inputs[Data::kAnchorX] = {{}, part.Body(), part.EdgeAt({5, 20, 30})};
  ExpectRoundTrip(part, KQxCGUCSRequest(&data));
  const auto ucs = data.ucs;
  part.SetParameter(block.height, u"40 cm");
  EXPECT_THAT(ucs->GetOrigin()->GetPoint(), IsPoint(5, 10, 40));
  EXPECT_THAT(ucs->GetAxisX()->GetDirection(), IsVector(0, 1, 0));

  data = Read(part, ucs);
  // Keeps references to the nodes of the old inputs, to see after the edit that they have become
  // empty because the nodes are gone.
  const auto former = data.inputs;
  data.inputs[Data::kOrigin] = {{}, part.Body(), part.VertexAt({10, 20, 40})};
  data.inputs[Data::kAnchorX] = {};
  ExpectRoundTrip(part, KQxCGUCSEditRequest(&data));
  EXPECT_THAT(ucs->GetTransform(), IsMatrix(OgmMatrix3d::translation({10, 20, 40})));
  EXPECT_FALSE(former[Data::kOrigin].node || former[Data::kAnchorX].node);

  data = Read(part, ucs);
  // Turning about a slanted axis makes all three angles count, so an angle left out or taken in
  // the wrong order would show.
  const OgmMatrix3d wanted =
      OgmMatrix3d::translation({1, 1, 1}) * OgmMatrix3d::rotation(std::numbers::pi / 3, {1, 2, 3});
  data.SetAbsoluteTrans(wanted);
  ExpectRoundTrip(part, KQxCGUCSEditRequest(&data));
  EXPECT_THAT(ucs->GetTransform(), IsMatrix(wanted));

  // A system placed on its own origin would depend on itself.
  data.inputs[Data::kOrigin] = {ucs->GetOrigin()};
  ExpectRefused(part, KQxCGUCSEditRequest(&data), kEditUCSFailed);
}

TEST(CoordinateSystem, AnAbsolutePlacementIsOffsetFromTheBaseOfItsOwnPlacement) {
  const TestPart part;
  const auto ucs = AddUCS(part);
  ASSERT_TRUE(ucs->GetPlacement());
  struct Case {
    ZObRef<WNxUCS> ucs;
    OgmVector3d offset;
  };
  // Without a system the base is zero and the offset is the whole (4, 6, 8). With the one at (1,
  // 2, 3) it is (4, 6, 8) - (1, 2, 3) = (3, 4, 5). The values must also be marked dirty, or an
  // edit would pass over them.
  for (const auto& [of, offset] : {Case{nullptr, {4, 6, 8}}, Case{ucs, {3, 4, 5}}}) {
    Data data;
    data.Init(part->GetUnitMgr());
    data.ucs = of;
    data.SetAbsoluteTrans(OgmMatrix3d::translation({4, 6, 8}));
    EXPECT_THAT(OgmVector3d(data.GetDb(Data::kX), data.GetDb(Data::kY), data.GetDb(Data::kZ)),
                IsVector(offset));
    EXPECT_TRUE(data.values[Data::kX].dirty && data.values[Data::kAngleZ].dirty);
  }
}

TEST(CoordinateSystem, PlacesAsManyDecimalsAsTellPointsApart) {
  // The count is rounded up, so 3e-9 needs 9 decimals and 0.5 needs 1, and it does not go below 0
  // for tolerances of 1 and more. It stops at 15, which also serves zero, negative and NaN
  // tolerances.
  const std::pair<double, int> cases[] = {{1e-8, 8},  {1e-10, 10}, {1e-12, 12}, {3e-9, 9},
                                          {0.5, 1},   {1, 0},      {5, 0},      {0, 15},
                                          {-1, 15},   {1e-300, 15}, {std::numeric_limits<double>::quiet_NaN(), 15}};
  for (const auto& [tolerance, decimals] : cases) EXPECT_EQ(Data::DecimalsToTell(tolerance), decimals) << tolerance;
}

TEST(CoordinateSystem, TakesItsNameAndWhatItShowsFromTheSettings) {
  const TestAssembly assembly;
  assembly.Edit([&] { assembly->GetModelingSettings()->SetUCSSettings({.prefix = u"Frame", .visibilityXZ = false}); });
  const auto first = AddUCS(assembly, u"frame1");
  // The name asked for is taken, so the system gets the prefix from the settings with a free
  // number.
  const auto second = AddUCS(assembly, u"frame1");
  EXPECT_EQ(second->GetName(), u"Frame2");
  EXPECT_TRUE(IsSeen(assembly, second->GetPlaneXY()));
  EXPECT_FALSE(IsSeen(assembly, second->GetPlaneXZ()));

  // The new name differs from the system's own only in case, which does not count as taken; the
  // labels of its children change with it.
  ExpectRoundTrip(assembly, KQxRenameUCSRequest(first, u"Frame1"));
  EXPECT_EQ(first->GetAxisY()->GetBrowserLabel(), u"Frame1: Y Axis");
  ExpectRefused(assembly, KQxRenameUCSRequest(first, u"Frame2"), kLabelTaken);
  ExpectRefused(assembly, KQxRenameUCSRequest(first, u""), kNameIsEmpty);
}

// Hiding the group adds a modifier for each of its four kinds, while the six flags of the other
// work features, 0x3F, stay set. Showing the axes afterwards removes one modifier and leaves
// three. After the reopening, features are looked up again by name.
TEST(KindVisibility, HidesOneKindThroughSavingAndUndo) {
  TestPart part;
  const auto ucs = AddUCS(part);
  const auto plane = AddFixedPlane(part, {});
  ExpectRoundTrip(part, Visibility(Visibility::eAllUCS, false));
  EXPECT_THAT(KindsModified(part), testing::ElementsAre(0x1000, 0x200, 0x400, 0x800));
  EXPECT_FALSE(IsSeen(part, ucs->GetPlaneXY()) || IsSeen(part, ucs->GetAxisX()) || IsSeen(part, ucs->GetOrigin()));
  EXPECT_TRUE(IsSeen(part, plane));
  EXPECT_EQ(Visibility::GetVisibleFlags(Visibility::eAllWork, part), 0x3F);
  part.Undo();
  EXPECT_TRUE(IsSeen(part, ucs->GetPlaneXY()));
  part.Redo();

  part.Reopen();
  EXPECT_FALSE(IsSeen(part, part.Node(u"UCS1: X Axis")));
  ExpectRoundTrip(part, Visibility(Visibility::eUCSAxes, true));
  EXPECT_TRUE(IsSeen(part, part.Node(u"UCS1: X Axis")));
  EXPECT_EQ(KindsModified(part).size(), 3);
}

// Showing the group would have to remove both modifiers. One of them refuses, and the other must
// then stay as well, so that a failed request does not show half of the kinds.
TEST(KindVisibility, ShowingFailsWhenAnyModifierCannotBeRemoved) {
  const TestPart part;
  part.Edit([&] {
    const auto view = part->GetDesignViewMgr()->GetActiveDesignView();
    ASSERT_OK(view->AddModifier(ZObNew<KeptModifier>(view->Segment(), Visibility::eUCSPlanes)));
    ASSERT_OK(view->AddModifier(ZObNew<KQxDVGlobalWorkGeomVisModifier>(view->Segment(), Visibility::eUCSAxes)));
  });
  ExpectRefused(part, Visibility(Visibility::eAllUCS, true), kModifierNotRemovable);
  EXPECT_THAT(KindsModified(part), testing::ElementsAre(0x200, 0x400));
}

// The flag 0x8000 works the other way round from the other fifteen: it is off without a modifier
// and needs one to be on. Showing all therefore leaves 1 modifier and gives 0xFFFF, while hiding
// all takes 15 and gives 0. Hiding twice in a row checks that no modifier is added again.
TEST(KindVisibility, AllMeansAllAlsoWithTheAnnotationsOfComponents) {
  const TestAssembly assembly;
  EXPECT_EQ(Visibility::GetVisibleFlags(Visibility::eAll, assembly), 0x7FFF);
  for (const bool visible : {true, false, false, true}) {
    ASSERT_OK(assembly.Run(Visibility(Visibility::eAll, visible)));
    EXPECT_EQ(Visibility::GetVisibleFlags(Visibility::eAll, assembly), visible ? 0xFFFF : 0);
    EXPECT_EQ(KindsModified(assembly).size(), visible ? 1 : 15);
  }
}

}  // namespace
