#include "src/Main/BOM/KQxBOMRows.h"

#include <algorithm>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/KQxTranscriptDataExchange.h"
#include "host/Kernel/Representations/JWxBOMDescriptor.h"
#include "src/Main/BOM/KQxBOMCompareUtil.h"

namespace {

/// Empty unless the document's structured bill of materials lists all levels.
std::u16string StructuredDelimiterOf(const ZPxSceneDoc* document) {
  ZObDatabase* const database = document ? document->GetZObDb() : nullptr;
  if (!database) return {};
  const JWxBOMDescriptor bom(*database);
  return bom.IsBOMStructuredAllLevels() ? bom.GetBOMStructuredFormat() : std::u16string();
}

}  // namespace

void KQxBOMSortDef::AddKey(uint32_t index, std::u16string key, std::u16string member, uint32_t propId, bool ascending,
                           bool numeric) {
  if (index < 3) {
    if (ascending) flags |= 1u << index;
    if (numeric) flags |= 1u << (index + 3);
  }
  if (keys.size() == index) keys.push_back(std::move(key));
  if (members.size() == index) members.push_back(std::move(member));
  if (propIds.size() == index) propIds.push_back(propId);
}

HBxResult KQxBOMSortDef::DoTranscriptDataExchange(KQxTranscriptDataExchange& exchange) {
  if (exchange.Result().Failed()) return exchange.Result();
  // The names go as lists of quoted texts, so that a name holding a comma reads back whole.
  exchange.Exchange(u"SortDef_Keys", keys);
  exchange.Exchange(u"SortDef_Members", members);
  exchange.Exchange(u"SortDef_PropIds", propIds);
  exchange.Exchange(u"SortDef_Flags", flags);
  exchange.Exchange(u"SortDef_Doc", document);
  std::vector<uint32_t> indexes, orders;
  if (exchange.IsWriting()) {
    for (const auto& [index, order] : keyOrder) {
      indexes.push_back(index);
      orders.push_back(order);
    }
  }
  exchange.Exchange(u"Sort_Key_Indexes", indexes);
  exchange.Exchange(u"Sort_Key_Order", orders);
  if (!exchange.IsWriting() && !exchange.Result().Failed()) {
    keyOrder.clear();
    if (!indexes.empty() && indexes.size() == orders.size())
      for (size_t i = 0; i < indexes.size(); ++i) keyOrder.emplace_back(indexes[i], orders[i]);
  }
  exchange.Exchange(u"Sort_Numerically", sortNumerically);
  return exchange.Result();
}

KQxBOMRows::KQxBOMRows(const KQxBOMSortDef* definition, size_t expectedRows) : m_definition(definition) {
  m_rows.reserve(expectedRows);
}

void KQxBOMRows::AddBOMRow(uint32_t firstId, uint32_t secondId, std::vector<std::u16string> cells) {
  m_rows.push_back({firstId, secondId, std::move(cells), m_definition});
}

int KQxBOMRows::CompareKey(size_t key, std::u16string_view a, std::u16string_view b) const {
  const KQxBOMSortDef& definition = *m_definition;
  int result = 0;
  if (definition.IsNumeric(key)) {
    KQxBOMCompareUtil::CompareNumericValues(a, b, result);
    return result;
  }
  const std::u16string_view name = definition.keys[key];
  if (name == u"Item Order") {
    KQxBOMCompareUtil::CompareItemNumbers(a, b, StructuredDelimiterOf(definition.document), result);
  } else if (name == u"Item Quantity") {
    KQxBOMCompareUtil::CompareNumericValues(a, b, result);
  } else if (name == u"Base Quantity" || name == u"Unit Quantity" || name == u"Total Quantity") {
    KQxBOMCompareUtil::CompareUnitValues(a, b, definition.document, result, false);
  } else if (name == u"Mass" || name == u"Volume") {
    KQxBOMCompareUtil::CompareUnitValues(a, b, definition.document, result, true);
  } else if (name == u"Estimated Cost") {
    KQxBOMCompareUtil::CompareEstimatedCost(a, b, result);
  } else {
    KQxBOMCompareUtil::CompareTextValues(a, b, result, definition.sortNumerically);
  }
  return result;
}

bool KQxBOMRows::Before(const KQxBOMRow& a, const KQxBOMRow& b) const {
  if (m_definition) {
    const auto cell = [](const KQxBOMRow& row, size_t key) {
      return key < row.cells.size() ? std::u16string_view(row.cells[key]) : std::u16string_view();
    };
    for (size_t key = 0; key < m_definition->keys.size(); ++key) {
      const int r = CompareKey(key, cell(a, key), cell(b, key));
      if (r < 0) return m_definition->IsAscending(key);
      if (r > 0) return !m_definition->IsAscending(key);
    }
  }
  return a.firstId < b.firstId;
}

void KQxBOMRows::Sort() {
  std::sort(m_rows.begin(), m_rows.end(), [this](const KQxBOMRow& a, const KQxBOMRow& b) { return Before(a, b); });
}

bool KQxBOMRows::SortedOrder(std::vector<uint32_t>& positions, std::vector<uint32_t>& secondIds) const {
  positions.assign(m_rows.size(), 0);
  secondIds.assign(m_rows.size(), 0);
  bool moved = false;
  for (size_t p = 0; p < m_rows.size(); ++p) {
    const KQxBOMRow& row = m_rows[p];
    if (row.firstId != p) moved = true;
    if (row.firstId >= m_rows.size()) continue;
    positions[row.firstId] = static_cast<uint32_t>(p);
    secondIds[row.firstId] = row.secondId;
  }
  return moved;
}
