/*
 * Turns the text of expressions into values, numbers with units and reals, and back into text.
 * Where parameters may be named, the text goes through `Bind`, which parses it and gathers the
 * reals behind its names; the queries then report on that result, while the changes hand its tree
 * and reals to a real's `SetExpression`. A new real is computed at once. An edited one keeps its
 * value pending until it is committed, which the distance and angle forms do themselves.
 */
#include "host/Kernel/Parameters/WNxUnitUtil.h"

#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parameters/WNxParameterMessages.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Kernel/Units/WNxUnitMessages.h"

namespace WNxUnitUtil {
namespace {

/// An expression with the parameters that its names stand for.
struct Bound : WNxParsedExpression {
  ZObRefVect<WNxReal> reals;
};

// The parser calls `lookup` for the names it meets, and each real found is recorded in the order
// of those calls. `IsEqual` relies on that order when it compares the reals with an equation's
// inputs.
Bound Bind(std::u16string_view text, const WNxUnitContext& context, ZObRef<WNxFragment> fragment,
           const WNxUnitComplex& unit) {
  ZObRefVect<WNxReal> reals;
  const auto lookup = [&](std::u16string_view name) -> std::optional<WNxUnitEquationParser::Variable> {
    ZObRef<WNxReal> real;
    // A lookup in the context replaces the fragment altogether: a name it does not find is not
    // sought in the fragment.
    if (context.GetVariableLookup()) {
      real = context.GetVariableLookup()(name);
    } else if (fragment) {
      // The cast gives null for a variable of another kind, such as a text parameter, so its name
      // counts as unknown here.
      real = ZObRef<WNxReal>::DynamicCast(fragment->FindVariable(name));
    }
    if (!real) return std::nullopt;
    reals.push_back(real);
    return {{real->GetValue(), real->GetUnitType().Dimension()}};
  };
  // Elements in braces are evaluated from left to right, so parsing has filled `reals` before it
  // is moved. Swapping the two would hand over an empty list.
  return {WNxUnitEquationParser::ParseExpression(text, context, unit, lookup), std::move(reals)};
}

HBxResult EditAndCommit(std::u16string_view text, const WNxUnitContext& context, WNxReal& real,
                        const WNxUnitComplex& unit) {
  // Returns on failure, so a refused text never reaches the commit.
  HBX_TRY(EditRealAndEqn(text, context, real, unit));
  real.CommitPendingValue();
  return {};
}

ZObRef<WNxReal> NewParameter(double value, const WNxUnitComplex& unit, WNxFragment& fragment, std::u16string name,
                             bool user) {
  if (name.empty()) name = fragment.GetDimensionName();
  // Checked before the real is made, because the constructor of a variable makes a taken name
  // unique instead of failing, and the caller would get a name it did not ask for. The message is
  // posted here, so callers need only pass the null on.
  if (fragment.IsDimensionNameValid(name)) return fragment.New<WNxReal>(value, unit, std::move(name), user);
  HBxError(kParameterNameRefused).Ignore();
  return nullptr;
}

}  // namespace

WNxParsedExpression IsValidEqn(std::u16string_view text, const WNxUnitContext& context, ZObRef<WNxFragment> fragment,
                               const WNxUnitComplex& unit) {
  // Only the parsed part is returned; the reals that `Bind` gathered are dropped.
  return Bind(text, context, fragment, unit);
}

std::optional<double> EqnIsDouble(std::u16string_view text, const WNxUnitContext& context, const WNxUnitComplex& unit) {
  const WNxParsedExpression parsed = WNxUnitEquationParser::ParseExpression(text, context, unit);
  return parsed ? std::optional(parsed.value) : std::nullopt;
}

std::optional<WNxExprNumeric> CreateExpressionNumeric(std::u16string_view text, const WNxUnitContext& context,
                                                      const WNxUnitComplex& unit) {
  const WNxParsedExpression parsed = WNxUnitEquationParser::ParseExpression(text, context, unit);
  if (!parsed) return std::nullopt;
  const WNxExprNumeric* const typed = parsed.tree.AsNumeric();
  // A lone number is kept as typed, so "10 mm" stays 10 mm. A sum such as "5 mm + 5 mm" has no
  // single number in its tree and is rebuilt from its core value, 1 cm.
  return typed ? *typed : WNxExprNumeric::FromCoreValue(parsed.value, parsed.unit);
}

std::optional<ZObRefVect<WNxReal>> GetDrivingParameters(std::u16string_view text, const WNxUnitContext& context,
                                                        ZObRef<WNxFragment> fragment, const WNxUnitComplex& unit) {
  const Bound bound = Bind(text, context, fragment, unit);
  return bound ? std::optional(bound.reals) : std::nullopt;
}

bool IsEqual(std::u16string_view text, const WNxReal& real) {
  const Bound bound = Bind(text, WNxUnitManager::LookupUnitManager(&real), real.GetFragment(), real.GetUnitType());
  if (!bound || bound.tree != real.GetRoot()) return false;
  const ZObRef<WNxEquation> equation = real.GetEquation();
  // The same tree over other parameters is another expression, so the reals must also agree in
  // number and order. Without an equation there are no inputs to compare and the tree decides.
  return !equation || std::ranges::equal(bound.reals, equation->Inputs(), std::equal_to<ZObRefBase>());
}

std::u16string GetRealEqn(const WNxReal& real) {
  WNxUnitContext context = WNxUnitManager::LookupUnitManager(&real);
  context.DisplaySettings().SetReuseInitialPrecision(true);
  return real.GetDisplayValue(context);
}

bool IsDistance(const WNxReal& real) { return real.GetUnitType().Dimension().Is(WNxUnitDimension::kLength); }

bool IsAngle(const WNxReal& real) { return real.GetUnitType().Dimension().Is(WNxUnitDimension::kAngle); }

std::u16string ConvertAndDisplayDouble(WNxUnitContext context, const WNxUnitComplex& unit, double value,
                                       int precision) {
  // The default leaves the context's own precision in force. Otherwise both settings are changed,
  // since `unit` may be an angle or something else.
  if (precision != WNxReal::kDefaultPrecision) {
    context.DisplaySettings().SetGeneralPrecision(precision);
    context.DisplaySettings().SetAngularPrecision(precision);
  }
  return unit.ReconstructString(context, value);
}

std::optional<std::u16string> ConvertAndDisplayString(std::u16string_view text, const WNxUnitContext& context,
                                                      ZObRef<WNxFragment> fragment, const WNxUnitComplex& unit) {
  const Bound bound = Bind(text, context, fragment, unit);
  return bound ? std::optional(bound.tree.ReconstructString(context, bound.variables)) : std::nullopt;
}

std::optional<std::u16string> ParseStringExpression(std::u16string_view expression) {
  expression = HBxString::Trim(expression);
  // Keeps the subtraction below from wrapping around for a text of one character.
  if (expression.size() < 2) return std::nullopt;
  std::u16string text = HBxString::ReplaceAll(expression.substr(1, expression.size() - 2), u"\"\"", u"\"");
  // Writing the text out again checks the outer quotes and the doubling inside in one step. For
  // "a"b" the inner text is a"b, which would be written "a""b", so the input is refused; a bare
  // pair of quotes gives an empty text.
  return CreateStringExpression(text) == expression ? std::optional(std::move(text)) : std::nullopt;
}

std::u16string CreateStringExpression(std::u16string_view text) {
  return u'"' + HBxString::ReplaceAll(text, u"\"", u"\"\"") + u'"';
}

std::optional<bool> ParseBooleanExpression(std::u16string_view expression) {
  for (const bool value : {true, false}) {
    // Compares with what `CreateBooleanExpression` writes, so reading and writing cannot drift
    // apart.
    if (HBxString::EqualsNoCase(HBxString::Trim(expression), CreateBooleanExpression(value))) return value;
  }
  return std::nullopt;
}

std::u16string CreateBooleanExpression(bool value) { return value ? u"True" : u"False"; }

ZObRef<WNxReal> CreateRealAndEqn(std::u16string_view text, const WNxUnitContext& context, ZObRef<WNxFragment> fragment,
                                 const WNxUnitComplex& unit, std::u16string name, bool user) {
  Bound bound = Bind(text, context, fragment, unit);
  if (!bound) {
    bound.PostError().Ignore();
    return nullptr;
  }
  // With no unit asked for, the expression's own is taken; otherwise the context supplies its
  // instance of the unit.
  const WNxUnitComplex ownUnit = unit.IsEmpty() ? bound.unit : context.Instance(unit);
  // A fragment is required from here on, though `Bind` can do without one.
  const ZObRef<WNxReal> real = NewParameter(bound.value, ownUnit, *fragment, std::move(name), user);
  if (!real) return nullptr;

  // The expression has just given a value, and nothing depends on a new real.
  real->SetExpression(std::move(bound.tree), bound.reals).Ignore();
  // `ComputeSetNoSort` takes the nodes as they come, so the equation must go in ahead of the real
  // that it computes. A plain number has no equation, and the real stands alone.
  WNxNodeSet fresh;
  if (const ZObRef<WNxEquation> equation = real->GetEquation()) fresh.Insert(equation);
  fresh.Insert(real);
  WNxComputeContext computeContext;
  WNxFragment::ComputeSetNoSort(fresh, computeContext).Ignore();
  return real;
}

ZObRef<WNxReal> CreateDistanceAndEqn(std::u16string_view text, const WNxUnitContext& context,
                                     ZObRef<WNxFragment> fragment, std::u16string name) {
  return CreateRealAndEqn(text, context, fragment, WNxUnitSimpleLength(), std::move(name));
}

ZObRef<WNxReal> CreateAngleAndEqn(std::u16string_view text, const WNxUnitContext& context, ZObRef<WNxFragment> fragment,
                                  std::u16string name) {
  return CreateRealAndEqn(text, context, fragment, WNxUnitSimpleAngle(), std::move(name));
}

ZObRef<WNxReal> CreateReal(double value, const WNxUnitContext& context, ZObRef<WNxFragment> fragment,
                           const WNxUnitComplex& unit, std::u16string name) {
  // It gets no expression and is not marked as a user parameter, so that mark will not keep it
  // when nothing uses it.
  return NewParameter(value, context.Instance(unit), *fragment, std::move(name), false);
}

HBxResult EditRealAndEqn(std::u16string_view text, const WNxUnitContext& context, WNxReal& real,
                         const WNxUnitComplex& unit) {
  const WNxUnitComplex& expected = unit.IsEmpty() ? real.GetUnitType() : unit;
  // Tested before parsing, so an angle unit for a length is refused with the real untouched.
  if (!expected.IsCompatibleWith(real.GetUnitType())) return HBxError(kExpressionWrongDimension, text);
  Bound bound = Bind(text, context, real.GetFragment(), expected);
  return bound ? real.SetExpression(std::move(bound.tree), bound.reals) : bound.PostError();
}

// On a real that is no length, the unit test in `EditRealAndEqn` fails and nothing is committed.
HBxResult EditDistanceAndEqn(std::u16string_view text, const WNxUnitContext& context, WNxReal& real) {
  return EditAndCommit(text, context, real, WNxUnitSimpleLength());
}

HBxResult EditAngleAndEqn(std::u16string_view text, const WNxUnitContext& context, WNxReal& real) {
  return EditAndCommit(text, context, real, WNxUnitSimpleAngle());
}

}  // namespace WNxUnitUtil
