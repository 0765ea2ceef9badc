/*
 * Checks that undo, redo and abort restore databases exactly, including object addresses,
 * references and subscriptions. Most tests make a change through Edit(), which commits it as one
 * step of the history, then step back or forward and compare dumps or logs. The history is shared
 * by all databases, so one step can span several of them. Other tests cover what hangs on
 * transactions or databases: bulletins, observers that write before a commit, event listeners, and
 * services found by interface.
 */
#include <random>

#include <gmock/gmock.h>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "tests/Support/Gadget.h"

namespace {

using testing::ElementsAre;

class Transactions : public testing::Test {
 protected:
  ZObRef<Gadget> Make(std::u16string name) { return ZObNew<Gadget>(database.MainSegment(), std::move(name)); }

  static void Edit(const std::function<void()>& edit) {
    ZObTxn txn;
    edit();
    txn.Commit();
  }

  ZObDatabase database;
};

TEST_F(Transactions, UndoOfADeletionBringsBackTheSameObjects) {
  const auto box = Make(u"box"), lid = Make(u"lid");
  box->parts.push_back(lid);
  // Undo must revive the object at the same address, not build an equal one elsewhere.
  const Gadget* const address = lid.Get();
  const std::string before = database.Dump();

  Edit([&] { ZOb::Delete(box); });
  // A reference to a deleted object differs from a null one: it still knows its target, but
  // casting it gives null and using it throws.
  EXPECT_TRUE(lid.IsTargetDeleted());
  EXPECT_FALSE(lid.IsNull());
  EXPECT_FALSE(ZObRef<ZObIDed>::DynamicCast(lid));
  EXPECT_THROW(lid->size = 1, std::logic_error);

  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_EQ(lid.Get(), address);
  EXPECT_EQ(database.Dump(), before);
}

TEST_F(Transactions, RandomNestedEditsUndoAndRedoExactly) {
  // The fixed seed repeats the same edits in each run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::vector<ZObRef<Gadget>> gadgets;
  const auto any = [&] { return gadgets.empty() ? ZObRef<Gadget>() : gadgets[random() % gadgets.size()]; };
  const std::function<void(int)> edit = [&](int depth) {
    const auto gadget = any();
    const std::u16string key(1, u'a' + random() % 3);
    // With no gadget yet, or one that has been deleted, the only choice is to make a new one.
    // Deleted gadgets stay in the list, so later edits may also pick them as friends.
    switch (gadget ? random() % 10 : 0) {
      case 0:
        return gadgets.push_back(Make(key));
      case 1:
        gadget->name = key;
        return;
      case 2:
        gadget->friendOf = any();
        return;
      case 3:
        return gadget->parts.Insert(random() % 3, Make(key));
      case 4:
        return gadget->parts.EraseAt(random() % 3);
      case 5:
        return gadget->counts.Set(key, random() % 9);
      case 6:
        gadget->paint = ZObNew<Paint>(database.MainSegment());
        return;
      case 7:
        if (*gadget->paint) gadget->paint->color = random();
        return;
      case 8:
        return ZOb::Delete(gadget);
    }
    // Reached when the draw is 9. Nesting ends here, so transactions open at depths 0, 1 and 2 and
    // an edit at depth 3 opens none.
    if (depth > 2) return;
    const std::string before = database.Dump();
    ZObTxn inner;
    for (int i = 0; i < 4; ++i) edit(depth + 1);
    // A commit hands the changes to the enclosing transaction; an abort must bring back the exact
    // dump from before it.
    if (random() % 2) return inner.Commit();
    inner.Abort();
    ASSERT_EQ(database.Dump(), before);
  };

  // Holds the state before the first transaction and after each one, so 60 dumps stand for 59
  // steps.
  std::vector<std::string> dumps{database.Dump()};
  while (dumps.size() < 60) {
    Edit([&] {
      gadgets.push_back(Make(u"new"));
      for (int i = 0; i < 8; ++i) edit(0);
    });
    dumps.push_back(database.Dump());
  }
  // Starts at the last dump but one, since the last is the current state, and goes down to the
  // first; the loop below climbs back up again.
  for (size_t i = dumps.size() - 1; i-- > 0;) ASSERT_TRUE(ZObTxnMgr::Undo() && database.Dump() == dumps[i]) << i;
  for (size_t i = 1; i < dumps.size(); ++i) ASSERT_TRUE(ZObTxnMgr::Redo() && database.Dump() == dumps[i]) << i;
}

TEST_F(Transactions, SpanDatabasesAndOutliveOneOfThem) {
  auto other = std::make_unique<ZObDatabase>();
  const auto here = Make(u"here"), there = ZObNew<Gadget>(other->MainSegment());
  // This segment takes no part in transactions, so its gadget keeps the 5 when the others go back.
  const auto scratch = ZObNew<Gadget>(database.TransientSegment(ZOb::ETransacted::kNo));
  Edit([&] { here->size = there->size = scratch->size = 5; });
  // The history still holds changes to this database; undoing the step must skip them and restore
  // the rest.
  other.reset();
  EXPECT_TRUE(there.IsTargetUnresolved());

  ASSERT_TRUE(ZObTxnMgr::Undo());
  EXPECT_EQ(here->size, 0);
  EXPECT_EQ(scratch->size, 5);
}

TEST_F(Transactions, BulletinsFollowUndoAndObserversWriteBeforeCommit) {
  struct Counter : ZObTxnBulletin {
    // Posting counts up once; after that the bulletin is told of each undo and redo, so the count
    // follows the history: 1, 0, 1.
    Counter(ZObDatabase* database, int& count) : ZObTxnBulletin(database), count(++count) {}
    void Undo() override { --count; }
    void Redo() override { ++count; }
    int& count;
  };
  struct Doubler : ZObTxnObserver {
    // Runs inside the transaction, so the doubling from 4 to 8 belongs to the same step and one
    // undo goes back to 0.
    void OnPreCommit() override { gadget->size = 2 * gadget->size; }
    ZObRef<Gadget> gadget;
  } doubler;
  // Must be set before the first commit, because the observer uses it there.
  doubler.gadget = Make(u"g");
  int count = 0;

  Edit([&] {
    doubler.gadget->size = 4;
    ZObTxnMgr::Post(std::make_unique<Counter>(&database, count));
  });
  EXPECT_EQ(doubler.gadget->size, 8);
  ZObTxnMgr::Undo();
  EXPECT_EQ(doubler.gadget->size, 0);
  EXPECT_EQ(count, 0);
  ZObTxnMgr::Redo();
  EXPECT_EQ(count, 1);
}

class Watcher : public ZObIDed, public ZObObjectObserver {
  ZOB_CLASS(Watcher, ZObIDed);

 public:
  explicit Watcher(std::vector<std::string>& log, bool refuse = false) : m_log(log) {
    // Throws when the base object is already built, which lets a test check that nothing of it
    // stays behind.
    if (refuse) throw std::runtime_error("refused");
  }

  bool OnEvent(const ZObEvent& event) override {
    m_log.push_back(std::to_string(event.Event()) + (event.IsPost() ? " after" : " before"));
    if (event.Event() == 99) event.Cancel();
    return true;
  }
  void Erased(const ZObNotifier*) override {
    m_log.push_back("erased");
    // The watcher goes with the object it watches, within the same transaction, so undo brings
    // both back.
    ZOb::Delete(this);
  }

 private:
  std::vector<std::string>& m_log;
};

ZOB_DEFINE_TRANSIENT(Watcher);

TEST_F(Transactions, EventsReachThoseWhoAskedAndSubscriptionsFollowUndo) {
  std::vector<std::string> log;
  const auto gadget = Make(u"g");
  const auto watcher = ZObNew<Watcher>(database.TransientSegment(), log);
  // The second set lets through both 99 and 65536 before they happen, as the log below shows, but
  // not 2.
  ZObNotifier::NotifyOnEventTo(gadget, ZObEventSet::After(1) | ZObEventSet::Before(0x604), *watcher);

  for (const uint32_t code : {1, 2, 99}) {
    const ZObEvent event(gadget, code);
    // Announces the event when it is made and again at the end of its scope, so a refusal is
    // already known on the next line.
    const ZObNotifyOf notify(event);
    EXPECT_EQ(event.IsCancelled(), code == 99);
  }
  Edit([&] { ZOb::Delete(gadget); });
  // The deletion reached Erased(), in which the watcher deleted itself.
  EXPECT_FALSE(watcher);
  ZObTxnMgr::Undo();
  ZObNotifier::NotifyOf(ZObEvent(gadget, 1));
  EXPECT_THAT(log, ElementsAre("1 after", "99 before", "65536 before", "erased", "1 after"));
  // The watcher refers to the local log, which ends before the database of the fixture does.
  ZOb::Delete(watcher);
}

class Listener : public ZObIDed, public ZObObjectObserver {
  ZOB_CLASS(Listener, ZObIDed);

 public:
  Listener(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}

  bool OnEvent(const ZObEvent& event) override {
    m_log.push_back(m_name + std::to_string(event.Event()));
    return true;
  }

 private:
  std::vector<std::string>& m_log;
  std::string m_name;
};

ZOB_DEFINE_TRANSIENT(Listener);

TEST_F(Transactions, AnEventReachesOnlyItsListenersInTheOrderTheySubscribedAlsoAfterUndo) {
  std::vector<std::string> log;
  const auto gadget = Make(u"g");
  const auto make = [&](std::string name, ZObEventSet events) {
    const auto listener = ZObNew<Listener>(database.TransientSegment(), log, std::move(name));
    ZObNotifier::NotifyOnEventTo(gadget, events, *listener);
    return listener;
  };
  const auto a = make("a", ZObEventSet::After(1));
  const auto b = make("b", ZObEventSet::After(2));
  const auto c = make("c", ZObEventSet::After(1) | ZObEventSet::After(2));
  // Clears the log first and returns a copy, so each result holds the answers to one event.
  const auto send = [&](uint32_t code) {
    log.clear();
    ZObNotifier::NotifyOf(ZObEvent(gadget, code));
    return log;
  };

  EXPECT_THAT(send(1), ElementsAre("a1", "c1"));
  EXPECT_THAT(send(2), ElementsAre("b2", "c2"));
  EXPECT_THAT(send(3), ElementsAre());
  Edit([&] {
    // Widens the existing subscription: A still hears 1 and keeps its first place, so it comes
    // before B for code 2.
    ZObNotifier::NotifyOnEventTo(gadget, ZObEventSet::After(2), *a);
    ZObNotifier::EraseObserverOf(gadget, *c);
  });
  EXPECT_THAT(send(2), ElementsAre("a2", "b2"));
  // Restores both changes at once: A loses code 2 and C is back in its old place.
  ZObTxnMgr::Undo();
  EXPECT_THAT(send(2), ElementsAre("b2", "c2"));
  EXPECT_THAT(send(1), ElementsAre("a1", "c1"));
  ZObTxnMgr::Redo();
  EXPECT_THAT(send(1), ElementsAre("a1"));
  EXPECT_THAT(send(2), ElementsAre("a2", "b2"));
  for (const auto& listener : {a, b, c}) ZOb::Delete(listener);
}

TEST_F(Transactions, AConstructorThatThrowsLeavesNoObject) {
  std::vector<std::string> log;
  Edit([&] { EXPECT_THROW(ZObNew<Watcher>(database.TransientSegment(), log, true), std::runtime_error); });
  // Neither step may revive an object whose constructor never finished.
  ZObTxnMgr::Undo();
  ZObTxnMgr::Redo();
  EXPECT_THAT(database.TransientSegment().Objects(), ElementsAre());
}

constexpr HBxGUID HBxGuidForOZxClock = HBxGUID::FromName("OZxClock");
struct OZxClock : OZxInterfaceFor<HBxGuidForOZxClock> {};

TEST_F(Transactions, ServicesAreFoundInTheirOwnSetOnly) {
  ZObDatabase other;
  const auto& clock = database.Interfaces().Add<ZObInterface<OZxClock>>();
  other.Interfaces().Add<ZObInterface<OZxClock>>();
  // Removes the service from the other database alone; the one in the first is still found through
  // any of its objects.
  other.Interfaces().Erase(HBxGuidForOZxClock);
  EXPECT_EQ(GetInterface<OZxClock>(Make(u"g")), &clock);
  EXPECT_EQ(&clock.Database(), &database);
  EXPECT_EQ(GetInterface<OZxClock>(&other), nullptr);
  EXPECT_EQ(GetInterface<OZxClock>(ZObRefBase()), nullptr);
  {
    // The shared service is registered as long as this object lives, so it is gone after the
    // block.
    const ZObStaticInterface<OZxClock> shared;
    EXPECT_EQ(GetStaticInterface<OZxClock>(), &shared);
  }
  EXPECT_EQ(GetStaticInterface<OZxClock>(), nullptr);
}

}  // namespace
