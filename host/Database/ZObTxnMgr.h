#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/Database/ZObChange.h"

/// A transaction: what is written in any document while it is open is undone as one. Unless it is committed, the end
/// of its scope aborts it. One inside another becomes a part of the outer one when it commits.
class [[nodiscard]] ZObTxn {
 public:
  explicit ZObTxn(std::u16string name = {});
  ZObTxn(const ZObTxn&) = delete;
  ~ZObTxn() { Abort(); }

  /// Lets the observers and bulletins of an outermost transaction write their last. `Commit` does it if nobody has.
  void Prepare();
  void Commit();
  void Abort();

 private:
  bool m_open = true;
  bool m_prepared = false;
};

/// Makes state outside the database follow undo and redo. An abort is an undo.
class ZObTxnBulletin : public ZObChange {
 public:
  /// The bulletin leaves the history when `database`, which may be null, closes.
  explicit ZObTxnBulletin(ZObDatabase* database) { m_database = database; }

  /// Just before the outermost transaction commits; it may still write.
  virtual void PreCommit() {}
  /// Once the undo or redo of the whole transaction is complete.
  virtual void PostUndoRedo() {}
};

/// Hears of transactions for as long as it lives.
class ZObTxnObserver {
 public:
  ZObTxnObserver();
  ZObTxnObserver(const ZObTxnObserver&) = delete;
  virtual ~ZObTxnObserver();

  /// Just before an outermost transaction commits. What it writes belongs to that transaction.
  virtual void OnPreCommit() {}
  virtual void OnCommit() {}
  /// After the abort of a transaction at any depth. Those that were inside it have greater identifiers.
  virtual void OnAbort(uint32_t /*txnId*/) {}
  virtual void OnUndo() {}
  virtual void OnRedo() {}
};

/// The one history of the process.
class ZObTxnMgr {
 public:
  static bool IsOpen() { return GetTxnId() != 0; }
  /// The identifier of the innermost open transaction, or 0. Later transactions have greater ones.
  static uint32_t GetTxnId();
  /// Enters a bulletin into the open transaction; without one it is dropped.
  static void Post(std::unique_ptr<ZObTxnBulletin> bulletin);

  /// False when there is nothing to undo or redo, or a transaction is open.
  static bool Undo();
  static bool Redo();
  /// A transaction that wrote nothing does not count.
  static size_t UndoCount();
  static size_t RedoCount();
  /// The name of the transaction that `Undo` would take back.
  static std::u16string UndoName();

  /// How many transactions can be undone; older ones are dropped.
  static void SetUndoLimit(size_t limit);
  static void ClearHistory();

 private:
  friend class ZObChange;
  friend class ZObDatabase;
  friend class ZObTxn;

  struct Implementation;

  static void Append(std::unique_ptr<ZObChange> change);
  static void Forget(const ZObDatabase& database);
};

/// While it lives, the history and any open transaction are set aside and an empty history takes their place: for
/// work that is no edit, such as opening a document in the middle of a request.
class [[nodiscard]] ZObSeparateHistory {
 public:
  ZObSeparateHistory();
  ZObSeparateHistory(const ZObSeparateHistory&) = delete;
  ~ZObSeparateHistory();
};
