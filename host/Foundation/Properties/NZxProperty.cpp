/*
 * Turns property values into text and back, and moments into ticks and back. Parse picks a parser
 * by type and gives nothing for a text that it cannot read; ChangeTypeAndValue hands a good result
 * to SetRawData, so a bad text leaves the property untouched. Value goes the other way through
 * TextOf. A change of name or data ends in the manager's Revise.
 */
#include "host/Foundation/Properties/NZxProperty.h"

#include <cmath>
#include <cstdio>

#include "host/Database/ZObDefine.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "host/Utility/HBxString.h"

ZOB_DEFINE(NZxProperty);

namespace {

using namespace std::chrono;

constexpr sys_days kFileTimeEpoch = 1601y / January / 1;
// A tick is 100 nanoseconds, so a millisecond has 1,000,000 / 100 = 10,000 of them.
constexpr uint64_t kTicksPerMillisecond = 10'000;

std::optional<double> ParseReal(std::u16string_view text) {
  // A decimal comma is read as a point, so "2,5" gives 2.5. Infinity and NaN are refused.
  const auto number = HBxString::ToDouble(HBxString::ReplaceAll(text, u",", u"."));
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int32_t> ParseInteger(std::u16string_view text) {
  const auto number = HBxString::ToInt64(text);
  return number && std::in_range<int32_t>(*number) ? std::optional(static_cast<int32_t>(*number)) : std::nullopt;
}

/// "2024-02-29", or with a time, "2024-02-29 13:05:00".
std::optional<NZxFileTime> ParseDate(std::u16string_view text) {
  const std::string narrow = ToUtf8(text);
  unsigned y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
  int read = 0;
  // Each %n stores how many characters were read so far. A date alone leaves 10 and a full time
  // 19. "2024-02-29 13:05" also leaves 10 but is 16 long, so the length check below refuses it.
  std::sscanf(narrow.c_str(), "%4u-%2u-%2u%n %2u:%2u:%2u%n", &y, &m, &d, &read, &hh, &mm, &ss, &read);
  const year_month_day date = year(static_cast<int>(y)) / month(m) / day(d);
  if (read != std::ssize(narrow) || !date.ok() || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
  return NZxFileTime::From(sys_days(date) + hours(hh) + minutes(mm) + seconds(ss));
}

template <class T>
std::optional<NZxProperty::Data> ParseAs(std::u16string_view text, std::optional<T> (*parse)(std::u16string_view)) {
  text = HBxString::Trim(text);
  // An empty text never reaches the parser, which might refuse it; it gives zero, false or an
  // unset date.
  return text.empty() ? T() : parse(text);
}

struct TextOf {
  std::u16string operator()(const std::u16string& text) const { return text; }
  std::u16string operator()(int32_t number) const { return HBxFormat(u"{}", number); }
  std::u16string operator()(double number) const { return NZxPropertyUtil::PropDouble2String(number); }
  std::u16string operator()(bool value) const { return NZxPropertySpecifics::BooleanBoolToString(value); }
  std::u16string operator()(const NZxClipData&) const { return {}; }
  std::u16string operator()(const HBxGUID& guid) const { return guid.ToString(); }
  std::u16string operator()(const NZxFileTime& time) const {
    if (!time.IsSet()) return {};
    const sys_days midnight = floor<days>(time.ToTimePoint());
    const year_month_day date(midnight);
    // The text stops at seconds, so parsing it again loses the milliseconds.
    const hh_mm_ss clock(time.ToTimePoint() - midnight);
    return HBxFormat(u"{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
  }
};

}  // namespace

NZxFileTime NZxFileTime::From(TimePoint time) {
  // An earlier time would give a negative count, which wraps to a huge unsigned one, so it becomes
  // the unset time.
  if (time < kFileTimeEpoch) return {};
  return {static_cast<uint64_t>((time - kFileTimeEpoch).count()) * kTicksPerMillisecond};
}

NZxFileTime::TimePoint NZxFileTime::ToTimePoint() const {
  return kFileTimeEpoch + milliseconds(ticks / kTicksPerMillisecond);
}

std::optional<NZxProperty::Data> NZxProperty::Parse(Type type, std::u16string_view text) {
  switch (type) {
    case Type::kText:
      return std::u16string(text);
    case Type::kInteger:
      return ParseAs(text, ParseInteger);
    case Type::kReal:
      return ParseAs(text, ParseReal);
    case Type::kBoolean:
      return ParseAs(text, NZxPropertySpecifics::BooleanStringToBool);
    case Type::kDate:
      return ParseAs(text, ParseDate);
    case Type::kClsid:
      return ParseAs(text, HBxGUID::FromString);
    case Type::kClip:
      // Any other text leaves the switch and gives nothing, as clipboard data has no text form.
      if (text.empty()) return NZxClipData();
  }
  return std::nullopt;
}

NZxProperty::NZxProperty(const ZObRef<NZxPropertyManager>& manager, uint32_t id, std::u16string name, Data data)
    : m_manager(manager), m_id(id), m_name(std::move(name)), m_data(std::move(data)) {}

void NZxProperty::SetName(std::u16string name) {
  m_name = std::move(name);
  m_manager->Revise(*this);
}

void NZxProperty::SetRawData(Data data) {
  // Equal data is no change and keeps the revision identifier. Integer 0 and real 0.0 do differ,
  // since variants holding different types are never equal.
  if (data == *m_data) return;
  m_data = std::move(data);
  m_manager->Revise(*this);
}

std::u16string NZxProperty::Value() const { return std::visit(TextOf(), *m_data); }

bool NZxProperty::ChangeTypeAndValue(Type type, std::u16string_view text) {
  const std::optional<Data> data = Parse(type, text);
  if (data) SetRawData(*data);
  return data.has_value();
}
