#pragma once

#include <gtest/gtest.h>

#include "host/Utility/HBxResultMessageParent.h"

/// Runs `step`, which returns an `HBxResult`, and says what it posted unless it succeeded.
testing::AssertionResult Succeeds(auto&& step) {
  HBxResultMessageParent messages;
  const HBxResult result = step();
  if (result.IsOk()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << result << "\n  " << ToUtf8(messages.Describe(result));
}

#define EXPECT_OK(...) EXPECT_TRUE(Succeeds([&] { return __VA_ARGS__; }))
#define ASSERT_OK(...) ASSERT_TRUE(Succeeds([&] { return __VA_ARGS__; }))
