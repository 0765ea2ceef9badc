#pragma once

#include <string>
#include <vector>

#include "host/Database/ZObInterface.h"

/// One row of a table of threads. Numbers are the table's own texts.
struct QFxThreadInfo {
  const std::u16string& GetTabName() const { return table; }
  const std::u16string& GetNominalSize() const { return nominalSize; }
  /// The designation, such as "M8x1.25".
  const std::u16string& GetPitch() const { return designation; }
  const std::u16string& GetClass() const { return threadClass; }
  bool isInternal() const { return internal; }

  std::u16string table, nominalSize, designation, threadClass;
  bool internal = false;
};

inline constexpr HBxGUID HBxGuidForOZxThreadDatabase = HBxGUID::FromName("OZxThreadDatabase");

/// The tables of threads, which an installation may supply.
class OZxThreadDatabase : public OZxInterfaceFor<HBxGuidForOZxThreadDatabase> {
 public:
  enum class ESide : bool { kExternal, kInternal };

  virtual std::vector<std::u16string> GetThreadTypes() const = 0;
  virtual std::vector<QFxThreadInfo> GetThreads(std::u16string_view type, ESide side) const = 0;
};
