#pragma once

#include <optional>

#include "host/Database/ZObIDed.h"
#include "host/Database/ZObMap.h"
#include "host/Text/HWxTextStyle.h"

/// The fonts of a document, by the numbers that its texts use for them. A number, once given out, keeps its font.
class GJxTextStyleManager : public ZObIDed {
  ZOB_CLASS(GJxTextStyleManager, ZObIDed);

 public:
  static constexpr int32_t kNoFont = -1;

  /// The table of a database, made when it is first asked for; without a database, that of the process.
  static GJxTextStyleManager& Of(ZObDatabase* database);
  /// A font of that table, which is not made for the sake of the question; null for an unknown number.
  static const HWxTextStyle* FindStyle(ZObDatabase* database, int32_t id);

  /// Null for an unknown number.
  const HWxTextStyle* GetStyle(int32_t id) const { return m_styles.Find(id); }
  /// The number of an equal font.
  std::optional<int32_t> Exists(const HWxTextStyleTemplate& font) const;
  int32_t GetAvailableId() const;
  /// False when the number is negative or taken.
  bool AddStyle(int32_t id, const HWxTextStyleTemplate& font);
  /// The number of an equal font, which is added if there is none.
  int32_t FindOrAdd(const HWxTextStyleTemplate& font);

 private:
  ZObMap<int32_t, HWxTextStyle> m_styles;
  ZOB_FIELDS(m_styles);
};
