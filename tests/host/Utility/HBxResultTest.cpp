/*
 * Tests how HBxResult passes through HBX_TRY and how HBxResultMessageParent gathers the messages
 * raised while it lives, leaving the prompter to show what remains when it ends.
 */
#include <gmock/gmock.h>

#include "host/Utility/HBxPrompter.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace {

struct User : HBxPrompter {
  void ShowMessage(const HBxMessage& message) override { seen.push_back(message); }
  std::vector<HBxMessage> seen;
};

TEST(HBxResult, TryStopsAtErrorsAndCancellationsButNotAtWarnings) {
  const auto then_succeed = [](uint32_t code) -> HBxResult {
    HBX_TRY(HBxResult({code}));
    return {};
  };
  EXPECT_EQ(then_succeed(kCannotReadFile.value), kCannotReadFile);
  EXPECT_EQ(then_succeed(kCancelled.value), kCancelled);
  EXPECT_TRUE(then_succeed(0xA0000001).IsOk());
}

TEST(HBxResultMessageParent, CollectsAdoptsAndDrops) {
  User user;
  {
    HBxResultMessageParent outer;
    {
      // An error raised under this leaves no message in the outer parent.
      const HBxResultSuspendUserMessages quiet;
      HBxError(kCannotWriteFile).Ignore();
    }
    EXPECT_FALSE(outer.HasPendingMessages());
    HBxError(kCannotReadFile, u"a", u"gone").Ignore();
    // Adopting joins the pending error to the new one as its cause, so the two are described in
    // one text and shown as one message after the block.
    const HBxResult result = outer.Adopt(HBxError(kUnexpectedException, u"b."));
    EXPECT_EQ(outer.Describe(result), u"The operation failed unexpectedly: b. Cannot read \"a\": gone.");
    EXPECT_TRUE(HBxResult::IsPending(HBxSeverity::kError));
    EXPECT_TRUE(user.seen.empty());
  }
  ASSERT_EQ(user.seen.size(), 1);
  EXPECT_THAT(user.seen[0].where.file_name(), testing::EndsWith("HBxResultTest.cpp"));
}

}  // namespace
