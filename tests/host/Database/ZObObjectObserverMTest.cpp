/*
 * Checks how an observer finds the handler for an event code by searching the map of its own class
 * first and then the maps of its bases.
 */
#include <gmock/gmock.h>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObObjectObserverM.h"
#include "tests/Support/Gadget.h"

namespace {

/// Hears codes 1 and 2; code 2 is also in the map of its subclass, which wins.
class Base : public ZObObjectObserverM {
 public:
  std::vector<std::string> heard;
  static const EventMap eventMap;

 protected:
  const EventMap& GetEventMap() const override { return eventMap; }
  bool OnOne(const ZObEvent&) { return heard.emplace_back("base one"), true; }
  // Answers false and logs its own text, so a wrong choice of handler for code 2 would show in
  // both checks.
  bool OnTwo(const ZObEvent&) { return heard.emplace_back("base two"), false; }

 private:
  static const EventEntry entries[];
};

const ZObObjectObserverM::EventEntry Base::entries[]{Entry<Base, &Base::OnOne>(1), Entry<Base, &Base::OnTwo>(2)};
// The first member links to the map of the base class, where the search goes on.
const ZObObjectObserverM::EventMap Base::eventMap{&ZObObjectObserverM::eventMap, entries};

class Derived : public Base {
 public:
  static const EventMap eventMap;

 protected:
  const EventMap& GetEventMap() const override { return eventMap; }

 private:
  bool OnTwo(const ZObEvent&) { return heard.emplace_back("derived two"), true; }
  static const EventEntry entries[];
};

// Lists code 2 alone; code 1 is found through the link to the map of Base.
const ZObObjectObserverM::EventEntry Derived::entries[]{Entry<Derived, &Derived::OnTwo>(2)};
const ZObObjectObserverM::EventMap Derived::eventMap{&Base::eventMap, entries};

TEST(EventMapObserver, CallsTheHandlerOfTheNearestMapAndAnswersFalseWithoutOne) {
  ZObDatabase database;
  const auto gadget = ZObNew<Gadget>(database.MainSegment(), u"gadget");
  Derived observer;
  // Code 1 comes from the map of Base, code 2 from that of Derived, and code 3 is in neither, so
  // it gives false and logs nothing.
  EXPECT_TRUE(observer.OnEvent(ZObEvent(gadget, 1)));
  EXPECT_TRUE(observer.OnEvent(ZObEvent(gadget, 2)));
  EXPECT_FALSE(observer.OnEvent(ZObEvent(gadget, 3)));
  EXPECT_THAT(observer.heard, testing::ElementsAre("base one", "derived two"));
}

}  // namespace
