#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

class ZObDatabase;
struct ZObSlot;

/// One entry of a transaction. Fields make their own through the static functions here.
class ZObChange {
 public:
  ZObChange() = default;
  ZObChange(const ZObChange&) = delete;
  virtual ~ZObChange();

  virtual void Undo() = 0;
  virtual void Redo() = 0;

  /// Records the present value of `target`, which is about to be written.
  template <class T>
  static void Remember(T& target);
  template <class T>
  static void Replace(T& target, std::type_identity_t<T> value);
  /// Calls `step(target)` now and again for each undo and redo. Each call must turn the step into its own inverse.
  template <class T, class Step>
  static void Apply(T& target, Step step);

 protected:
  /// Notes a write to `address`, and gives the object there if the write has to be recorded.
  static ZObSlot* SlotToRecord(const void* address);
  /// Enters a change, which it comes to own, into the open transaction. It keeps the object in `slot` in memory.
  static void Record(ZObSlot& slot, ZObChange* change);

 private:
  friend class ZObTxnMgr;
  friend class ZObSegment;
  friend class ZObNotifier;
  friend class ZObTxnBulletin;

  template <class T, class Step>
  class Toggle;
  template <class T>
  struct Swap {
    T other;
    void operator()(T& target) { std::swap(target, other); }
  };

  static void RememberBytes(void* address, size_t size);

  ZObSlot* m_slot = nullptr;
  ZObDatabase* m_database = nullptr;
};

template <class T, class Step>
class ZObChange::Toggle final : public ZObChange {
 public:
  Toggle(T& target, Step step) : m_target(target), m_step(std::move(step)) {}

  void Undo() override { m_step(m_target); }
  void Redo() override { m_step(m_target); }

 private:
  T& m_target;
  Step m_step;
};

template <class T>
void ZObChange::Remember(T& target) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    RememberBytes(&target, sizeof target);
  } else if (ZObSlot* const slot = SlotToRecord(&target)) {
    Record(*slot, new Toggle<T, Swap<T>>(target, {target}));
  }
}

template <class T>
void ZObChange::Replace(T& target, std::type_identity_t<T> value) {
  if constexpr (std::is_trivially_copyable_v<T>) {
    RememberBytes(&target, sizeof target);
    target = value;
  } else {
    Apply(target, Swap<T>{std::move(value)});
  }
}

template <class T, class Step>
void ZObChange::Apply(T& target, Step step) {
  step(target);
  if (ZObSlot* const slot = SlotToRecord(&target)) Record(*slot, new Toggle<T, Step>(target, std::move(step)));
}
