#pragma once

#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Graphics/HWxColor.h"

/// Selections in the order of their picking. It adds and removes the very objects it is given, so it may hold several
/// that are equal; only `Contains` asks for equality.
class ZPxSelectionSet : public CountedObj {
 public:
  using Selections = std::vector<SmartPtr<ZPxSelection>>;

  ZPxSelectionSet() = default;
  explicit ZPxSelectionSet(const Selections& selections) { SetSelections(selections); }

  const Selections& GetSelections() const { return m_selections; }
  void SetSelections(Selections selections);
  bool IsEmpty() const { return m_selections.empty(); }
  size_t Count() const { return m_selections.size(); }
  bool Contains(const ZPxSelection& selection) const;

  /// Each answers false, and changes nothing, for a null selection, one that is held already, or an absent anchor.
  bool Add(SmartPtr<ZPxSelection> selection);
  bool Insert(const SmartPtr<ZPxSelection>& anchor, SmartPtr<ZPxSelection> selection, bool before);
  /// A selection may take its own place.
  bool Replace(const SmartPtr<ZPxSelection>& anchor, SmartPtr<ZPxSelection> selection);

  bool Remove(const SmartPtr<ZPxSelection>& selection);
  void RemoveAll();

  /// What the selections are highlighted in.
  const HWxColor& GetColor() const { return m_color; }
  void SetColor(const HWxColor& color) { m_color = color; }

 private:
  bool Admit(const SmartPtr<ZPxSelection>& selection);

  Selections m_selections;
  std::set<const ZPxSelection*> m_held;
  HWxColor m_color = HWxColor::notAColor;
};

/// The selection sets of a document.
class ZPxSelectionSetMgr {
 public:
  ZPxSelectionSetMgr();

  /// What was selected before a command began.
  const SmartPtr<ZPxSelectionSet>& GetPreSelectionSet() const { return m_preSelection; }
  /// What lies under the cursor.
  const SmartPtr<ZPxSelectionSet>& GetPreviewSelectionSet() const { return m_preview; }
  /// What is highlighted without being selected.
  const SmartPtr<ZPxSelectionSet>& GetDrawSelectionSet() const { return m_draw; }

  /// The sets of commands, of which several may share a name.
  void AddSelectionSet(std::u16string_view name, SmartPtr<ZPxSelectionSet> set) {
    m_named.emplace_back(name, std::move(set));
  }
  void RemoveSelectionSet(std::u16string_view name, const SmartPtr<ZPxSelectionSet>& set) {
    std::erase(m_named, NamedSet(name, set));
  }
  using NamedSet = std::pair<std::u16string, SmartPtr<ZPxSelectionSet>>;
  const std::vector<NamedSet>& GetNamedSets() const { return m_named; }

 private:
  SmartPtr<ZPxSelectionSet> m_preSelection = MakeSmart<ZPxSelectionSet>();
  SmartPtr<ZPxSelectionSet> m_preview = MakeSmart<ZPxSelectionSet>();
  SmartPtr<ZPxSelectionSet> m_draw = MakeSmart<ZPxSelectionSet>();
  std::vector<NamedSet> m_named;
};
