#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

/// Entries in the order of their first insertion, found by key in constant time. Up to 15 are searched from the front;
/// more get an index with open addressing.
template <class Entry, class Key, class Hash>
class HBxIndexedEntries {
 public:
  using value_type = Entry;
  using const_iterator = typename std::vector<Entry>::const_iterator;
  using iterator = const_iterator;

  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  const Entry& front() const { return m_entries.front(); }
  const Entry& back() const { return m_entries.back(); }
  const std::vector<Entry>& Entries() const { return m_entries; }
  size_t IndexSlots() const { return m_index.size(); }

  const_iterator Find(const Key& key) const {
    if (m_index.empty()) {
      auto entry = begin();
      while (entry != end() && !(KeyOf(*entry) == key)) ++entry;
      return entry;
    }
    const int32_t position = m_index[SlotOf(key)];
    return position == kEmpty ? end() : begin() + position;
  }
  bool Contains(const Key& key) const { return Find(key) != end(); }

  /// Where the key now stands, and whether it was added.
  std::pair<const_iterator, bool> Insert(Entry entry) {
    if (const auto found = Find(KeyOf(entry)); found != end()) return {found, false};
    if (!m_index.empty()) m_index[SlotOf(KeyOf(entry))] = static_cast<int32_t>(size());
    m_entries.push_back(std::move(entry));
    if (10 * size() > 8 * m_index.size()) BuildIndex();
    return {end() - 1, true};
  }
  /// Takes time in proportion to the size.
  bool Erase(const Key& key) {
    const auto found = Find(key);
    if (found == end()) return false;
    m_entries.erase(found);
    BuildIndex();
    return true;
  }
  void clear() {
    m_entries.clear();
    m_index.clear();
  }

  bool operator==(const HBxIndexedEntries& other) const { return m_entries == other.m_entries; }

 protected:
  std::vector<Entry> m_entries;

 private:
  static constexpr size_t kLargestWithoutIndex = 15;
  static constexpr int32_t kEmpty = -1;
  static constexpr uint64_t kHashMultiplier = 0x9FB21C651E98DF25;

  static const Key& KeyOf(const Entry& entry) {
    if constexpr (std::is_same_v<Entry, Key>) {
      return entry;
    } else {
      return entry.first;
    }
  }

  /// The slot that names the key, or the empty one where it belongs. The index is never full.
  size_t SlotOf(const Key& key) const {
    const uint64_t hash = Hash()(key) * kHashMultiplier;
    auto slot = static_cast<size_t>(static_cast<__uint128_t>(m_index.size() - 1) * hash >> 64);
    while (m_index[slot] != kEmpty && !(KeyOf(m_entries[m_index[slot]]) == key)) slot = (slot + 1) % m_index.size();
    return slot;
  }

  void BuildIndex() {
    m_index.clear();
    if (size() <= kLargestWithoutIndex) return;
    m_index.assign(2 * m_entries.capacity(), kEmpty);
    for (size_t i = 0; i < size(); ++i) m_index[SlotOf(KeyOf(m_entries[i]))] = static_cast<int32_t>(i);
  }

  std::vector<int32_t> m_index;
};

/// A set that keeps the order of insertion.
template <class Key, class Hash = std::hash<Key>>
class HBxSequentialSet : public HBxIndexedEntries<Key, Key, Hash> {
 public:
  HBxSequentialSet() = default;
  HBxSequentialSet(std::initializer_list<Key> keys) { InsertAll(keys); }

  const Key& operator[](size_t position) const { return this->m_entries[position]; }
  void InsertAll(const auto& keys) {
    for (const auto& key : keys) this->Insert(key);
  }
};

/// A map that keeps the order of insertion.
template <class Key, class Value, class Hash = std::hash<Key>>
class IndexedHashMap : public HBxIndexedEntries<std::pair<Key, Value>, Key, Hash> {
 public:
  /// The value of a key, which is added with a default value if it is new.
  Value& operator[](const Key& key) {
    const auto position = this->Insert({key, Value()}).first;
    return this->m_entries[position - this->begin()].second;
  }
};
