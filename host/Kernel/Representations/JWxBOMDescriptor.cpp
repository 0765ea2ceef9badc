/*
 * Reads and writes the bill of materials layout through one settings object kept as a root of the
 * database. The getters fall back to defaults when that root is missing, so asking never creates
 * it. The setters go through MakeSettings, which does.
 */
#include "host/Kernel/Representations/JWxBOMDescriptor.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"

ZOB_DEFINE(JWxBOMSettings);

ZObRef<JWxBOMSettings> JWxBOMDescriptor::Settings() const { return m_database.Root<JWxBOMSettings>(); }

ZObRef<JWxBOMSettings> JWxBOMDescriptor::MakeSettings() {
  // Reusing the root keeps the other field: a new object would reset it to its default.
  if (const auto settings = Settings()) return settings;
  const auto settings = ZObNew<JWxBOMSettings>(m_database.MainSegment());
  m_database.SetRoot(settings);
  return settings;
}

bool JWxBOMDescriptor::IsBOMStructuredAllLevels() const {
  const auto settings = Settings();
  return settings && settings->IsStructuredAllLevels();
}

std::u16string JWxBOMDescriptor::GetBOMStructuredFormat() const {
  const auto settings = Settings();
  return settings ? settings->GetStructuredDelimiter() : std::u16string(JWxBOMSettings::kDefaultDelimiter);
}

void JWxBOMDescriptor::SetBOMStructuredAllLevels(bool allLevels) { MakeSettings()->SetStructuredAllLevels(allLevels); }

void JWxBOMDescriptor::SetBOMStructuredFormat(std::u16string delimiter) {
  MakeSettings()->SetStructuredDelimiter(std::move(delimiter));
}
