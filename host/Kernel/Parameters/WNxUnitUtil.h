#pragma once

#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Units/WNxUnitEquationParser.h"

/// Reads and writes quantities, and creates and edits reals from the texts of expressions.
///
/// A unit manager will do for a context. The names in a text are those of the context's lookup when it has one, else
/// the parameters of the fragment, which may be null. Values are core values.
namespace WNxUnitUtil {

using WNxUnitEquationParser::ParseUnit;

// Queries, which post no message.

/// True when `text` is an expression of the kind of `unit`; with an empty unit, of any kind.
WNxParsedExpression IsValidEqn(std::u16string_view text, const WNxUnitContext& context, ZObRef<WNxFragment> fragment,
                               const WNxUnitComplex& unit);
/// The value of an expression that names no parameter.
std::optional<double> EqnIsDouble(std::u16string_view text, const WNxUnitContext& context, const WNxUnitComplex& unit);
/// The same, as a number with a unit.
std::optional<WNxExprNumeric> CreateExpressionNumeric(std::u16string_view text, const WNxUnitContext& context,
                                                      const WNxUnitComplex& unit);
/// The parameters that a valid expression names.
std::optional<ZObRefVect<WNxReal>> GetDrivingParameters(std::u16string_view text, const WNxUnitContext& context,
                                                        ZObRef<WNxFragment> fragment, const WNxUnitComplex& unit);
/// Whether `text` is the expression that the real has already.
bool IsEqual(std::u16string_view text, const WNxReal& real);
/// The expression with all its digits, as the user would edit it.
std::u16string GetRealEqn(const WNxReal& real);
bool IsDistance(const WNxReal& real);
bool IsAngle(const WNxReal& real);

/// "12.500 mm", with `precision` decimals unless the context is to decide.
std::u16string ConvertAndDisplayDouble(WNxUnitContext context, const WNxUnitComplex& unit, double value,
                                       int precision = WNxReal::kDefaultPrecision);
/// A valid expression, written out as the context would have it.
std::optional<std::u16string> ConvertAndDisplayString(std::u16string_view text, const WNxUnitContext& context,
                                                      ZObRef<WNxFragment> fragment, const WNxUnitComplex& unit);

/// A text between double quotes, in which two of them stand for one.
std::optional<std::u16string> ParseStringExpression(std::u16string_view expression);
std::u16string CreateStringExpression(std::u16string_view text);
/// "True" or "False", in any case.
std::optional<bool> ParseBooleanExpression(std::u16string_view expression);
std::u16string CreateBooleanExpression(bool value);

// Changes. On failure they post the reason and change nothing.

/// Null on failure. An empty name is the fragment's next dimension name. The new real is up to date.
ZObRef<WNxReal> CreateRealAndEqn(std::u16string_view text, const WNxUnitContext& context, ZObRef<WNxFragment> fragment,
                                 const WNxUnitComplex& unit, std::u16string name = {}, bool user = false);
/// In the context's length or angle unit.
ZObRef<WNxReal> CreateDistanceAndEqn(std::u16string_view text, const WNxUnitContext& context,
                                     ZObRef<WNxFragment> fragment, std::u16string name = {});
ZObRef<WNxReal> CreateAngleAndEqn(std::u16string_view text, const WNxUnitContext& context, ZObRef<WNxFragment> fragment,
                                  std::u16string name = {});
/// A parameter with a plain value.
ZObRef<WNxReal> CreateReal(double value, const WNxUnitContext& context, ZObRef<WNxFragment> fragment,
                           const WNxUnitComplex& unit, std::u16string name = {});

/// Leaves the new value pending. Bare numbers are in `unit`; when that is empty, in the real's own.
HBxResult EditRealAndEqn(std::u16string_view text, const WNxUnitContext& context, WNxReal& real,
                         const WNxUnitComplex& unit = {});
/// These commit the value. Bare numbers are in the context's length or angle unit.
HBxResult EditDistanceAndEqn(std::u16string_view text, const WNxUnitContext& context, WNxReal& real);
HBxResult EditAngleAndEqn(std::u16string_view text, const WNxUnitContext& context, WNxReal& real);

}  // namespace WNxUnitUtil
