/*
 * Keeps the value, expression and tolerance of a real in step with the graph. `SetExpression`
 * checks and evaluates an expression, wires an equation to its variables and leaves the result
 * pending; a commit or a compute then brings it in through `Store`. The equation holds only the
 * wiring: it evaluates the expression stored in its output real, so the variables of that
 * expression and the inputs of the equation must match by position.
 */
#include "host/Kernel/Parameters/WNxReal.h"

#include <cmath>

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxParameterMessages.h"
#include "host/Kernel/Parameters/WNxTolerance.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Utility/InlineVector.h"

ZOB_DEFINE(WNxReal);
ZOB_DEFINE(WNxEquation);
ZOB_DEFINE(WNxRealToInt);

namespace {

// Takes the variables by position and with their tolerance deviation, since it reads `GetValue`.
// An input that is not a real leaves the whole expression without a value.
std::optional<double> Evaluate(const WNxExprTree& root, const WNxNodes& variables) {
  InlineVector<double, 4> values;
  for (const auto& variable : variables) {
    const auto* const real = ZObDynamicCast<WNxReal>(variable.Get());
    if (!real) return std::nullopt;
    values.push_back(real->GetValue());
  }
  return root.Evaluate({values.data(), values.size()});
}

WNxUnitContext ContextOf(const WNxReal& real) { return WNxUnitManager::LookupUnitManager(&real); }

}  // namespace

WNxReal::WNxReal(ZObRef<WNxFragment> fragment, double value, const WNxUnitComplex& unit, std::u16string name, bool user)
    : WNxScalar(fragment, std::move(name), user), m_nominal(value), m_unit(unit) {}

// Each later change of the nominal value passes through here. A pending value is dropped even when
// the number stays the same, but only a real change is notified.
void WNxReal::Store(double nominal) {
  if (*m_pending) m_pending = std::nullopt;
  if (nominal == m_nominal) return;
  m_nominal = nominal;
  NotifyChanged();
}

void WNxReal::CommitPendingValue() { Store(GetPendingValue()); }

HBxResult WNxReal::Compute(WNxComputeContext&) {
  CommitPendingValue();
  return {};
}

void WNxReal::SetValue(double value) {
  // A constant expression survives when it still gives the value: "25 + 5" stays for 30 and goes
  // for 31. With an equation the expression is left alone, as the next run of the equation needs
  // it.
  const bool isStale = !m_root->Steps().empty() && !GetEquation() && m_root->Evaluate() != value;
  if (isStale) m_root = WNxExprTree();
  Store(value);
}

void WNxReal::EditValue(double value) {
  DropExpression();
  Store(value);
  MarkEdited();
}

void WNxReal::DropExpression() {
  ZOb::Delete(GetEquation());
  m_root = WNxExprTree();
}

HBxResult WNxReal::SetUnitType(const WNxUnitComplex& unit) {
  if (unit == *m_unit) return {};
  // Between units of one kind the core value stands and only the unit changes.
  if (!unit.IsCompatibleWith(m_unit)) {
    const auto definition = GetDefiningConstraint();
    if (!Dependents().empty() || (definition && definition != GetEquation())) {
      return HBxError(kUnitChangeBreaksUsers, GetName());
    }
    const WNxUnitContext context = ContextOf(*this);
    DeleteAttribute(GetToleranceOverride());
    // Keeps the number shown, not the core value: 25 mm becomes 25 degrees. This must come before
    // `m_unit` is replaced, because the old unit is needed to get the number.
    EditValue(context.Instance(unit).CoreEvaluate(context.Instance(m_unit).DisplayEvaluate(m_nominal)));
  }
  m_unit = unit;
  NotifyChanged();
  return {};
}

ZObRef<WNxEquation> WNxReal::GetEquation() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxEquation>(this);
}

WNxExprTree WNxReal::GetRoot() const {
  // An expression means nothing once its equation, or one of the equation's inputs, has been deleted.
  const ZObRef<WNxEquation> equation = GetEquation();
  // Without an equation only a constant expression can stand by itself. One that still names
  // variables gives way to the nominal value.
  const bool isWhole = equation ? std::ranges::all_of(equation->Inputs(), &ZObRefBase::IsLoaded)
                                : m_root->Type() == WNxExprTree::EquationType::kConstant;
  return isWhole ? *m_root : WNxExprTree(WNxExprNumeric::FromCoreValue(m_nominal, ContextOf(*this).Instance(m_unit)));
}

HBxResult WNxReal::SetExpression(WNxExprTree root, const ZObRefVect<WNxReal>& variables) {
  const WNxNodes inputs(variables.begin(), variables.end());
  const ZObRef<WNxEquation> old = GetEquation();
  // A constraint other than the real's own equation already computes it, so an expression would
  // compete with it.
  if (const auto definition = GetDefiningConstraint(); definition && definition != old) {
    return HBxError(kParameterIsDriven, GetName());
  }
  // The order of inputs counts. Going from a + b to a * b keeps the equation, while naming b
  // before a builds a new one.
  const bool isRewired = inputs != (old ? old->Inputs() : WNxNodes());
  const auto closesCycle = [&](const auto& input) {
    // With b = a * 2, giving a the expression b + 1 is refused, as b already depends on a. A real
    // without dependents can only close a cycle by naming itself, so the walk is skipped.
    return input.Get() == this || (!Dependents().empty() && WNxFragment::WouldCloseCycle(input, this));
  };
  if (isRewired && std::ranges::any_of(inputs, closesCycle)) return HBxError(kEquationNotDirected, GetName());
  // The last check. Nothing has been changed up to here, so each refusal leaves the real as it
  // was.
  const std::optional<double> value = Evaluate(root, inputs);
  if (!value) return HBxError(kEquationHasNoValue, GetName());

  if (isRewired) {
    // A constant expression needs no equation, so the old one then goes without a successor.
    if (!inputs.empty()) ZObNew<WNxEquation>(Segment(), GetFragment(), inputs, this);
    ZOb::Delete(old);
  } else if (old) {
    // The wiring is the same, so the equation has to be told that its expression is another one.
    old->MarkBehind();
  }
  m_root = std::move(root);
  // `m_nominal` keeps the old value for now, and `Store` notifies the users when the new one is
  // committed.
  m_pending = value;
  MarkEdited();
  return {};
}

std::u16string WNxReal::GetDisplayValue(const WNxUnitContext& context) const {
  std::vector<std::u16string> names;
  if (const ZObRef<WNxEquation> equation = GetEquation()) {
    for (const auto& input : equation->Inputs()) {
      const auto variable = ZObRef<WNxVariable>::DynamicCast(input);
      // An input without a name still takes a place, or the names after it would move to the wrong
      // variables.
      names.push_back(variable ? variable->GetName() : std::u16string());
    }
  }
  return GetRoot().ReconstructString(context, names);
}

int WNxReal::GetPrecision() const {
  return HasPrecisionOverride() ? *m_precision : ContextOf(*this).PrecisionOf(m_unit);
}

void WNxReal::SetPrecision(int precision) {
  const double before = GetValue();
  m_precision = std::max(precision, kDefaultPrecision);
  // The precision selects the document's standard tolerance, so it can move the value when the
  // compute type is not nominal. Otherwise nobody has to recompute.
  if (GetValue() == before) return;
  MarkEdited();
  NotifyChanged();
}

void WNxReal::SetValueType(EComputeType type) {
  if (type == m_computeType) return;
  m_computeType = type;
  MarkEdited();
  NotifyChanged();
}

bool WNxReal::AllowTolerance() const {
  const WNxUnitDimension dimension = m_unit->Dimension();
  return dimension.Is(WNxUnitDimension::kLength) || dimension.Is(WNxUnitDimension::kAngle);
}

ZObRef<WNxToleranceOverrideAttr> WNxReal::GetToleranceOverride() const {
  return FindAttribute<WNxToleranceOverrideAttr>();
}

bool WNxReal::HasToleranceOverride() const { return GetToleranceOverride().IsLoaded(); }

std::optional<WNxReal::Band> WNxReal::ToleranceBand() const {
  if (!AllowTolerance()) return std::nullopt;
  const auto own = GetToleranceOverride();
  // An override of type `kDefault` falls through to the document's standard, `kNone` rules out any
  // tolerance, and the other types use the override's own limits.
  if (own && own->GetDisplayType() != EToleranceDisplayType::kDefault) {
    if (own->GetDisplayType() == EToleranceDisplayType::kNone) return std::nullopt;
    return Band{own->GetLowerTolerance(), own->GetUpperTolerance()};
  }

  const ZObRef<WNxDesignUnit> unit = GetOwner();
  if (!unit || !unit->GetToleranceMgr()->GetUseTolerance()) return std::nullopt;
  const auto type = m_unit->Dimension().Is(WNxUnitDimension::kAngle) ? WNxToleranceSetting::eValueType::kAngular
                                                                     : WNxToleranceSetting::eValueType::kLinear;
  const auto standard = unit->GetToleranceMgr()->FindSetting(type, GetPrecision());
  if (!standard) return std::nullopt;
  // The standard is symmetric: 0.1 gives a band from -0.1 to 0.1, whatever its sign.
  const double tolerance = std::abs(standard->GetToleranceExpr().CoreValue());
  return Band{-tolerance, tolerance};
}

// A band from -0.1 to 0.3 has the median 0.1, so a nominal 10 is used as 10.1. Without a band both
// limits are 0 and the nominal value stands.
double WNxReal::Deviation() const {
  const auto [lower, upper] = ToleranceBand().value_or(Band());
  switch (m_computeType) {
    case EComputeType::kUpper:
      return upper;
    case EComputeType::kLower:
      return lower;
    case EComputeType::kMedian:
      return (lower + upper) / 2;
    default:
      return 0;
  }
}

HBxResult WNxEquation::Compute(WNxComputeContext&) {
  WNxReal* const real = GetReal().Get();
  if (!real) return {};
  const std::optional<double> value = Evaluate(real->m_root, Inputs());
  // The real keeps its last value when the expression fails.
  if (!value) return HBxError(kEquationHasNoValue, real->GetName());
  real->Store(*value);
  return {};
}

HBxResult WNxRealToInt::Compute(WNxComputeContext&) {
  const double rounded = std::round(GetReal()->GetValue());
  // The negated test also refuses NaN, for which each comparison is false. Halves were rounded
  // away from zero, so 2.5 gives 3 and -2.5 gives -3.
  if (!(std::abs(rounded) <= INT32_MAX)) return HBxError(kIntegerOutOfRange, rounded);
  if (const auto integer = Output<WNxInt>()) integer->SetValue(static_cast<int32_t>(rounded));
  return {};
}
