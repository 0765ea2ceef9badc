#include <gtest/gtest.h>

#include <optional>

#include "src/Scene/Interfaces/KQxjoinletVisibility.h"

namespace {

using Guard = DisableInterfaceGlyphAttrModifications;

TEST(DisableGlyphModifications, AnInnerGuardThatEndsKeepsTheOuterOneInForce) {
  EXPECT_FALSE(Guard::DisableGlyphModifications());
  {
    const Guard outer;
    EXPECT_TRUE(Guard::DisableGlyphModifications());
    { const Guard inner; }
    EXPECT_TRUE(Guard::DisableGlyphModifications());
  }
  EXPECT_FALSE(Guard::DisableGlyphModifications());
}

TEST(DisableGlyphModifications, GuardsThatEndOutOfOrderStillEndDisabledOff) {
  std::optional<Guard> outer(std::in_place), inner(std::in_place);
  outer.reset();
  EXPECT_TRUE(Guard::DisableGlyphModifications());
  inner.reset();
  EXPECT_FALSE(Guard::DisableGlyphModifications());
}

}  // namespace
