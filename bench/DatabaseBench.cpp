/*
 * Measures the object database through documents filled with small named objects: the cost of an
 * edit in a transaction, of undo and redo, of saving and of opening. Each benchmark builds its
 * document before the timed loop and runs at two sizes.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Utility/HBxFile.h"

namespace {

class NamedNumber : public ZObIDed {
  ZOB_CLASS(NamedNumber, ZObIDed);

 public:
  ZObField<std::u16string> name;
  ZObField<double> number;
  ZOB_FIELDS(name, number);
};

ZOB_DEFINE(NamedNumber);

struct Document {
  explicit Document(int64_t size) {
    for (int64_t i = 0; i < size; ++i) {
      objects.push_back(ZObNew<NamedNumber>(database.MainSegment()));
      objects.back()->name = HBxFormat(u"Object {}", i);
    }
  }

  void EditNext() {
    ZObTxn txn;
    ++edits;
    // Spreads the edits over the document. With 100000 objects the first edit goes to 919 * 100 =
    // 91900, and 1000 different objects are edited before one comes again. Below 1000 objects the
    // index would always be 0.
    objects[edits * 7919 % 1000 * (objects.size() / 1000)]->number = static_cast<double>(edits);
    txn.Commit();
  }

  ZObDatabase database;
  ZObRefVect<NamedNumber> objects;
  size_t edits = 0;
};

void Check(benchmark::State& state, HBxResult result) {
  if (result.Failed()) state.SkipWithError("a step failed");
}

double BytesInUse() {
  // Blocks that the allocator maps separately are not part of uordblks, so hblkhd is added.
  const auto info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

void Edit(benchmark::State& state) {
  const double before = BytesInUse();
  Document document(state.range());
  state.counters["bytes/object"] = (BytesInUse() - before) / static_cast<double>(state.range());
  for (auto _ : state) document.EditNext();
}

void UndoRedo(benchmark::State& state) {
  Document document(state.range());
  document.EditNext();
  // The one edit made above is undone and redone, which leaves it ready for the next round.
  for (auto _ : state) benchmark::DoNotOptimize(ZObTxnMgr::Undo() && ZObTxnMgr::Redo());
}

void Save(benchmark::State& state) {
  const HBxTemporaryFolder folder;
  Document document(state.range());
  for (auto _ : state) Check(state, ZObFile::Save(folder / "file", {}, {&document.database}));
}

void Open(benchmark::State& state) {
  const HBxTemporaryFolder folder;
  // The document is a temporary that is gone after this statement, so the loop loads without the
  // original in memory.
  Check(state, ZObFile::Save(folder / "file", {}, {&std::make_unique<Document>(state.range())->database}));
  for (auto _ : state) {
    ZObFile file;
    std::vector<std::unique_ptr<ZObDatabase>> databases;
    Check(state, file.Open(folder / "file"));
    Check(state, file.Load(databases));
    Check(state, file.Restore());
  }
}

BENCHMARK(Edit)->Arg(1000)->Arg(100000);
BENCHMARK(UndoRedo)->Arg(1000)->Arg(100000);
BENCHMARK(Save)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Open)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
