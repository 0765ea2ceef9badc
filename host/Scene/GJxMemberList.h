#pragma once

#include <algorithm>
#include <vector>

#include "host/Database/ZObChange.h"

/// A list in a database object whose members also come and go outside transactions, as previews and the attributes of
/// design views do. Undo finds a member by what it is, not by where it was.
template <class T>
class GJxMemberList {
 public:
  const std::vector<T>& Get() const { return m_members; }
  /// For loading: nothing is recorded.
  void Assign(std::vector<T> members) { m_members = std::move(members); }

  void Add(T member) { ZObChange::Apply(m_members, Step{std::move(member), m_members.size(), true}); }
  /// Removes the last that equals `member`; false when there is none.
  bool Remove(const T& member) {
    if (std::find(m_members.rbegin(), m_members.rend(), member) == m_members.rend()) return false;
    ZObChange::Apply(m_members, Step{member, 0, false});
    return true;
  }

 private:
  struct Step {
    T member;
    size_t index;
    bool inserts;

    void operator()(std::vector<T>& members) {
      if (std::exchange(inserts, !inserts)) {
        members.insert(members.begin() + std::min(index, members.size()), member);
      } else if (const auto found = std::find(members.rbegin(), members.rend(), member); found != members.rend()) {
        index = members.rend() - found - 1;
        members.erase(members.begin() + index);
      }
    }
  };

  std::vector<T> m_members;
};
