/*
 * Checks that thread and fastener data are read from their databases once and then kept. Each test
 * database comes into use by being constructed, without being handed to the functions under test,
 * and it either counts its reads or says whether it has changed.
 */
#include <gtest/gtest.h>

#include "host/Kernel/OZxThreadDatabase.h"
#include "src/Main/Catalogues/KQxCatalogueData.h"
#include "src/Main/Parameters/KQxFastenerInfo.h"

namespace {

struct Threads : ZObStaticInterface<OZxThreadDatabase> {
  std::vector<std::u16string> GetThreadTypes() const override {
    // Mutable because the interface's reading functions are const.
    ++reads;
    return {u"Metric"};
  }
  std::vector<QFxThreadInfo> GetThreads(std::u16string_view type, ESide side) const override {
    // One thread for each side, so asking for all threads gives two.
    return {{.table = std::u16string(type), .internal = side == ESide::kInternal}};
  }
  mutable int reads = 0;
};

struct Fasteners : ZObStaticInterface<OZxFastenerDatabase> {
  bool HasChanged() const override { return changed; }
  void ResetChanged() override { changed = false; }
  std::vector<std::u16string> GetCatalogueNames() const override { return names; }
  std::vector<OZxFastenerRecord> GetRecords(std::u16string_view catalogue) const override {
    return {{.table = std::u16string(catalogue)}};
  }
  bool changed = true;
  std::vector<std::u16string> names;
};

TEST(CatalogueData, ThreadsAreReadOnce) {
  const Threads database;
  std::vector<const QFxThreadInfo*> threads;
  EXPECT_TRUE(KQxThreadDataUtil::GetThreadData(threads, KQxThreadDataUtil::Threads::kAll));
  // The result is appended to the vector: two threads from the first call and one from this make
  // three. The third is the same object as the first, the internal one.
  EXPECT_TRUE(KQxThreadDataUtil::GetThreadData(threads, KQxThreadDataUtil::Threads::kInternalOnly));
  ASSERT_EQ(threads.size(), 3);
  EXPECT_EQ(threads[2], threads[0]);
  EXPECT_EQ(database.reads, 1);
}

TEST(CatalogueData, FastenersAreReadAgainOnlyAfterAChange) {
  std::vector<const KQxFastenerInfo*> fasteners;
  EXPECT_FALSE(KQxFastenerDataUtil::GetFastenerData(fasteners));
  Fasteners database;
  // A database without catalogues also counts as a failure. That answer is not kept: the names
  // given below are found although the flag is not set again.
  EXPECT_FALSE(KQxFastenerDataUtil::GetFastenerData(fasteners));

  const auto firstTable = [&] {
    return KQxFastenerDataUtil::GetFastenerData(fasteners) ? fasteners.at(0)->GetTabName() : u"";
  };
  database.names = {u"ISO"};
  EXPECT_EQ(firstTable(), u"ISO");
  // New names alone go unnoticed and ISO is still given; only the flag brings DIN.
  database.names = {u"DIN"};
  EXPECT_EQ(firstTable(), u"ISO");
  database.changed = true;
  EXPECT_EQ(firstTable(), u"DIN");
}

}  // namespace
