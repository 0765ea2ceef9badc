#pragma once

#include <string>

#include "host/Database/ZObIDed.h"

class ZObDatabase;

/// How a document's bill of materials is laid out, as its file keeps it: whether the structured view lists all levels,
/// and what stands between the levels of an item number there.
class JWxBOMSettings : public ZObIDed {
  ZOB_CLASS(JWxBOMSettings, ZObIDed);

 public:
  static constexpr std::u16string_view kDefaultDelimiter = u".";

  JWxBOMSettings() = default;

  bool IsStructuredAllLevels() const { return m_allLevels; }
  void SetStructuredAllLevels(bool allLevels) { m_allLevels = allLevels; }
  const std::u16string& GetStructuredDelimiter() const { return m_delimiter; }
  void SetStructuredDelimiter(std::u16string delimiter) { m_delimiter = std::move(delimiter); }

 private:
  ZObField<bool> m_allLevels;
  ZObField<std::u16string> m_delimiter{std::u16string(kDefaultDelimiter)};
  ZOB_FIELDS(m_allLevels, m_delimiter);
};

/// The bill of materials of a database. A database that has never had its layout changed has the first level only,
/// with items numbered by a ".".
class JWxBOMDescriptor {
 public:
  explicit JWxBOMDescriptor(ZObDatabase& database) : m_database(database) {}

  bool IsBOMStructuredAllLevels() const;
  /// The delimiter between the levels of a structured item number.
  std::u16string GetBOMStructuredFormat() const;
  /// These make the settings the first time; they are undoable inside a transaction.
  void SetBOMStructuredAllLevels(bool allLevels);
  void SetBOMStructuredFormat(std::u16string delimiter);

 private:
  ZObRef<JWxBOMSettings> Settings() const;
  ZObRef<JWxBOMSettings> MakeSettings();

  ZObDatabase& m_database;
};
