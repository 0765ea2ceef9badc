#include <gmock/gmock.h>

#include "host/Kernel/Parameters/WNxReal.h"
#include "src/Request/DesignViews/KQxUpdateRequests.h"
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

}  // namespace
