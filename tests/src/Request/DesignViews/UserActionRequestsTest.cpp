/*
 * Tests the requests that restrict what a user may do with an object, and the events that go with
 * them. Restrictions are a bit field in an attribute on the object: disabling creates or changes
 * the attribute, enabling removes it. The fixture has one user parameter, whose attribute is read
 * back through a helper and whose events a small observer records.
 */
#include <gmock/gmock.h>

#include "host/Kernel/Parameters/WNxParamAttributes.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/DesignViews/JTxUserActionRequests.h"
#include "src/Request/Parameters/KQxParameterMessages.h"
#include "tests/Support/TestParameters.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The kind of each restriction event the parameter hears, and whether it came after the change.
struct Heard : ZObObjectObserver {
  // The observer is registered for all events, so the cast keeps out those that have nothing to do
  // with restrictions.
  bool OnEvent(const ZObEvent& event) override {
    if (dynamic_cast<const WNxUserActionRestrictionsAttrEvent*>(&event))
      events.emplace_back(event.Event(), event.IsPost());
    return true;
  }
  std::vector<std::pair<uint32_t, bool>> events;
};

struct UserActionRequests : testing::Test {
  uint32_t Restrictions() const {
    const auto attribute = width->FindAttribute<WNxUserActionRestrictionsAttr>();
    // All bits set stands for no attribute, which keeps that case apart from an attribute whose
    // field is 0.
    return attribute ? attribute->GetUserActionRestrictions() : 0xFFFFFFFF;
  }

  TestPart part;
  ZObRef<WNxReal> width = AddUserParameter(part, {u"Width", u"mm", u"10 mm"});
};

TEST_F(UserActionRequests, RestrictingEditsRefusesAnEquationUntilAllAreEnabled) {
  ExpectRoundTrip(part, JTxDisableUserActionsRequest(width, WNxUserActionRestrictionsAttr::kNoEdit));
  EXPECT_EQ(Restrictions(), 2u);
  ExpectRefused(part, KQxEditParamEqnReq(width, Equation(u"12 mm")), kParameterEditRestricted);

  ExpectRoundTrip(part, JTxEnableAllUserActionsRequest(width));
  EXPECT_FALSE(width->FindAttribute<WNxUserActionRestrictionsAttr>());
  ExpectRoundTrip(part, KQxEditParamEqnReq(width, Equation(u"12 mm")));
  // Lengths are held in centimetres, so 12 mm reads back as 1.2.
  EXPECT_DOUBLE_EQ(width->GetValue(), 1.2);
}

TEST_F(UserActionRequests, EachChangeIsAnnouncedAndAZeroFieldKeepsTheAttribute) {
  Heard heard;
  ZObNotifier::NotifyOnEventTo(width, kAllEvents, heard);
  using Event = WNxUserActionRestrictionsAttrEvent;

  // There is no attribute to remove yet, so the request succeeds without an event.
  ASSERT_OK(part.Run(JTxEnableAllUserActionsRequest(width)));
  EXPECT_THAT(heard.events, IsEmpty());

  ASSERT_OK(part.Run(JTxDisableUserActionsRequest(width, 3)));
  EXPECT_THAT(heard.events, ElementsAre(Pair(Event::kCreated, true)));
  heard.events.clear();

  ASSERT_OK(part.Run(JTxDisableUserActionsRequest(width, 0)));
  EXPECT_EQ(Restrictions(), 0u);
  // A change is announced before and after it happens, whereas creation above is heard only after
  // and removal below only before.
  EXPECT_THAT(heard.events, ElementsAre(Pair(Event::kChanged, false), Pair(Event::kChanged, true)));
  heard.events.clear();

  ASSERT_OK(part.Run(JTxEnableAllUserActionsRequest(width)));
  EXPECT_THAT(heard.events, ElementsAre(Pair(Event::kRemoving, false)));
  EXPECT_EQ(Restrictions(), 0xFFFFFFFF);
  // The observer is a local of this test and has to be taken off before it goes out of scope.
  ZObNotifier::EraseObserverOf(width, heard);
}

TEST_F(UserActionRequests, WithoutAnObjectDisablingIsRefusedAndEnablingDoesNothing) {
  ExpectRefused(part, JTxDisableUserActionsRequest(nullptr, 2), kInvalidInput);
  EXPECT_OK(part.Run(JTxEnableAllUserActionsRequest(nullptr)));
}

TEST_F(UserActionRequests, EventsAreEqualOnlyForTheSameObjectAndAttribute) {
  using Event = WNxUserActionRestrictionsAttrEvent;
  const auto first = width->AddAttribute<WNxUserActionRestrictionsAttr>(2u);
  // A second attribute of the same class on the same object, so that the attribute alone tells the
  // two events apart.
  const auto second = width->AddAttribute<WNxUserActionRestrictionsAttr>(1u);
  const Event event(width.Get(), first.Get(), Event::kChanged);
  EXPECT_TRUE(event.Equal(*event.Clone()));
  EXPECT_FALSE(event.Equal(Event(width.Get(), second.Get(), Event::kChanged)));
  EXPECT_FALSE(event.Equal(Event(width.Get(), first.Get(), Event::kCreated)));
  EXPECT_FALSE(event.Equal(ZObEvent(width.Get(), Event::kChanged)));
  // The oldest attribute is the one that counts.
  EXPECT_EQ(Restrictions(), 2u);
}

}  // namespace
