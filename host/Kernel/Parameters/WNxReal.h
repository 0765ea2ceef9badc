#pragma once

#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Units/WNxExprTree.h"
#include "host/Kernel/Units/WNxUnitContext.h"

class WNxEquation;
class WNxToleranceOverrideAttr;

/// A number with a unit, an expression and perhaps a tolerance. All values are core values. `WNxUnitUtil` creates and
/// edits reals from texts.
///
/// A new expression leaves its value pending, so that a caller can look at it before the model does. It is committed by
/// `CommitPendingValue`, or else by the next compute.
class WNxReal : public WNxScalar {
  ZOB_CLASS(WNxReal, WNxScalar);

 public:
  /// Which value of the tolerance band the model is computed with.
  enum class EComputeType : int32_t { kNominal, kUpper, kLower, kMedian };
  enum class EToleranceDisplayType : int32_t {
    kDefault,
    kNone,
    kSymmetric,
    kDeviation,
    kLimitsStacked,
    kLimitsLinear,
    kMax,
    kMin,
    kFitsStacked,
    kFitsLinear,
    kFitsWithLimits,
    kFitsWithDeviations,
    kReference,
  };
  static constexpr int kDefaultPrecision = -1;

  /// Without a name it is no parameter. The unit may be a generic one, such as `WNxUnitSimpleLength()`.
  WNxReal(ZObRef<WNxFragment> fragment, double value, const WNxUnitComplex& unit = WNxUnitConstant(),
          std::u16string name = {}, bool user = false);

  ScalarType GetScalarType() const final { return ScalarType::kReal; }

  /// What the model uses: the nominal value, moved within the tolerance band as the compute type says.
  double GetValue() const { return m_computeType == EComputeType::kNominal ? *m_nominal : m_nominal + Deviation(); }
  double GetNominalValue() const { return m_nominal; }
  /// The nominal value when none is pending.
  double GetPendingValue() const { return m_pending.Get().value_or(m_nominal); }
  void CommitPendingValue();

  /// Sets the nominal value, in place of a constant expression.
  void SetValue(double value);
  void SetNominalValue(double value) { SetValue(value); }
  /// Sets the nominal value, in place of any expression.
  void EditValue(double value);

  const WNxUnitComplex& GetUnitType() const { return m_unit; }
  /// A unit of another kind keeps the number shown and drops the expression; it is refused while the real is in use.
  HBxResult SetUnitType(const WNxUnitComplex& unit);

  /// The expression, whose variables are the inputs of `GetEquation`. A real that was given none has its value.
  WNxExprTree GetRoot() const;
  /// Null unless the expression names other parameters.
  ZObRef<WNxEquation> GetEquation() const;
  /// Refuses, and changes nothing, when the real would depend on itself or the expression has no value.
  HBxResult SetExpression(WNxExprTree root, const ZObRefVect<WNxReal>& variables);

  /// The expression as a text, by the context's display settings.
  std::u16string GetDisplayValue(const WNxUnitContext& context) const;

  /// The decimals shown: the real's own, or else the document's.
  int GetPrecision() const;
  bool HasPrecisionOverride() const { return m_precision != kDefaultPrecision; }
  void SetPrecision(int precision);

  EComputeType GetValueType() const { return m_computeType; }
  void SetValueType(EComputeType type);

  /// Only lengths and angles have tolerances.
  bool AllowTolerance() const;
  /// Its own, or the document's standard tolerance for its precision.
  bool HasTolerance() const { return ToleranceBand().has_value(); }
  ZObRef<WNxToleranceOverrideAttr> GetToleranceOverride() const;
  bool HasToleranceOverride() const;
  /// Signed deviations from the nominal value; 0 without a tolerance.
  double GetMaxTolerance() const { return ToleranceBand().value_or(Band()).upper; }
  double GetMinTolerance() const { return ToleranceBand().value_or(Band()).lower; }

  HBxResult Compute(WNxComputeContext& context) override;

 private:
  friend WNxEquation;

  struct Band {
    double lower = 0, upper = 0;
  };

  WNxReal() = default;

  std::optional<Band> ToleranceBand() const;
  double Deviation() const;
  void Store(double nominal);
  void DropExpression();

  ZObField<double> m_nominal;
  ZObField<std::optional<double>> m_pending;
  ZObField<WNxUnitComplex> m_unit;
  /// Empty for a plain value.
  ZObField<WNxExprTree> m_root;
  ZObField<int32_t> m_precision{kDefaultPrecision};
  ZObField<EComputeType> m_computeType;
  ZOB_FIELDS(m_nominal, m_pending, m_unit, m_root, m_precision, m_computeType);
};

/// Computes a real from the parameters that its expression names. `WNxReal::SetExpression` makes it.
class WNxEquation : public WNxDirectedConstraint {
  ZOB_CLASS(WNxEquation, WNxDirectedConstraint);

 public:
  WNxEquation(ZObRef<WNxFragment> fragment, const WNxNodes& variables, ZObRef<WNxReal> real)
      : WNxDirectedConstraint(fragment, variables, {real}) {}

  ZObRef<WNxReal> GetReal() const { return Output<WNxReal>(); }
  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxEquation() = default;
};

/// Rounds a real to the nearest integer, so that a count can have an equation.
class WNxRealToInt : public WNxDirectedConstraint {
  ZOB_CLASS(WNxRealToInt, WNxDirectedConstraint);

 public:
  WNxRealToInt(ZObRef<WNxFragment> fragment, ZObRef<WNxReal> real, ZObRef<WNxInt> integer)
      : WNxDirectedConstraint(fragment, {real}, {integer}) {}

  ZObRef<WNxReal> GetReal() const { return Input<WNxReal>(0); }
  HBxResult Compute(WNxComputeContext& context) override;

 private:
  WNxRealToInt() = default;
};
