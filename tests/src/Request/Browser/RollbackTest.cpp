/*
 * Checks rolling a part back to a feature: the roll point it sets, the event it sends and the
 * older record keys it still reads. The fixture observes its own part and keeps the nodes named by
 * the latest roll event.
 */
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "src/Main/Scenes/RollMessages.h"
#include "src/Request/Browser/RollbackReq.h"
#include "tests/src/Request/Browser/LetteredPart.h"

namespace {

struct Rollback : LetteredPart, ZObOneObjectObserver {
  // LetteredPart must stay the first base, because the observer's constructor already uses its
  // part.
  Rollback() : ZObOneObjectObserver(part.Part(), ZObEventSet::After(WNxNodeEvent::kRolled)) {}

  bool OnEvent(const ZObEvent& event) override {
    if (const auto* const news = dynamic_cast<const WNxNodeEvent*>(&event)) following = news->GetNodes();
    return false;
  }

  WNxNodes following;
};

TEST_F(Rollback, TellsOfWhatFollowsOnlyWhenAskedToRefresh) {
  ExpectRoundTrip(part, RollbackReq(part.Part(), part.Node(u"B")));
  EXPECT_EQ(part.Part()->GetRollPoint(), part.Node(u"B"));
  EXPECT_TRUE(following.empty());

  ExpectRoundTrip(part, RollbackReq(part.Part(), part.Node(u"C"), true));
  // The event names what comes after the new roll point C: the feature D and the stop node.
  EXPECT_EQ(following, (WNxNodes{part.Node(u"D"), part.Part()->GetStopNode()}));
}

TEST_F(Rollback, DoesNotGoPastTheEndOfThePart) {
  part.RollBackBefore(part.Node(u"C"));
  ExpectRefused(part, RollbackReq(part.Part(), part.Node(u"D"), true), kRollPastStopNode);
  EXPECT_FALSE(part.Part()->GetRollPoint());
}

TEST_F(Rollback, ReadsTheOlderKeys) {
  const std::u16string keys = ZPxRecordWriter().Put(u"Part", part.Part()).Put(u"Feature", part.Node(u"B")).Line();
  ASSERT_OK(part.Replay("Rollback " + ToUtf8(keys)));
  EXPECT_EQ(part.Part()->GetRollPoint(), part.Node(u"B"));
}

}  // namespace
