/*
 * Checks the glyphs that show how an assembly instance can still move, the picking of those
 * glyphs, and the new solve when an instance turns adaptive. A test sets a rigid body state on an
 * instance inside an edit, then has Show add a new freedom node below the assembly's root and
 * reads the node's display list. Where a motion is relative to another instance, the tests also
 * follow the node's selector to a selection and from there to the other instance's graphics.
 */
#include "host/Foundation/Selection/ZPxSelectionFilter.h"
#include "host/Framework/OZxAssemblyUtil.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxDOFNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "src/Scene/Components/ZJxSceneUtil.h"
#include "src/Scene/Freedoms/ZJxDOFSelection.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/TestAssembly.h"

namespace {

const OgmVector3d kX = OgmVector3d::kXAxis, kY = OgmVector3d::kYAxis, kZ = OgmVector3d::kZAxis;

// The direction c depends on the count: with one translation it is the way of motion, with two the
// normal of the plane of motion, and with three it is left at zero.
WNxRigidBodyState Free(uint8_t translations, OgmVector3d c, uint8_t rotations, OgmVector3d a = {}, OgmVector3d b = {}) {
  WNxRigidBodyState state;
  state.translationCount = translations;
  state.translation = c;
  state.rotationCount = rotations;
  state.rotationAxisA = a;
  state.rotationAxisB = b;
  // This is the middle of the base of the 10 x 20 x 30 block and not of its volume, so a test can
  // tell a glyph placed at the rotation centre from one placed at the centre of the box.
  state.rotationCenter = {5, 10, 0};
  return state;
}

/// What one glyph shows: whether it has an arrowhead, and whether it has an arc.
struct Glyph {
  bool arrow, arc;
  bool operator==(const Glyph&) const = default;
};

/// The block placed twice in an assembly, and the node of the freedoms of the first instance, below the assembly's.
struct Freedoms : testing::Test {
  // Adds another node at each call and leaves earlier ones in the scene, so use the node returned
  // and not the root's children.
  ZObRef<ZJxDOFNode> Show(const ZObRef<WNxComponentInstance>& instance) const {
    const auto node = ZObNew<ZJxDOFNode>(assembly->GetGraphicsSegment(), instance);
    Root()->AddChild(node);
    return node;
  }
  ZObRef<ZJxAssmNode> Root() const { return ZObRef<ZJxAssmNode>::DynamicCast(assembly->GetSceneRoot()); }

  /// The glyphs, in order, of the first instance in the state.
  std::vector<Glyph> Glyphs(const WNxRigidBodyState& state) const {
    // The state has to be set before Show, which creates the node that is read here.
    assembly.Edit([&] { pin->SetState(state); });
    std::vector<Glyph> glyphs;
    // Each glyph is a list nested in the node's list. A cone inside it means an arrowhead, and a
    // further nested list means an arc.
    for (const auto& glyph : Show(pin)->GetDisplayList()->GetItemsOfKind<GJxDisplayList>()) {
      const bool arrow = !glyph->GetItemsOfKind<GJxDisplayListCone>().empty();
      const bool arc = !glyph->GetItemsOfKind<GJxDisplayList>().empty();
      // A rotation alone is drawn with a second list, a line the other way.
      if (arrow || arc) glyphs.push_back({arrow, arc});
    }
    return glyphs;
  }
  /// Whether the glyphs of the first instance carry the cube of a motion relative to another.
  bool HasCube(const ZObRef<ZJxDOFNode>& node) const {
    return !node->GetDisplayList()->GetItemsOfKind<GJxDisplayListMesh>().empty();
  }

  TestPart part;
  // Members are built in the order they are declared: the block has to be in the part before the
  // part is placed, and the assembly has to exist before its instances.
  TestBlock block = part.AddBlock(10, 20, 30);
  TestAssembly assembly;
  ZObRef<WNxComponentInstance> pin = assembly.Place(part);
  ZObRef<WNxComponentInstance> other = assembly.Place(part, {50, 0, 0});
};

TEST_F(Freedoms, APinFreeAlongAndAboutZShowsOneGlyphWithArrowAndArc) {
  // Motion along an axis and rotation about that same axis share one glyph, so two freedoms give a
  // single entry.
  EXPECT_EQ(Glyphs(Free(1, kZ, 1, kZ)), (std::vector<Glyph>{{true, true}}));
  const auto node = Show(pin);
  EXPECT_THAT(*node->GetDisplayList()->GetTransform(), IsMatrix(OgmMatrix3d::translation({5, 10, 0})));
}

TEST_F(Freedoms, TheGlyphsFollowTheCountsAndDirections) {
  // A rotation joins an arrow when their axes agree and otherwise gets a glyph of its own. With
  // normal z and rotation about x, the arrow along x takes the arc and the other arrow stays
  // plain. With normal z and rotation about z, no arrow in the plane fits, which makes two arrows
  // and a separate arc.
  const struct {
    const char* name;
    WNxRigidBodyState state;
    std::vector<Glyph> glyphs;
  } cases[]{
      {"fixed", Free(0, {}, 0), {}},
      {"one rotation", Free(0, {}, 1, kX), {{false, true}}},
      {"translation across the rotation", Free(1, kX, 1, kZ), {{true, false}, {false, true}}},
      {"a plane that holds the axis", Free(2, kZ, 1, kX), {{true, true}, {true, false}}},
      {"an axis out of the plane", Free(2, kZ, 1, kZ), {{true, false}, {true, false}, {false, true}}},
      {"two rotations, one along the translation", Free(1, kY, 2, kX, kY), {{true, true}, {false, true}}},
      {"three translations", Free(3, {}, 0), {{true, false}, {true, false}, {true, false}}},
      {"all free", Free(3, {}, 3), {{true, true}, {true, true}, {true, true}}},
  };
  for (const auto& test : cases) EXPECT_EQ(Glyphs(test.state), test.glyphs) << test.name;
}

TEST_F(Freedoms, AllSixFreeStandAtTheCentreOfTheBox) {
  assembly.Edit([&] { pin->SetState(Free(3, {}, 3)); });
  // With everything free the rotation centre (5, 10, 0) is ignored, and the glyph stands at half
  // of 10, 20 and 30.
  EXPECT_THAT(*Show(pin)->GetDisplayList()->GetTransform(), IsMatrix(OgmMatrix3d::translation({5, 10, 15})));
}

TEST_F(Freedoms, ACubeMarksAMotionRelativeToAFreeInstanceOnly) {
  // Both states are set in one edit, and the node is created after it, so the glyph is built from
  // the final state of both instances.
  const auto relativeTo = [&](uint32_t id, const WNxRigidBodyState& otherState) {
    assembly.Edit([&] {
      WNxRigidBodyState state = Free(1, kZ, 1, kZ);
      state.relativeId = id;
      pin->SetState(state);
      other->SetState(otherState);
    });
    return Show(pin);
  };
  EXPECT_TRUE(HasCube(relativeTo(other->GetOrderId(), Free(1, kX, 0))));
  // An instance that cannot move gives no relative motion to show, and an id that belongs to no
  // instance counts the same way.
  EXPECT_FALSE(HasCube(relativeTo(other->GetOrderId(), Free(0, {}, 0))));
  EXPECT_FALSE(HasCube(relativeTo(0xFFFF, Free(1, kX, 0))));
  // Two instances whose motions are relative to each other name no instance that is free.
  WNxRigidBodyState back = Free(1, kX, 0);
  back.relativeId = pin->GetOrderId();
  const auto looped = relativeTo(other->GetOrderId(), back);
  EXPECT_FALSE(HasCube(looped));
  // Following the ids would go round without end between the two instances. The relation is
  // dropped instead, and the node reports the id 0.
  EXPECT_EQ(looped->GetRelativeId(), 0u);
}

TEST_F(Freedoms, APickOfARelativeGlyphLeadsToTheOtherInstance) {
  assembly.Edit([&] {
    WNxRigidBodyState state = Free(1, kZ, 1, kZ);
    state.relativeId = other->GetOrderId();
    pin->SetState(state);
    other->SetState(Free(1, kX, 0));
  });
  const auto node = Show(pin);
  // Requested for its effect alone, and before the selector is asked for; the result is dropped on
  // purpose.
  static_cast<void>(node->GetDisplayList());
  const auto* const selector = node->GetSelector();
  ASSERT_TRUE(selector);
  const GJxScenePath path{Root(), node};
  EXPECT_TRUE(selector->Qualify(path, ZPxSelectionFilter({163})));
  EXPECT_FALSE(selector->Qualify(path, ZPxSelectionFilter({164})));
  const auto picked = selector->MakeSelection(nullptr, path, {}, {});
  const auto* const selection = SelectionCast<ZJxDOFSelection>(picked);
  ASSERT_TRUE(selection);
  EXPECT_EQ(ToUtf8(selection->GetTypeName()), "Degrees of Freedom");
  EXPECT_TRUE(selection->BoundingBox().IsEmpty());

  GJxScenePath relative;
  ASSERT_TRUE(selection->GetRelativePath(relative));
  // The path was empty before the call and now ends at the other instance's graphics, not at the
  // glyph that was picked.
  EXPECT_EQ(relative.Top(), ZJxSceneUtil::GetGraphics(other));

  // Below anything but an assembly node, there is no way to the other instance.
  GJxScenePath untouched{Root()};
  // The path given here holds just the node, with no assembly node above it. The call has to fail
  // and leave the caller's path as it was.
  EXPECT_FALSE(ZJxDOFSelection(node, nullptr, {node}, {}).GetRelativePath(untouched));
  EXPECT_EQ(untouched, GJxScenePath{Root()});
}

TEST_F(Freedoms, AGlyphWithoutARelativeMotionIsNotPicked) {
  assembly.Edit([&] { pin->SetState(Free(1, kZ, 1, kZ)); });
  const auto node = Show(pin);
  // The filter is empty, so it is the missing relative motion that turns the pick down.
  EXPECT_FALSE(node->GetSelector()->Qualify({Root(), node}, {}));
}

TEST_F(Freedoms, AnInstanceThatBecomesAdaptiveHasTheAssemblySolvedAgain) {
  // Stands in for the assembly service while the test runs. Its methods are const, so the fields
  // that record the calls have to be mutable.
  struct Service : ZObStaticInterface<OZxAssemblyUtil> {
    SmartPtr<ZPxSelection> CreateSelection(const ZObRefBase&) const override { return nullptr; }
    bool IsInterfaceResultSel(const ZPxSelection&) const override { return false; }
    bool CanEditInterfaceResult(const ZPxSelection&) const override { return false; }
    bool CanSuppressInterfaceResult(const ZPxSelection&) const override { return false; }
    ZObRefBase GetInterfaceResult(const ZPxSelection&) const override { return {}; }
    bool NeedsAdaptiveUpdate(ZPxSceneDoc& document, bool, bool) const override {
      asked = &document;
      return true;
    }
    // Hands out a value that the end call must bring back. Finding 7 there shows that the update
    // was both begun and ended, with the state passed through.
    void BeginAdaptiveUpdate(uint32_t& state, ZPxSceneDoc&) const override { state = 7; }
    void EndAdaptiveUpdate(uint32_t state, ZPxSceneDoc&) const override { ended = state; }
    mutable ZPxSceneDoc* asked = nullptr;
    mutable uint32_t ended = 0;
  } service;
  // The node has to exist before the edits, since the test is about how it reacts to the change.
  const auto node = Show(pin);
  // The part has to allow adaptivity before the instance can become adaptive.
  part.Edit([&] { part.Part()->EnableAdaptive(true); });
  assembly.Edit([&] { pin->SetAdaptive(true); });
  EXPECT_TRUE(node->IsFlagOn(ZJxDOFNode::kAdaptive));
  EXPECT_EQ(service.asked, assembly.Doc());
  EXPECT_EQ(service.ended, 7u);

  // Without the part's consent the instance is not adaptive, and nothing is solved.
  service.asked = nullptr;
  part.Edit([&] { part.Part()->EnableAdaptive(false); });
  // Switches the instance off first, so that switching it on again is a real change and not a
  // repeat of the value it already has.
  assembly.Edit([&] { pin->SetAdaptive(false); });
  assembly.Edit([&] { pin->SetAdaptive(true); });
  EXPECT_FALSE(node->IsFlagOn(ZJxDOFNode::kAdaptive));
}

}  // namespace
