#pragma once

#include <cstdint>
#include <vector>

/// What an update changed, node by node: one record per changed document node, found by its node id. A table of
/// many records carries an index, an open hash table of record numbers; a small one is searched in order.
class GJxNodeChangeTable {
 public:
  struct Record {
    uint32_t nodeId = 0;
    /// The whole node changed, not only some of its entities.
    bool wholeNodeChanged = false;
  };

  /// The slot where the search for `nodeId` starts in an index of `slots` slots (at least one).
  static size_t HomeSlot(uint32_t nodeId, size_t slots) {
    const uint64_t hash = uint64_t{nodeId} * 0x9FB21C651E98DF25ull;
    return static_cast<size_t>((static_cast<unsigned __int128>(slots - 1) * hash) >> 64);
  }

  /// A later record for the same id is found only after the earlier one.
  void Add(uint32_t nodeId, bool wholeNodeChanged) { m_records.push_back({nodeId, wholeNodeChanged}); }
  /// Indexes the records in `slots` slots, which must be more than there are records; none drops the index.
  void BuildIndex(size_t slots) {
    m_index.assign(slots, kEmpty);
    for (size_t i = 0; i < m_records.size() && slots > m_records.size(); ++i) {
      size_t slot = HomeSlot(m_records[i].nodeId, slots);
      while (m_index[slot] != kEmpty) slot = (slot + 1) % slots;
      m_index[slot] = static_cast<int32_t>(i);
    }
    if (slots <= m_records.size()) m_index.clear();
  }

  const std::vector<Record>& Records() const { return m_records; }
  /// Record numbers, `kEmpty` in an empty slot; empty when the table has no index.
  const std::vector<int32_t>& Index() const { return m_index; }

  static constexpr int32_t kEmpty = -1;

 private:
  std::vector<Record> m_records;
  std::vector<int32_t> m_index;
};
