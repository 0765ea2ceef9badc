#pragma once

#include <map>

/// Styles by number. `AddStyle` makes an empty one, which lasts as long as the table. Numbers are positive.
template <class Id, class Style>
class GJxStyleTable {
 public:
  /// Null for an unknown number.
  Style* GetStyle(Id id) {
    const auto found = m_styles.find(id);
    return found == m_styles.end() ? nullptr : &found->second;
  }
  const Style* GetStyle(Id id) const { return const_cast<GJxStyleTable*>(this)->GetStyle(id); }
  /// False for a number that is not positive, and for one that is taken.
  bool AddStyle(Id id) { return id > 0 && m_styles.try_emplace(id).second; }

 private:
  std::map<Id, Style> m_styles;
};
