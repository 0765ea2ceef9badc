#include <gmock/gmock.h>

#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "src/Request/DesignViews/KQxUpdateRequests.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"
#include "tests/Support/TestPart.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(UpdateRequests, AFullUpdateBringsAChangedValueIntoTheModel) {
  TestPart part;
  const auto block = part.AddBlock();
  // A value changed outside any request.
  part.Edit([&] { block.length->SetValue(20); });
  ExpectRoundTrip(part, KQxFullUpdateRequest(part.Component()));
  EXPECT_NEAR(part.Volume(), 20 * 20 * 30, 1e-6);
}

TEST(UpdateRequests, WithoutAComponentNothingIsDone) {
  TestPart part;
  part.AddBlock();
  const std::string before = part.Dump();
  EXPECT_OK(part.Run(KQxFullUpdateRequest()));
  EXPECT_OK(part.Run(KQxPartialUpdateRequest()));
  EXPECT_EQ(part.Dump(), before);
}

TEST(UpdateRequests, APartialUpdateWritesItsNodeOnlyWhenItHasOne) {
  TestPart part;
  const auto block = part.AddBlock();
  ExpectRoundTrip(part, KQxPartialUpdateRequest(part.Component()));
  EXPECT_THAT(part.Transcript(), Not(HasSubstr("PartialUpdateDepNode")));
  ExpectRoundTrip(part, KQxPartialUpdateRequest(part.Component(), block.feature));
  EXPECT_THAT(part.Transcript(), HasSubstr("PartialUpdateDepNode"));
}

TEST(UpdateRequests, EitherUpdateFirstTakesAwayThePartsFeatureDimensions) {
  TestPart part;
  part.AddBlock();
  const auto root = ZObRef<VYxPartNode>::DynamicCast(part->GetSceneRoot());
  ASSERT_TRUE(root);
  const auto shown = [&] { return root->FindChildOfKind<KQxFeatureDimNode>() != nullptr; };
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full);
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
