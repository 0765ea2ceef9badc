#pragma once

#include "host/Foundation/Styles/ZPxStyle.h"

class GJxAnalysisStyle;

/// Where and whether one surface analysis of a part is shown. It carries the name of its analysis, whose style has
/// the same name in the collection of analysis styles.
class GJxAnalysisSetup : public ZPxStyle {
  ZOB_CLASS(GJxAnalysisSetup, ZPxStyle);

 public:
  /// `index` is unique among the setups of a document.
  GJxAnalysisSetup(const std::u16string& name, int32_t index) : ZPxStyle(name), m_index(index) {}

  int32_t GetIndex() const { return m_index; }
  /// Null until one is given.
  ZObRef<GJxAnalysisStyle> GetStyle() const { return m_style; }
  void SetStyle(const ZObRef<GJxAnalysisStyle>& style) { m_style = style; }
  /// At most one setup of a document is active: the analysis that is being shown or edited.
  bool GetActive() const { return m_active; }
  void SetActive(bool active) { m_active = active; }
  /// Analyses are shown or hidden together; the first setup of the collection says which.
  bool GetVisible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }
  /// Whether the whole part is analysed, rather than chosen faces.
  bool IsPart() const { return m_part; }
  void SetToPart(bool part) { m_part = part; }

  /// Setups of older files had no browser entries: they are given theirs.
  void PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision);

 private:
  GJxAnalysisSetup() = default;

  ZObField<int32_t> m_index;
  ZObField<ZObRef<GJxAnalysisStyle>> m_style;
  ZObField<bool> m_active;
  ZObField<bool> m_visible{true};
  ZObField<bool> m_part{true};
  ZOB_FIELDS(m_index, m_style, m_active, m_visible, m_part);
};
