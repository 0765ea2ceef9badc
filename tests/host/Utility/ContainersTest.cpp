/*
 * Tests of the reference-counted pointer, the vector with inline storage and the ordered set, at
 * the points where their ownership or storage changes.
 */
#include <gmock/gmock.h>

#include "host/Utility/HBxSequentialSet.h"
#include "host/Utility/InlineVector.h"
#include "host/Utility/SmartPtr.h"

namespace {

struct Link : CountedObj {
  SmartPtr<Link> next;
};

TEST(SmartPtr, CanTakeAnObjectThatOnlyItsOldOneHolds) {
  auto link = MakeSmart<Link>();
  link->next = MakeSmart<Link>();
  Link* const second = link->next.Get();
  // The old object holds the only reference to the new one, so the new one must be counted before
  // the old is released.
  link = second;
  EXPECT_EQ(link, second);
  EXPECT_EQ(link->RefCount(), 1);
}

TEST(InlineVector, MovesToTheHeapWithTheEighthValue) {
  HBxSmallVecFixed ids{1, 2, 3, 4, 5, 6, 7};
  EXPECT_TRUE(ids.IsInline());
  ids.push_back(8);
  EXPECT_EQ(ids.capacity(), 14);
  EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

  ids.erase(ids.begin());
  // Back at seven values it stays on the heap; a copy starts inline again.
  EXPECT_FALSE(ids.IsInline());
  EXPECT_TRUE(HBxSmallVecFixed(ids).IsInline());
  EXPECT_TRUE(CompareIdSequences(ids, {2, 3, 4, 5, 6, 7, 8}));
  EXPECT_FALSE(CompareIdSequences(ids, {1, 3, 4, 5, 6, 7, 8}));
}

TEST(HBxSequentialSet, KeepsOrderAcrossBuildingItsIndex) {
  HBxSequentialSet<uint64_t> set;
  for (uint64_t key = 0; key < 1000; ++key) {
    EXPECT_TRUE(set.Insert(key * 7).second);
    if (set.size() <= 16) {
      EXPECT_EQ(set.IndexSlots(), set.size() == 16 ? 32 : 0);
    }
  }
  const auto [position, added] = set.Insert(70);
  EXPECT_FALSE(added);
  EXPECT_EQ(position - set.begin(), 10);
  EXPECT_TRUE(set.Erase(0));
  // 6993 is 999 * 7; erasing the first key moves it down to 998.
  EXPECT_EQ(set.Find(6993) - set.begin(), 998);
  EXPECT_FALSE(set.Contains(0));
}

}  // namespace
