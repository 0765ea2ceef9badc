// The stored forms of units and expressions. What is read is checked, as all later code trusts it.

#include "host/Database/ZObStream.h"
#include "host/Kernel/Units/WNxExprTree.h"
#include "host/Kernel/Units/WNxUnitTable.h"

void ZObExchange(ZObStream& stream, WNxUnitSimple& unit) {
  stream.Values(unit.m_index, unit.m_exponent);
  if (!stream.IsReading()) return;
  try {
    // Both lookups are made only for their exceptions, which become stream errors here.
    WNxUnitTable::UnitOf(unit.m_index);
    WNxUnitTable::PrefixOf(unit.m_exponent);
  } catch (const std::invalid_argument& error) {
    ZObStream::ThrowError(error.what());
  }
}

void ZObExchange(ZObStream& stream, WNxUnitComplex& unit) {
  // Leaves the slots beyond the stored count at their defaults.
  if (stream.IsReading()) unit = {};
  stream.Exchange(unit.m_count);
  // Must precede the loop, whose span would otherwise reach past the array; the reset also takes
  // the bad count out of the unit.
  if (unit.m_count > WNxUnitComplex::kMaxFactors) {
    unit = {};
    ZObStream::ThrowError();
  }
  for (auto& [simple, power] : std::span(unit.m_factors).first(unit.m_count)) stream.Values(simple, power);
}

void ZObExchange(ZObStream& stream, WNxExprNumeric& numeric) {
  stream.Values(numeric.value, numeric.unit, numeric.precision, numeric.format);
}

void ZObExchange(ZObStream& stream, WNxExprTree::Step& step) {
  using enum WNxExprTree::Step::Kind;
  stream.Exchange(step.kind);
  // A kind added after kApplyUnit would be refused here until this bound moves.
  if (step.kind > kApplyUnit) ZObStream::ThrowError();
  // The kind travels first because it tells a reader which of the two members follows.
  step.kind == kVariable || step.kind == kCall ? stream.Exchange(step.index) : stream.Exchange(step.numeric);
}

void ZObExchange(ZObStream& stream, WNxExprTree& tree) { stream.Exchange(tree.m_steps); }
