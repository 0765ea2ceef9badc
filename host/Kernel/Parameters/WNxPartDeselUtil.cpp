/*
 * Writes the tolerance settings of a real as seven fields separated by semicolons, and splits such
 * a text back into its parts. The writer and the `Field` enum of the reader must keep the same
 * order. Comparing a text with a real writes the real again, so a different spelling of the same
 * values does not match.
 */
#include "host/Kernel/Parameters/WNxPartDeselUtil.h"

#include "host/Kernel/Parameters/WNxTolerance.h"

namespace WNxPartDeselUtil {

std::u16string GetToleranceValue(const WNxReal& real) {
  const auto own = real.GetToleranceOverride();
  // A tolerance that comes only from the document's standard is not the real's own and does not
  // count here.
  if (!own && !real.HasPrecisionOverride() && real.GetValueType() == WNxReal::EComputeType::kNominal) return {};

  const std::u16string head = HBxFormat(u"{};{};", static_cast<int32_t>(real.GetValueType()),
                                        real.HasPrecisionOverride() ? real.GetPrecision() : WNxReal::kDefaultPrecision);
  // The four semicolons keep the count at seven with the last four fields empty: `kUpper` with
  // precision 3 gives "1;3;1;;;;".
  if (!own) return head + HBxFormat(u"{};;;;", static_cast<int32_t>(WNxReal::EToleranceDisplayType::kNone));

  WNxUnitContext context;
  context.DisplaySettings().SetReuseInitialPrecision(true);
  return head + HBxFormat(u"{};{};{};{};{}", static_cast<int32_t>(own->GetDisplayType()),
                          own->GetUpperExpr().ReconstructString(context),
                          own->GetLowerExpr().ReconstructString(context), own->GetHoleSymbol(), own->GetShaftSymbol());
}

bool IsCurrentToleranceValue(const WNxReal& real, std::u16string_view text) { return text == GetToleranceValue(real); }

std::optional<ToleranceData> ExtractDataFromToleranceValue(std::u16string_view text) {
  enum Field { kComputeType, kPrecision, kDisplayType, kUpper, kLower, kHole, kShaft, kFieldCount };
  const auto fields = HBxString::Split(text, u";");
  if (fields.size() != kFieldCount) return std::nullopt;

  // An empty optional compares less than any number, so a field that is not a number fails the
  // first test. The bounds also make the casts below lossless.
  const auto number = [&](Field field, int64_t least, int64_t greatest) {
    const auto value = HBxString::ToInt64(fields[field]);
    return value >= least && value <= greatest ? value : std::nullopt;
  };
  const auto computeType = number(kComputeType, 0, static_cast<int64_t>(WNxReal::EComputeType::kMedian));
  // The lower bound is -1, which the writer puts for a real without a precision of its own.
  const auto precision = number(kPrecision, WNxReal::kDefaultPrecision, INT16_MAX);
  const auto displayType = number(kDisplayType, INT32_MIN, INT32_MAX);
  if (!computeType || !precision || !displayType) return std::nullopt;
  return ToleranceData{static_cast<WNxReal::EComputeType>(*computeType),
                       static_cast<int16_t>(*precision),
                       static_cast<WNxReal::EToleranceDisplayType>(*displayType),
                       fields[kUpper],
                       fields[kLower],
                       fields[kHole],
                       fields[kShaft]};
}

}  // namespace WNxPartDeselUtil
