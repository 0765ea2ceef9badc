/*
 * Tests the full and the partial update request on parts and assemblies. A full update recomputes
 * a model whose values were changed behind its back, while a partial update can also take one
 * node, which then shows in the transcript. For assemblies the node is a constraint, and the
 * update sets the drive flags of a joint by its kind. Further tests cover a missing component,
 * joints read from an older revision and the feature dimensions that either update removes from
 * the scene.
 */
#include <gmock/gmock.h>

#include "host/Database/ZObFile.h"
#include "host/Database/ZObStream.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxJointOriginComposer.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Request/DesignViews/KQxUpdateRequests.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"
#include "tests/Support/TestAssembly.h"
#include "tests/Support/TestPart.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(UpdateRequests, AFullUpdateBringsAChangedValueIntoTheModel) {
  TestPart part;
  const auto block = part.AddBlock();
  // A value changed outside any request.
  part.Edit([&] { block.length->SetValue(20); });
  // The length is 20 now, so the volume after the update has to be 20 * 20 * 30 = 12000.
  ExpectRoundTrip(part, KQxFullUpdateRequest(part.Component()));
  EXPECT_NEAR(part.Volume(), 20 * 20 * 30, 1e-6);
}

TEST(UpdateRequests, WithoutAComponentNothingIsDone) {
  TestPart part;
  part.AddBlock();
  // Equal dumps show that the two requests succeed without touching the model, rather than merely
  // returning no error.
  const std::string before = part.Dump();
  EXPECT_OK(part.Run(KQxFullUpdateRequest()));
  EXPECT_OK(part.Run(KQxPartialUpdateRequest()));
  EXPECT_EQ(part.Dump(), before);
}

TEST(UpdateRequests, APartialUpdateWritesItsNodeOnlyWhenItHasOne) {
  TestPart part;
  const auto block = part.AddBlock();
  // The request without a node comes first, as the transcript is searched for the node's name
  // right after it.
  ExpectRoundTrip(part, KQxPartialUpdateRequest(part.Component()));
  EXPECT_THAT(part.Transcript(), Not(HasSubstr("PartialUpdateDepNode")));
  ExpectRoundTrip(part, KQxPartialUpdateRequest(part.Component(), block.feature));
  EXPECT_THAT(part.Transcript(), HasSubstr("PartialUpdateDepNode"));
}

using JointType = WNxAssyConstraint::JointType;

/// A plain joint origin at a point of the assembly; made within an edit.
ZObRef<WNxJointOrigin> JointOriginAt(const TestAssembly& assembly, const OgmPoint3d& at) {
  return WNxGeomUtil::MakeJointOrigin(assembly.Fragment(), {}, 0, WNxJointOriginComposer::kPlain,
                                      assembly.Fragment()->New<WNxPoint3>(at), nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
}

/// A joint of two joint origins, and a flush of two planes; both are given the kind.
std::pair<ZObRef<WNxAssyConstraint>, ZObRef<WNxAssyConstraint>> JointAndFlush(const TestAssembly& assembly,
                                                                              JointType type = JointType::kRigid) {
  // Declared outside the edit because the lambda fills them by reference and they are returned
  // after it has ended.
  ZObRef<WNxAssyConstraint> joint, flush;
  assembly.Edit([&] {
    WNxFragment& fragment = *assembly.Fragment();
    joint = fragment.New<WNxAssyConstraint>(WNxAssyConstraint::Type::kMate, JointOriginAt(assembly, {0, 0, 0}),
                                            JointOriginAt(assembly, {0, 0, 10}));
    flush = fragment.New<WNxAssyConstraint>(WNxAssyConstraint::Type::kFlush,
                                            fragment.New<WNxPlane>(OgmPlane({0, 0, 0}, {0, 0, 1})),
                                            fragment.New<WNxPlane>(OgmPlane({0, 0, 5}, {0, 0, 1})));
    // The kind is set on both constraints, so a test can tell whether the kind or the geometry
    // makes a joint.
    joint->SetJointType(type);
    flush->SetJointType(type);
  });
  return {joint, flush};
}

TEST(UpdateRequests, APartialUpdateOfAnAssemblyRunsWithAJointOrAnotherConstraintAsItsNode) {
  TestAssembly assembly;
  // The second constraint is the flush of two planes, whatever its name here; it stands for a
  // constraint that is no joint.
  const auto [joint, mate] = JointAndFlush(assembly);
  ASSERT_TRUE(joint && joint->IsJoint());
  ASSERT_TRUE(mate && !mate->IsJoint());
  for (const auto& dependent : {joint, mate}) {
    ExpectRoundTrip(assembly, KQxPartialUpdateRequest(assembly.Component(), dependent));
    EXPECT_THAT(assembly.Transcript(), HasSubstr("PartialUpdateDepNode"));
  }
}

TEST(UpdateRequests, APartialUpdateSolvesAJointToThePositionsThatItsKindAllows) {
  struct Case {
    JointType type;
    bool rotation, linear;
  };
  // Each case gives the kind and whether it allows a rotation and a linear position. A slider has
  // false and true, so after the update its linear drive flag must be set and its rotation flag
  // clear.
  for (const auto [type, rotation, linear] :
       {Case{JointType::kRigid, false, false}, Case{JointType::kRotational, true, false},
        Case{JointType::kSlider, false, true}, Case{JointType::kCylindrical, true, true},
        Case{JointType::kPlanar, true, true}, Case{JointType::kBall, true, false}}) {
    SCOPED_TRACE(static_cast<int>(type));
    TestAssembly assembly;
    // A kind alone makes no joint of a constraint between planes.
    const auto [joint, flush] = JointAndFlush(assembly, type);
    EXPECT_EQ(joint->IsSupportRotationPosition(), rotation);
    EXPECT_EQ(joint->IsSupportLinearPosition(), linear);
    // The flush goes through the same update with the same kind, to show below that it gains
    // neither drive flag.
    for (const auto& dependent : {joint, flush}) {
      ExpectRoundTrip(assembly, KQxPartialUpdateRequest(assembly.Component(), dependent));
    }
    EXPECT_EQ(joint->GetConstraintFlag(WNxAssyConstraint::kDriveRotationPosition), rotation);
    EXPECT_EQ(joint->GetConstraintFlag(WNxAssyConstraint::kDriveLinearPosition), linear);
    EXPECT_FALSE(
        flush->GetConstraintFlag(WNxAssyConstraint::kDriveRotationPosition | WNxAssyConstraint::kDriveLinearPosition));
  }
}

TEST(UpdateRequests, AJointOfAnOlderFileOpensRigidAndWithoutFlags) {
  TestAssembly assembly;
  assembly.Edit([&] {
    WNxFragment& fragment = *assembly.Fragment();
    const auto joint = fragment.New<WNxAssyConstraint>(
        WNxAssyConstraint::Type::kMate, JointOriginAt(assembly, {0, 0, 0}), JointOriginAt(assembly, {0, 0, 10}));
    joint->SetReversed(true);
    joint->SetInternallyCreated(true);
    // The slider kind and the drive flag differ from what is expected after reopening. Were they
    // carried over, the checks at the end would fail.
    joint->SetJointType(WNxAssyConstraint::JointType::kSlider);
    joint->SetConstrFlag(WNxAssyConstraint::kDriveLinearPosition, true);
  });
  {
    // This writer puts out the type, the reversed state and the internally created state, and
    // leaves out the joint type and flags. It has to stay alive until the document is reopened,
    // hence the block around both.
    const auto old = ZObOldRevision::Of<WNxAssyConstraint>(0, [](const WNxAssyConstraint& joint, ZObStream& stream) {
      stream.Write(joint.GetType());
      stream.Write(joint.IsReversed());
      stream.Write(joint.IsInternallyCreated());
    });
    assembly.Reopen();
  }
  const auto joints = assembly.Fragment()->GetNodes<WNxAssyConstraint>();
  ASSERT_EQ(joints.size(), 1u);
  EXPECT_EQ(joints[0]->GetType(), WNxAssyConstraint::Type::kMate);
  EXPECT_TRUE(joints[0]->IsReversed());
  EXPECT_TRUE(joints[0]->IsInternallyCreated());
  // The stream held no joint type, so rigid is the value that reading falls back to, not the
  // slider that was set.
  EXPECT_EQ(joints[0]->GetJointType(), WNxAssyConstraint::JointType::kRigid);
  EXPECT_FALSE(joints[0]->GetConstraintFlag(~0u));
}

TEST(UpdateRequests, EitherUpdateFirstTakesAwayThePartsFeatureDimensions) {
  TestPart part;
  part.AddBlock();
  const auto root = ZObRef<VYxPartNode>::DynamicCast(part->GetSceneRoot());
  ASSERT_TRUE(root);
  // Searches the scene again at each call, so it gives the state before and after a request.
  const auto shown = [&] { return root->FindChildOfKind<KQxFeatureDimNode>() != nullptr; };
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full);
    // Added anew on each pass, because the request of the pass before has removed the last one.
    root->AddChild(ZObNew<KQxFeatureDimNode>(root->Segment()));
    ASSERT_TRUE(shown());
    if (full) {
      EXPECT_OK(part.Run(KQxFullUpdateRequest(part.Component())));
    } else {
      EXPECT_OK(part.Run(KQxPartialUpdateRequest(part.Component())));
    }
    EXPECT_FALSE(shown());
  }
}

}  // namespace
