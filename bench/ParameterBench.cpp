#include <benchmark/benchmark.h>

#include "host/Database/ZObTxnMgr.h"
#include "host/Kernel/Parameters/WNxParamUtil.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "tests/Support/TestParameters.h"

namespace {

ZObRef<WNxReal> AddLength(const TestPart& part, std::u16string_view expression) {
  return WNxUnitUtil::CreateDistanceAndEqn(expression, part->GetUnitMgr(), part.Fragment());
}

/// An undoable edit of the first of a chain of equations, with the recompute of them all.
void EquationChain(benchmark::State& state) {
  const TestPart part;
  const ZObRef<WNxReal> first = AddLength(part, u"1 mm");
  ZObRef<WNxReal> last = first;
  for (int64_t i = 0; i < state.range(0); ++i) last = AddLength(part, last->GetName() + u" + 1 mm");

  int edits = 0;
  for (auto _ : state) {
    ZObTxn txn;
    WNxUnitUtil::EditRealAndEqn(HBxFormat(u"{} mm", ++edits), part->GetUnitMgr(), *first).Ignore();
    WNxEqnComputeUtil::ComputeEquations(*part.Fragment()).Ignore();
    txn.Commit();
  }
  if (std::abs(last->GetValue() * 10 - edits - state.range(0)) > 1e-3) state.SkipWithError("not recomputed");
}
BENCHMARK(EquationChain)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// One recorded edit request among many parameters, of which each of one half depends on one of the other.
void ParameterEdit(benchmark::State& state) {
  const TestPart part;
  ZObRefVect<WNxReal> free, dependent;
  for (int64_t i = 0; i < state.range(0) / 2; ++i) {
    free.push_back(AddLength(part, u"1 mm"));
    dependent.push_back(AddLength(part, free.back()->GetName() + u" * 2"));
  }

  size_t edits = 0;
  for (auto _ : state) {
    ++edits;
    KQxEditParamEqnReq request(free[edits % free.size()], Equation(HBxFormat(u"{} mm", edits + 1)));
    if (part.Run(request).Failed()) state.SkipWithError("refused");
  }
  // The last edit gave its parameter edits + 1 mm.
  if (std::abs(dependent[edits % free.size()]->GetValue() * 10 - 2.0 * (edits + 1)) > 1e-6)
    state.SkipWithError("not recomputed");
}
BENCHMARK(ParameterEdit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
