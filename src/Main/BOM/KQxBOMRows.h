#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/Framework/QHxUtil.h"

class KQxTranscriptDataExchange;
class ZPxSceneDoc;

/// Which columns of a bill of materials sort, in which direction, and whether by number. Up to three keys carry
/// flags: bits 0 to 2 make keys 0 to 2 ascending, bits 3 to 5 make them numeric.
class KQxBOMSortDef {
 public:
  explicit KQxBOMSortDef(ZPxSceneDoc* document = nullptr) : document(document) {}

  /// Sets the flags of key `index`, and appends its names and identifier to each list that holds just `index` entries;
  /// an entry already there is kept.
  void AddKey(uint32_t index, std::u16string key, std::u16string member, uint32_t propId, bool ascending, bool numeric);
  HBxResult DoTranscriptDataExchange(KQxTranscriptDataExchange& exchange);

  bool IsAscending(size_t key) const { return key < 3 && (flags >> key & 1u) != 0; }
  bool IsNumeric(size_t key) const { return key < 3 && (flags >> (key + 3) & 1u) != 0; }

  std::vector<std::u16string> keys;
  std::vector<std::u16string> members;
  std::vector<uint32_t> propIds;
  ZPxSceneDoc* document = nullptr;
  uint32_t flags = 0;
  std::vector<std::pair<uint32_t, uint32_t>> keyOrder;
  bool sortNumerically = false;
};

/// One row of a bill of materials: where it stood before sorting, a second identifier, and its cell texts by key.
struct KQxBOMRow {
  uint32_t firstId = 0;
  uint32_t secondId = 0;
  std::vector<std::u16string> cells;
  const KQxBOMSortDef* definition = nullptr;
};

/// The rows of a bill of materials, sorted by a definition that they do not own.
class KQxBOMRows {
 public:
  KQxBOMRows(const KQxBOMSortDef* definition, size_t expectedRows);

  void AddBOMRow(uint32_t firstId, uint32_t secondId, std::vector<std::u16string> cells);
  /// By the keys of the definition in turn; rows equal on every key keep the order of their first ids.
  void Sort();
  /// For each first id, the position its row now has, and its second id. A row whose first id lies beyond the rows
  /// has no place to go and is left out. True when any row has moved.
  bool SortedOrder(std::vector<uint32_t>& positions, std::vector<uint32_t>& secondIds) const;

  const std::vector<KQxBOMRow>& Rows() const { return m_rows; }

 private:
  bool Before(const KQxBOMRow& a, const KQxBOMRow& b) const;
  int CompareKey(size_t key, std::u16string_view a, std::u16string_view b) const;

  std::vector<KQxBOMRow> m_rows;
  const KQxBOMSortDef* m_definition;
};
