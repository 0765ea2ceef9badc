#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class ZPxSelection;

/// The kinds of selection that a command accepts, by selection type identifier. A filter without kinds accepts all.
class ZPxSelectionFilter {
 public:
  ZPxSelectionFilter() = default;
  explicit ZPxSelectionFilter(std::vector<uint32_t> kinds) : m_kinds(std::move(kinds)) {}
  virtual ~ZPxSelectionFilter() = default;

  /// Whether the selection's kind test accepts one of the kinds, and no refusal holds for it.
  virtual bool Qualify(const ZPxSelection& selection) const;
  /// Refuses, whatever its kind, each selection for which `refuses` holds.
  void AddRefusal(std::function<bool(const ZPxSelection&)> refuses) { m_refusals.push_back(std::move(refuses)); }

 private:
  std::vector<uint32_t> m_kinds;
  std::vector<std::function<bool(const ZPxSelection&)>> m_refusals;
};
