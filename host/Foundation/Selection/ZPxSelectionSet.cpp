/*
 * Keeps picked selections in order and admits the same object once. A vector holds the order, and
 * the raw pointers in m_held mirror it, so a repeat is found without a scan. Additions pass
 * through Admit, which records the pointer; its caller must then store the selection, or the two
 * would part ways.
 */
#include "host/Foundation/Selection/ZPxSelectionSet.h"

#include "host/Graphics/ZPxColorScheme.h"

// Taken by value: with a reference, passing this set's own GetSelections() would empty the source
// in RemoveAll.
void ZPxSelectionSet::SetSelections(Selections selections) {
  RemoveAll();
  for (auto& selection : selections) Add(std::move(selection));
}

bool ZPxSelectionSet::Contains(const ZPxSelection& selection) const {
  return m_held.contains(&selection) ||
         std::ranges::any_of(m_selections, [&](const auto& held) { return held->IsEqual(selection); });
}

bool ZPxSelectionSet::Admit(const SmartPtr<ZPxSelection>& selection) {
  return selection && m_held.insert(selection.Get()).second;
}

bool ZPxSelectionSet::Add(SmartPtr<ZPxSelection> selection) {
  if (!Admit(selection)) return false;
  m_selections.push_back(std::move(selection));
  return true;
}

bool ZPxSelectionSet::Insert(const SmartPtr<ZPxSelection>& anchor, SmartPtr<ZPxSelection> selection, bool before) {
  const auto place = std::ranges::find(m_selections, anchor);
  // The anchor is checked first, since Admit already records the selection and a later refusal
  // would leave it in m_held.
  if (place == m_selections.end() || !Admit(selection)) return false;
  m_selections.insert(before ? place : place + 1, std::move(selection));
  return true;
}

bool ZPxSelectionSet::Replace(const SmartPtr<ZPxSelection>& anchor, SmartPtr<ZPxSelection> selection) {
  const auto place = std::ranges::find(m_selections, anchor);
  if (place == m_selections.end()) return false;
  if (selection == anchor) return true;
  if (!Admit(selection)) return false;
  // Done before the overwrite, as `anchor` may refer to this very element.
  m_held.erase(anchor.Get());
  *place = std::move(selection);
  return true;
}

bool ZPxSelectionSet::Remove(const SmartPtr<ZPxSelection>& selection) {
  if (!m_held.erase(selection.Get())) return false;
  m_selections.erase(std::ranges::find(m_selections, selection));
  return true;
}

void ZPxSelectionSet::RemoveAll() {
  m_held.clear();
  m_selections.clear();
}

ZPxSelectionSetMgr::ZPxSelectionSetMgr() {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  m_preSelection->SetColor(scheme.GetPrimarySelectColor());
  m_preview->SetColor(scheme.GetHighlightColor());
  m_draw->SetColor(scheme.GetSecondarySelectColor());
}
