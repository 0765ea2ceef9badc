/*
 * Keeps the undo history as a stack of histories, of which the last is in force. A `ZObTxn` opens
 * a transaction there, and changes gather in the innermost open one. A commit moves them into the
 * enclosing transaction or, from the outermost, onto the done list; an abort plays them backwards.
 * `Undo` and `Redo` move transactions between the done and undone lists. `recordingId` mirrors the
 * innermost open transaction, so `UpdateRecordingId` must follow every change to the open list or
 * to the history in force.
 */
#include "host/Database/ZObTxnMgr.h"

#include <algorithm>
#include <deque>
#include <list>
#include <ranges>
#include <vector>

#include "host/Database/ZObArena.h"
#include "host/Database/ZObIDed.h"
#include "host/Database/ZObSegment.h"
#include "host/Utility/HBxScope.h"
#include "host/Utility/HBxSequentialSet.h"

namespace {

using Changes = std::vector<std::unique_ptr<ZObChange>>;

struct Transaction {
  uint32_t id;
  std::u16string name;
  Changes changes;
};

// In each list the back comes next: the innermost open transaction, the next to undo, the next to
// redo.
struct History {
  std::vector<Transaction> open;
  std::deque<Transaction> done;
  std::deque<Transaction> undone;
};

struct State {
  // A list, because functions hold a reference to a history while they call out, and a separate
  // history added meanwhile must not move it.
  std::list<History> histories{1};
  std::vector<ZObTxnObserver*> observers;
  size_t undoLimit = 1000;
  uint32_t lastId = 0;
};

State& TheState() {
  // Never destroyed, so an observer with static lifetime can still take itself off the list when
  // the process ends.
  static auto& state = *new State;
  return state;
}

History& TheHistory() { return TheState().histories.back(); }

// Read on every write of a field, so it is kept apart from the rest.
constinit uint32_t recordingId = 0;

void UpdateRecordingId() { recordingId = TheHistory().open.empty() ? 0 : TheHistory().open.back().id; }

Transaction PopBack(auto& transactions) {
  Transaction last = std::move(transactions.back());
  transactions.pop_back();
  return last;
}

template <class... Args>
void TellObservers(void (ZObTxnObserver::*tell)(Args...), Args... args) {
  const auto& observers = TheState().observers;
  // Walks a copy, since an observer may add or remove observers when told. The test against the
  // live list skips those that have gone.
  for (ZObTxnObserver* const observer : std::vector(observers)) {
    if (std::ranges::count(observers, observer)) (observer->*tell)(args...);
  }
}

// Dropping a change can destroy an object and so reach observers: the history is put in order first.
void Drop(std::deque<Transaction>& transactions) {
  while (!transactions.empty()) PopBack(transactions);
}

void TrimToLimit() {
  for (auto& done = TheHistory().done; done.size() > TheState().undoLimit;) {
    const Transaction oldest = std::move(done.front());
    done.pop_front();
  }
}

}  // namespace

struct ZObTxnMgr::Implementation {
  static void Rewind(const Changes& changes) {
    // Backwards, because a field that went from 1 to 2 to 3 must return to 2 and then to 1.
    Play(changes | std::views::reverse, &ZObChange::Undo);
    Refresh(changes);
  }

  static void Replay(const Changes& changes) {
    Play(changes, &ZObChange::Redo);
    Refresh(changes);
  }

  static void Play(const auto& changes, void (ZObChange::*step)()) {
    // With the identifier at 0 no transaction seems open, so what the steps write is not recorded
    // as new changes.
    const HBxScopedValue notRecording(recordingId, 0);
    for (const auto& change : changes) {
      if (change->m_slot && !change->m_slot->object) continue;  // Its constructor threw.
      if (change->m_slot) change->m_slot->Segment()->MarkChanged();
      (*change.*step)();
    }
  }

  // Runs after all the steps, so objects see the final state. An object with several changes is
  // told once, and bulletins come after the objects.
  static void Refresh(const Changes& changes) {
    HBxSequentialSet<ZObSlot*> touched;
    for (const auto& change : changes) {
      ZObSlot* const slot = change->m_slot;
      if (slot && touched.Insert(slot).second && slot->object && slot->object->IsInUse()) slot->object->OnUndoRedo();
    }
    for (const auto& change : changes) {
      if (auto* const bulletin = AsBulletin(*change)) bulletin->PostUndoRedo();
    }
  }

  // The cast is unchecked: a change without a slot must be a bulletin.
  static ZObTxnBulletin* AsBulletin(ZObChange& change) {
    return change.m_slot ? nullptr : static_cast<ZObTxnBulletin*>(&change);
  }
};

ZObTxn::ZObTxn(std::u16string name) {
  TheHistory().open.push_back({++TheState().lastId, std::move(name), {}});
  UpdateRecordingId();
}

void ZObTxn::Prepare() {
  const auto& open = TheHistory().open;
  // An inner transaction returns before `m_prepared` is set. For the outermost it is set before
  // anyone is told, so a nested call does nothing.
  if (!m_open || open.size() > 1 || std::exchange(m_prepared, true)) return;
  TellObservers(&ZObTxnObserver::OnPreCommit);
  // Goes by index, because `PreCommit` may append changes and move the vector's storage. Bulletins
  // added on the way get their turn too.
  for (size_t i = 0; i < open.back().changes.size(); ++i) {
    if (auto* const bulletin = ZObTxnMgr::Implementation::AsBulletin(*open.back().changes[i])) bulletin->PreCommit();
  }
}

void ZObTxn::Commit() {
  // Comes before the transaction is closed, as what observers write now must still go into it.
  Prepare();
  if (!std::exchange(m_open, false)) return;
  History& history = TheHistory();
  Transaction transaction = PopBack(history.open);
  UpdateRecordingId();
  if (!history.open.empty()) {
    // Appended in order, so that aborting or undoing the outer transaction also takes these back.
    std::ranges::move(transaction.changes, std::back_inserter(history.open.back().changes));
    return;
  }
  // An empty transaction leaves the redo list alone, though observers still hear of the commit.
  if (!transaction.changes.empty()) {
    history.done.push_back(std::move(transaction));
    Drop(history.undone);
    TrimToLimit();
  }
  TellObservers(&ZObTxnObserver::OnCommit);
}

void ZObTxn::Abort() {
  // After a commit this is already false, which makes the call from the destructor harmless.
  if (!std::exchange(m_open, false)) return;
  const Transaction transaction = PopBack(TheHistory().open);
  UpdateRecordingId();
  ZObTxnMgr::Implementation::Rewind(transaction.changes);
  TellObservers(&ZObTxnObserver::OnAbort, transaction.id);
}

ZObTxnObserver::ZObTxnObserver() { TheState().observers.push_back(this); }

ZObTxnObserver::~ZObTxnObserver() { std::erase(TheState().observers, this); }

uint32_t ZObTxnMgr::GetTxnId() { return recordingId; }

void ZObTxnMgr::Append(std::unique_ptr<ZObChange> change) {
  // Needs an open transaction; `Post` tests for one first.
  TheHistory().open.back().changes.push_back(std::move(change));
}

void ZObTxnMgr::Post(std::unique_ptr<ZObTxnBulletin> bulletin) {
  if (IsOpen()) Append(std::move(bulletin));
}

bool ZObTxnMgr::Undo() {
  History& history = TheHistory();
  if (!history.open.empty() || history.done.empty()) return false;
  Transaction transaction = PopBack(history.done);
  Implementation::Rewind(transaction.changes);
  // Filed only after the rewind, so the transaction is in neither list while its changes run.
  history.undone.push_back(std::move(transaction));
  TellObservers(&ZObTxnObserver::OnUndo);
  return true;
}

bool ZObTxnMgr::Redo() {
  History& history = TheHistory();
  if (!history.open.empty() || history.undone.empty()) return false;
  Transaction transaction = PopBack(history.undone);
  Implementation::Replay(transaction.changes);
  history.done.push_back(std::move(transaction));
  TellObservers(&ZObTxnObserver::OnRedo);
  return true;
}

size_t ZObTxnMgr::UndoCount() { return TheHistory().done.size(); }

size_t ZObTxnMgr::RedoCount() { return TheHistory().undone.size(); }

std::u16string ZObTxnMgr::UndoName() { return UndoCount() ? TheHistory().done.back().name : std::u16string(); }

void ZObTxnMgr::SetUndoLimit(size_t limit) {
  TheState().undoLimit = limit;
  // Trims the history in force; one that is set aside is trimmed at its next outermost commit that
  // has changes.
  TrimToLimit();
}

void ZObTxnMgr::ClearHistory() {
  Drop(TheHistory().undone);
  Drop(TheHistory().done);
}

void ZObTxnMgr::Forget(const ZObDatabase& database) {
  // Holds the changes until the function returns, so they are destroyed when all the histories are
  // in order again.
  Changes forgotten;
  const auto forget = [&](Transaction& transaction) {
    for (auto& change : transaction.changes) {
      if (change->m_database == &database) forgotten.push_back(std::move(change));
    }
    std::erase(transaction.changes, nullptr);
  };
  for (History& history : TheState().histories) {
    // Open transactions stay even when emptied, since their `ZObTxn` will still pop them.
    std::ranges::for_each(history.open, forget);
    for (auto* const transactions : {&history.done, &history.undone}) {
      std::ranges::for_each(*transactions, forget);
      std::erase_if(*transactions, [](const Transaction& transaction) { return transaction.changes.empty(); });
    }
  }
}

ZObSeparateHistory::ZObSeparateHistory() {
  TheState().histories.emplace_back();
  UpdateRecordingId();
}

ZObSeparateHistory::~ZObSeparateHistory() {
  // Drops the transactions while this history is still in force, so whatever their destruction
  // calls finds a valid one.
  ZObTxnMgr::ClearHistory();
  TheState().histories.pop_back();
  UpdateRecordingId();
}
