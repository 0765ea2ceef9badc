#include "host/Kernel/Parameters/WNxStandardToleranceTables.h"

#include <algorithm>
#include <array>
#include <map>

#include "host/Utility/HBxString.h"

namespace WNxStandardToleranceTables {
namespace {

/// A value for each range of sizes. Sizes are in millimetres here, and all else in micrometres.
using Row = std::array<double, 21>;
constexpr double kCentimetresPerMicrometre = 1e-4;

constexpr Row kRangeEnds{3,   6,   10,  18,  30,   50,   80,   120,  180,  250, 315,
                         400, 500, 630, 800, 1000, 1250, 1600, 2000, 2500, 3150};

/// The widths of the grades 1 to 11. Five grades further, a width is ten times as large.
constexpr Row kGrades[] = {
    {0.8, 1, 1, 1.2, 1.5, 1.5, 2, 2.5, 3.5, 4.5, 6, 7, 8, 9, 10, 11, 13, 15, 18, 22, 26},
    {1.2, 1.5, 1.5, 2, 2.5, 2.5, 3, 4, 5, 7, 8, 9, 10, 11, 13, 15, 18, 21, 25, 30, 36},
    {2, 2.5, 2.5, 3, 4, 4, 5, 6, 8, 10, 12, 13, 15, 16, 18, 21, 24, 29, 35, 41, 50},
    {3, 4, 4, 5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 33, 39, 46, 55, 68},
    {4, 5, 6, 8, 9, 11, 13, 15, 18, 20, 23, 25, 27, 32, 36, 40, 47, 55, 65, 78, 96},
    {6, 8, 9, 11, 13, 16, 19, 22, 25, 29, 32, 36, 40, 44, 50, 56, 66, 78, 92, 110, 135},
    {10, 12, 15, 18, 21, 25, 30, 35, 40, 46, 52, 57, 63, 70, 80, 90, 105, 125, 150, 175, 210},
    {14, 18, 22, 27, 33, 39, 46, 54, 63, 72, 81, 89, 97, 110, 125, 140, 165, 195, 230, 280, 330},
    {25, 30, 36, 43, 52, 62, 74, 87, 100, 115, 130, 140, 155, 175, 200, 230, 260, 310, 370, 440, 540},
    {40, 48, 58, 70, 84, 100, 120, 140, 160, 185, 210, 230, 250, 280, 320, 360, 420, 500, 600, 700, 860},
    {60, 75, 90, 110, 130, 160, 190, 220, 250, 290, 320, 360, 400, 440, 500, 560, 660, 780, 920, 1100, 1350}};
constexpr size_t kCoarsestGrade = 18;

/// How far a shaft's band keeps from the nominal size: below it up to h, and above it from k on.
const std::map<char16_t, Row> kOffsets{
    {u'd', {20, 30, 40, 50, 65, 80, 100, 120, 145, 170, 190, 210, 230, 260, 290, 320, 350, 390, 430, 480, 520}},
    {u'e', {14, 20, 25, 32, 40, 50, 60, 72, 85, 100, 110, 125, 135, 145, 160, 170, 195, 220, 240, 260, 290}},
    {u'f', {6, 10, 13, 16, 20, 25, 30, 36, 43, 50, 56, 62, 68, 76, 80, 86, 98, 110, 120, 130, 145}},
    {u'g', {2, 4, 5, 6, 7, 9, 10, 12, 14, 15, 17, 18, 20, 22, 24, 26, 28, 30, 32, 34, 38}},
    {u'h', {}},
    {u'k', {0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5}},
    {u'm', {2, 4, 6, 7, 8, 9, 11, 13, 15, 17, 20, 21, 23, 26, 30, 34, 40, 48, 58, 68, 76}},
    {u'n', {4, 8, 10, 12, 15, 17, 20, 23, 27, 31, 34, 37, 40, 44, 50, 56, 66, 78, 92, 110, 135}},
    {u'p', {6, 12, 15, 18, 22, 26, 32, 37, 43, 50, 56, 62, 68, 78, 88, 100, 120, 140, 170, 195, 240}}};

double WidthOf(size_t grade, size_t range) {
  return grade > std::size(kGrades) ? 10 * WidthOf(grade - 5, range) : kGrades[grade - 1][range];
}

/// The upper deviation of a hole from K on. In the fine grades it moves so that the hole fits a shaft h of the next
/// finer grade as a hole H fits the shaft of its letter.
double TightHoleUpper(char16_t letter, size_t grade, size_t range) {
  const double offset = kOffsets.at(letter)[range];
  if (range == 0 || kRangeEnds[range] > 500 || grade < 3) return -offset;
  if (letter == u'm' && grade == 6 && kRangeEnds[range] == 315) return -9;  // The standard's one exception.
  if (grade <= (letter == u'p' ? 7 : 8)) return WidthOf(grade, range) - WidthOf(grade - 1, range) - offset;
  return letter == u'k' || letter == u'n' ? 0 : -offset;
}

std::optional<double> LowerDeviation(std::u16string_view position, size_t grade, size_t range) {
  const double width = WidthOf(grade, range);
  if (position == u"js" || position == u"JS") return -width / 2;
  if (position.size() != 1) return std::nullopt;
  const char16_t letter = HBxString::ToLower(position)[0];
  if (!kOffsets.contains(letter)) return std::nullopt;
  const bool isHole = letter != position[0];
  const double offset = kOffsets.at(letter)[range];
  if (letter <= u'h') return isHole ? offset : -offset - width;
  if (isHole) return TightHoleUpper(letter, grade, range) - width;
  return letter == u'k' && (grade < 4 || grade > 7) ? 0 : offset;
}

}  // namespace

std::optional<Deviations> Find(std::u16string_view fitClass, double nominal) {
  constexpr double kSizeTolerance = 1e-5;
  const size_t digits = std::ranges::find_if(fitClass, HBxString::IsDigit) - fitClass.begin();
  const size_t grade = HBxString::ToUint64(fitClass.substr(digits)).value_or(0);
  const size_t range = std::ranges::lower_bound(kRangeEnds, nominal * 10 - kSizeTolerance) - kRangeEnds.begin();
  if (!(nominal > 0) || range == kRangeEnds.size() || grade == 0 || grade > kCoarsestGrade) return std::nullopt;
  const auto lower = LowerDeviation(fitClass.substr(0, digits), grade, range);
  if (!lower) return std::nullopt;
  return Deviations{*lower * kCentimetresPerMicrometre, (*lower + WidthOf(grade, range)) * kCentimetresPerMicrometre};
}

}  // namespace WNxStandardToleranceTables
