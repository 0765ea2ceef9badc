#pragma once

#include <cstdint>
#include <vector>

class ZPxSelection;

/// The kinds of selection that a command accepts, by selection type identifier. A filter without kinds accepts all.
class ZPxSelectionFilter {
 public:
  ZPxSelectionFilter() = default;
  explicit ZPxSelectionFilter(std::vector<uint32_t> kinds) : m_kinds(std::move(kinds)) {}
  virtual ~ZPxSelectionFilter() = default;

  /// Whether the selection's kind test accepts one of the kinds.
  virtual bool Qualify(const ZPxSelection& selection) const;

 private:
  std::vector<uint32_t> m_kinds;
};
