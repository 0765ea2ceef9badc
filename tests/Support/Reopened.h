#pragma once

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObFile.h"
#include "host/Utility/HBxFile.h"
#include "tests/Support/ExpectOk.h"

/// Saves a bare database and opens the file, which must dump the same.
inline std::unique_ptr<ZObDatabase> Reopened(ZObDatabase& database) {
  const HBxTemporaryFolder folder;
  std::vector<std::unique_ptr<ZObDatabase>> databases;
  ZObFile file;
  EXPECT_OK(ZObFile::Save(folder / "saved", {}, {&database}));
  EXPECT_OK(file.Open(folder / "saved"));
  EXPECT_OK(file.Load(databases));
  EXPECT_OK(file.Restore());
  EXPECT_EQ(databases.at(0)->Dump(), database.Dump());
  return std::move(databases.at(0));
}
