#include "host/Foundation/Selection/ZPxSelectionFilter.h"

#include <algorithm>

#include "host/Foundation/Selection/ZPxSelection.h"

bool ZPxSelectionFilter::Qualify(const ZPxSelection& selection) const {
  return m_kinds.empty() || std::ranges::any_of(m_kinds, [&](uint32_t kind) { return selection.IsKindOf(kind); });
}
