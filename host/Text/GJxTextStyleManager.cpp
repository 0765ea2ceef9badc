/*
 * Keeps numbered fonts in one table per database, plus one for callers without a database. Texts
 * refer to a font by its number, so lookups by description come first and a new number is given
 * out only when no equal font is found.
 */
#include "host/Text/GJxTextStyleManager.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"

ZOB_DEFINE(GJxTextStyleManager);

GJxTextStyleManager& GJxTextStyleManager::Of(ZObDatabase* database) {
  if (!database) {
    static const auto global = ZObNew<GJxTextStyleManager>(ZOb::TemplateSegment());
    return *global;
  }
  // In a segment of its own it does not shift the numbers by which transcripts name the objects of the model.
  if (!database->Root<GJxTextStyleManager>())
    database->SetRoot(ZObNew<GJxTextStyleManager>(database->Segment(u"Fonts")));
  return *database->Root<GJxTextStyleManager>();
}

const HWxTextStyle* GJxTextStyleManager::FindStyle(ZObDatabase* database, int32_t id) {
  // Of() would create a missing table, so a database without one is answered here. A null database
  // still reaches the table of the process.
  return database && !database->Root<GJxTextStyleManager>() ? nullptr : Of(database).GetStyle(id);
}

std::optional<int32_t> GJxTextStyleManager::Exists(const HWxTextStyleTemplate& font) const {
  for (const auto& [id, style] : m_styles) {
    if (style.IsSameFont(font)) return id;
  }
  return std::nullopt;
}

int32_t GJxTextStyleManager::GetAvailableId() const {
  // The lowest gap is filled first: with 0, 1 and 3 taken, the answer is 2.
  int32_t id = 0;
  while (m_styles.Contains(id)) ++id;
  return id;
}

bool GJxTextStyleManager::AddStyle(int32_t id, const HWxTextStyleTemplate& font) {
  // Refusing a taken number keeps texts that already use it in their font.
  if (id < 0 || m_styles.Contains(id)) return false;
  m_styles.Set(id, font);
  return true;
}

int32_t GJxTextStyleManager::FindOrAdd(const HWxTextStyleTemplate& font) {
  if (const auto id = Exists(font)) return *id;
  const int32_t id = GetAvailableId();
  m_styles.Set(id, font);
  return id;
}
