#include "host/Foundation/Selection/ZPxSelectionFilter.h"

#include <algorithm>

#include "host/Foundation/Selection/ZPxSelection.h"

bool ZPxSelectionFilter::Qualify(const ZPxSelection& selection) const {
  const bool kind =
      m_kinds.empty() || std::ranges::any_of(m_kinds, [&](uint32_t each) { return selection.IsKindOf(each); });
  return kind && std::ranges::none_of(m_refusals, [&](const auto& refuses) { return refuses(selection); });
}
