// What the text of a dimension says, and how its pieces stand against each other.

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Text/HWxTextStyle.h"
#include "host/Utility/HBxString.h"
#include "host/Utility/HBxUtil.h"
#include "src/Scene/Dimensions/KQxDimensionGraphics.h"
#include "src/Scene/Dimensions/KQxDimensionMessages.h"

namespace KQxDimensionGraphics {

namespace {

constexpr char16_t kDiameterSymbol = u'\u2300';
constexpr char16_t kRadiusSymbol = u'R';
constexpr char16_t kDegreeSign = u'\u00B0';
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
// The decimals of a value shown in full.
constexpr int kFullPrecision = 10;

// Up to three decimals, or those asked for, without the zeros that say nothing, and never "-0".
std::u16string FormatValue(double value, int decimals = 3) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, written.ec == std::errc() ? written.ptr : buffer);
  if (text.find('.') == std::string::npos) return {text.begin(), text.end()};
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return {text.begin(), text.end()};
}

/// The value that the text shows: the one given to the box while it stands in for its parameter's, else the
/// parameter's nominal value, or its value as the model takes it for `exact`.
double ShownValue(const XLxDimBoxState& box, bool exact = false) {
  const ZObRef<WNxReal>& value = box.GetDimValueRef();
  if (box.IsTextValueOverride() || !value) return box.GetDimensionValue();
  return exact ? value->GetValue() : value->GetNominalValue();
}

std::u16string FormatMeasure(const XLxDimBoxState& box, double value, std::optional<int> precision = {});

/// The value that the box shows, written as the box writes its values.
std::u16string FormatShown(const XLxDimBoxState& box, std::optional<int> precision = {}, bool exact = false) {
  return FormatMeasure(box, ShownValue(box, exact), precision);
}

/// What the box says of its parameter. A box without one has an empty name and shows 0 for its value.
std::u16string ParameterText(const XLxDimBoxState& box) {
  using Style = XLxDimBoxState::EParameterDisplayStyle;
  const ZObRef<WNxReal>& parameter = box.GetDimValueRef();
  const std::u16string name = parameter ? parameter->GetName() : std::u16string();
  switch (box.GetParameterDisplayStyle()) {
    case Style::kName:
      return name;
    case Style::kNameAndValue:
      // A driven dimension has a value and no expression.
      if (!parameter || !box.IsDrivingDimension()) return name + u" = " + (parameter ? FormatShown(box, {}, true) : u"0");
      return name + u" = " + parameter->GetDisplayValue(WNxUnitContext(WNxUnitManager::LookupUnitManager(parameter)));
    case Style::kFullPrecision:
      return FormatShown(box, kFullPrecision, true);
    default:
      return FormatShown(box);
  }
}

/// What precedes a value that an equation computes; empty for others.
std::u16string EquationNote(const XLxDimBoxState& box) {
  const ZObRef<WNxReal>& parameter = box.GetDimValueRef();
  if (!parameter || parameter->IsInternalParameter()) return {};
  for (const ZObRef<WNxNode>& node : WNxFragment::GetImmediateDependencies(parameter)) {
    if (node.IsKindOf<WNxEquation>()) return HBxUtil::LoadHBxMessage(kEquationNote);
  }
  return {};
}

using Tolerance = XLxDimBoxState::EToleranceStyleType;
using Extra = XLxDimBoxState::EExtraReference;
using Deviation = XLxDimBoxState::EDeviationAlignment;
using Usage = XLxDimBoxState::EDimUsageType;

}  // namespace

bool ShowsDimBoxValue(const XLxDimBoxState& box) {
  using Style = XLxDimBoxState::EParameterDisplayStyle;
  const Style style = box.GetParameterDisplayStyle();
  return style == Style::kDefault || style == Style::kValue;
}

namespace {

bool ShowsValue(const XLxDimBoxState& box) { return ShowsDimBoxValue(box); }

double NominalValue(const XLxDimBoxState& box) { return ShownValue(box); }

/// Writes a value of the box as its document shows its values: in the document's length or angle unit, or the unit of
/// a count's own parameter, to the document's precision or that of the parameter, or to `precision` without trailing
/// zeros. Metric lengths leave off trailing zeros and inches leading ones. Angles in degrees end in a degree sign. A
/// box outside any document writes centimetres or degrees, to three decimals without the zeros that say nothing.
std::u16string FormatMeasure(const XLxDimBoxState& box, double value, std::optional<int> precision) {
  using Measure = XLxDimBoxState::EDimMeasureType;
  const bool angle = box.GetDimMeasure() == Measure::kAngle;
  const ZObRef<WNxReal>& parameter = box.GetDimValueRef();
  const ZObRef<WNxUnitManager> manager =
      WNxUnitManager::LookupUnitManager(parameter ? ZObRef<WNxObject>(parameter) : ZObRef<WNxObject>(&box));
  if (!manager) {
    return angle ? FormatValue(value * kDegreesPerRadian, precision.value_or(3)) + kDegreeSign
                 : FormatValue(value, precision.value_or(3));
  }
  WNxUnitContext context(manager);
  WNxUnitDisplaySettings& settings = context.DisplaySettings();
  const WNxUnitSystem& system = context.CurrentUnitSystem();
  const bool count = box.GetDimMeasure() == Measure::kCount;
  const bool ownUnit = count || box.GetDimMeasure() == Measure::kLoftWeight;
  const WNxUnitComplex unit = ownUnit ? (parameter ? parameter->GetUnitType() : WNxUnitComplex())
                              : angle ? WNxUnitComplex(system.Angle())
                                      : WNxUnitComplex(system.Length());
  const WNxUnitIndex index = angle ? system.Angle().RegisteredIndex() : system.Length().RegisteredIndex();
  // A count is whole.
  if (count || (!ownUnit && index == WNxUnitIndex::kMeter)) settings.SetTrailingZero(false);
  if (!ownUnit && index == WNxUnitIndex::kInch) settings.SetLeadingZero(false);
  if (parameter && parameter->HasPrecisionOverride()) {
    (angle ? settings.SetAngularPrecision(parameter->GetPrecision())
           : settings.SetGeneralPrecision(parameter->GetPrecision()));
  }
  if (precision) {
    settings.SetGeneralPrecision(*precision);
    settings.SetAngularPrecision(*precision);
    settings.SetTrailingZero(false);
  }
  std::u16string text = unit.ReconstructString(context, value, WNxUnit::DisplayMode::kValueOnly);
  if (angle && index == WNxUnitIndex::kDegree && settings.GetDegreeDisplay() == WNxUnit::DegreeDisplay::kDecimal) {
    text += kDegreeSign;
  }
  return text;
}

/// Whether the box writes a pair of tolerances or limits of an angle in degrees, minutes and seconds: with fits
/// enabled, as its document shows angles so.
bool WritesAnglesAsDms(const XLxDimBoxState& box) {
  if (box.GetSystem() != XLxDimBoxState::EDimSystemType::kWithFits) return false;
  if (box.GetDimMeasure() != XLxDimBoxState::EDimMeasureType::kAngle) return false;
  const ZObRef<WNxReal>& parameter = box.GetDimValueRef();
  const ZObRef<WNxUnitManager> manager =
      WNxUnitManager::LookupUnitManager(parameter ? ZObRef<WNxObject>(parameter) : ZObRef<WNxObject>(&box));
  return manager && manager->DisplaySettings().GetDegreeDisplay() == WNxUnit::DegreeDisplay::kDegreesMinutesSeconds;
}

/// Two values of the box, written alike: two angles in degrees, minutes and seconds when the box writes them so,
/// both with seconds when either has any, else both with minutes when either has any.
std::pair<std::u16string, std::u16string> FormatPair(const XLxDimBoxState& box, double a, double b) {
  if (!WritesAnglesAsDms(box)) return {FormatMeasure(box, a), FormatMeasure(box, b)};
  std::u16string first, second;
  FormatAnglePairDms(a, b, first, second);
  return {first, second};
}

/// Which single limit the box shows, if any: a maximum or a minimum tolerance, or limits or a fit turned into one by
/// their extra reference, which then says which of the two.
std::optional<Tolerance> SingleLimit(const XLxDimBoxState& box) {
  const Tolerance tolerance = box.GetToleranceStyle();
  const Extra extra = box.GetExtraReference();
  const bool takesExtra = tolerance == Tolerance::kFitsWithValues || tolerance == Tolerance::kLimits ||
                          tolerance == Tolerance::kMax || tolerance == Tolerance::kMin;
  if (takesExtra && extra == Extra::kMax) return Tolerance::kMax;
  if (takesExtra && extra == Extra::kMin) return Tolerance::kMin;
  if (tolerance == Tolerance::kMax || tolerance == Tolerance::kMin) return tolerance;
  return std::nullopt;
}

std::u16string LimitText(const XLxDimBoxState& box, Tolerance limit) {
  if (limit == Tolerance::kMax) return FormatMeasure(box, NominalValue(box) + box.GetMaxTol()) + u" MAX";
  return FormatMeasure(box, NominalValue(box) + box.GetMinTol()) + u" MIN";
}

/// A limit, limits in line, or the value with its fits, in one line: these carry no prefix, suffix or parentheses.
/// None for a box that shows its value without them.
std::optional<std::u16string> ToleranceText(const XLxDimBoxState& box) {
  if (!ShowsValue(box)) return std::nullopt;
  const double nominal = NominalValue(box);
  switch (box.GetToleranceStyle()) {
    case Tolerance::kMax:
    case Tolerance::kMin:
      return LimitText(box, *SingleLimit(box));
    case Tolerance::kLimits:
    {
      const auto [lower, upper] = FormatPair(box, nominal + box.GetMinTol(), nominal + box.GetMaxTol());
      return lower + u" - " + upper;
    }
    case Tolerance::kFits: {
      // An empty designation is one that does not apply.
      const std::u16string& hole = box.Get1stTolSymbol();
      const std::u16string& shaft = box.Get2ndTolSymbol();
      if (hole.empty()) return FormatMeasure(box, nominal) + u" " + shaft;
      return FormatMeasure(box, nominal) + u" " + hole + (shaft.empty() ? u"" : u"/" + shaft);
    }
    default:
      return std::nullopt;
  }
}

constexpr char16_t kPlusMinus = u'\u00B1';

/// The points of a piece that others are placed against: the left, centre and right of its bottom (0 to 2), its base
/// line (3 to 5), its middle (6 to 8) and its top (9 to 11). A piece stands on its base line.
enum RefPoint : int32_t {
  kBottomLeft = 0, kBottomCenter = 1, kBottomRight = 2,
  kBaseLeft = 3, kBaseRight = 5,
  kMiddleLeft = 6, kMiddleCenter = 7, kMiddleRight = 8,
  kTopLeft = 9, kTopCenter = 10, kTopRight = 11,
};
/// Which coordinates a tie sets.
enum class Match { kBoth, kX, kY };

/// Lays pieces out against each other, each by its lower left corner, in the units of the default text style. A
/// piece is placed by tying one of its points to a point of a piece placed before it, with an offset.
class TextLayout {
 public:
  double Width(std::u16string_view text) const { return m_style.GetTextWidth(text); }
  double Height() const { return m_style.GetHeight(); }
  /// A new piece, at the origin until it is tied.
  size_t Add(std::u16string text) {
    m_runs.push_back(DimBoxTextRun{std::move(text), 0, 0});
    return m_runs.size() - 1;
  }
  size_t AddRule(std::u16string widthOf) {
    const size_t rule = Add(std::move(widthOf));
    m_runs[rule].rule = true;
    return rule;
  }
  DimBoxTextRun& operator[](size_t piece) { return m_runs[piece]; }
  double Width(size_t piece) const { return Width(m_runs[piece].text); }
  std::pair<double, double> Point(size_t piece, RefPoint point) const {
    const DimBoxTextRun& run = m_runs[piece];
    // A rule has no height: all its rows are its line.
    const double height = run.rule ? 0 : Height();
    const int32_t column = point % 3, row = point / 3;
    const double y = row == 3 ? height : row == 2 ? height / 2 : 0;
    return {run.x + Width(piece) * column / 2, run.y + y};
  }
  /// Moves `consumer` so that its point `b` lies at the point `a` of `producer`, moved by (dx, dy).
  void Tie(size_t producer, RefPoint a, size_t consumer, RefPoint b, double dx = 0, double dy = 0,
           Match match = Match::kBoth) {
    const auto [ax, ay] = Point(producer, a);
    const auto [bx, by] = Point(consumer, b);
    if (match != Match::kY) m_runs[consumer].x += ax + dx - bx;
    if (match != Match::kX) m_runs[consumer].y += ay + dy - by;
  }
  /// Moves `moved` along its line so that its decimal point stands under or over that of `fixed`.
  void AlignDecimalPoints(size_t fixed, size_t moved) {
    m_runs[moved].x = m_runs[fixed].x + DecimalPoint(fixed) - DecimalPoint(moved);
  }
  /// The piece of the two that reaches farther right; the first when they reach alike.
  size_t Wider(size_t first, size_t second) const {
    return Point(second, kBaseRight).first > Point(first, kBaseRight).first + 1e-12 ? second : first;
  }
  /// Moves the pieces along the line so that none of them starts before `left`.
  void KeepRightOf(double left, std::initializer_list<size_t> pieces) {
    double start = INFINITY;
    for (const size_t piece : pieces) start = std::min(start, m_runs[piece].x);
    if (start < left) {
      for (const size_t piece : pieces) m_runs[piece].x += left - start;
    }
  }
  /// The pieces, moved so that the centre of all of them is the origin.
  std::vector<DimBoxTextRun> Centred() && {
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (size_t piece = 0; piece < m_runs.size(); ++piece) {
      left = std::min(left, m_runs[piece].x), right = std::max(right, Point(piece, kTopRight).first);
      bottom = std::min(bottom, m_runs[piece].y), top = std::max(top, Point(piece, kTopRight).second);
    }
    for (DimBoxTextRun& run : m_runs) run.x -= (left + right) / 2, run.y -= (bottom + top) / 2;
    return std::move(m_runs);
  }

 private:
  /// The distance from a piece's left edge to its decimal point, or to its right edge without one.
  double DecimalPoint(size_t piece) const {
    const std::u16string& text = m_runs[piece].text;
    return Width(std::u16string_view(text).substr(0, text.find(u'.')));
  }

  HWxTextStyle m_style;
  std::vector<DimBoxTextRun> m_runs;
};

std::u16string SymbolText(const XLxDimBoxState& box) {
  using Symbol = XLxDimBoxState::ESymbolType;
  switch (box.GetSymbol()) {
    case Symbol::kDiameter:
      return {kDiameterSymbol};
    case Symbol::kRadius:
      return {kRadiusSymbol};
    case Symbol::kSphericalDiameter:
      return std::u16string(u"S") + kDiameterSymbol;
    case Symbol::kSphericalRadius:
      return u"SR";
    case Symbol::kControlledRadius:
      return u"CR";
    default:
      return {};
  }
}

/// Builds the pieces of a text that needs several, in the order in which they are placed.
class CollectionBuilder {
 public:
  explicit CollectionBuilder(const XLxDimBoxState& box)
      : m_box(box), m_nominal(NominalValue(box)), h(m_layout.Height()), D(h / 4) {}

  std::vector<DimBoxTextRun> Build() && {
    const Tolerance tolerance = m_box.GetToleranceStyle();
    const Extra extra = m_box.GetExtraReference();
    const bool fitted = tolerance == Tolerance::kFitsWithValues;
    m_limited = fitted && (extra == Extra::kLimits || extra == Extra::kMax || extra == Extra::kMin);
    m_toleranced = fitted && (extra == Extra::kSymmetric || extra == Extra::kDeviation);
    std::u16string symbol = SymbolText(m_box);
    if (!symbol.empty()) m_symbol = m_layout.Add(std::move(symbol));
    std::u16string note = EquationNote(m_box);
    if (!note.empty()) m_note = m_layout.Add(std::move(note));
    const bool limits = tolerance == Tolerance::kLimits || tolerance == Tolerance::kMax ||
                        tolerance == Tolerance::kMin;
    if (!limits) ValueGroup();
    if (fitted) FitGroup();
    if (tolerance == Tolerance::kFits) HoleAndShaft();
    if (limits || m_limited) (SingleLimit(m_box) ? SingleLimitGroup() : LimitsGroup());
    if (tolerance == Tolerance::kSymmetric || (m_toleranced && extra == Extra::kSymmetric)) SymmetricGroup();
    if (tolerance == Tolerance::kDeviation || (m_toleranced && extra == Extra::kDeviation)) DeviationGroup();
    return std::move(m_layout).Centred();
  }

 private:
  std::u16string Format(double value) const { return FormatMeasure(m_box, value); }
  size_t Add(std::u16string text) { return m_layout.Add(std::move(text)); }
  bool Parenthesised() const { return m_limited || m_toleranced; }
  Deviation Alignment() const { return m_box.GetDeviationAlignment(); }

  /// The symbol precedes the piece that leads the text, and the equation note precedes both.
  void TieSymbol(size_t lead) {
    if (m_symbol) m_layout.Tie(lead, kBaseLeft, *m_symbol, kBaseRight);
    if (m_note) m_layout.Tie(m_symbol ? *m_symbol : lead, kBaseLeft, *m_note, kBaseRight);
  }

  void ValueGroup() {
    m_value = Add(Format(m_nominal));
    TieSymbol(*m_value);
  }

  /// A fit class after the value, and the parentheses that open the tolerance after it.
  void FitGroup() {
    const std::u16string& first = m_box.Get1stTolSymbol();
    m_fit = Add(first.empty() ? u"f7" : first);
    m_layout.Tie(*m_value, kBaseRight, *m_fit, kBaseLeft, h / 2, 0);
    if (!Parenthesised()) return;
    m_open = Add(u"(");
    const Extra extra = m_box.GetExtraReference();
    const bool stacked = (extra == Extra::kLimits &&
                          m_box.GetLimitAlignment() == XLxDimBoxState::ELimitAlignment::kStacked) ||
                         extra == Extra::kDeviation;
    const Deviation alignment = Alignment();
    if (alignment == Deviation::kBelow) {
      m_layout.Tie(*m_value, kBottomLeft, *m_open, kTopLeft, 0, -D);
    } else if (stacked && alignment == Deviation::kMiddle) {
      m_layout.Tie(*m_fit, kMiddleRight, *m_open, kMiddleLeft, h / 2, 0);
    } else if (stacked && alignment == Deviation::kTop) {
      m_layout.Tie(*m_fit, kTopRight, *m_open, kTopLeft, h / 2, 0);
    } else if (!stacked && alignment == Deviation::kUpperOnly) {
      m_layout.Tie(*m_fit, kTopRight, *m_open, kBottomLeft, D, D);
    } else {
      m_layout.Tie(*m_fit, kBaseRight, *m_open, stacked ? kBottomLeft : kBaseLeft, h / 2, 0);
    }
  }

  /// Closes the parentheses after the widest of `pieces`, and, for a stack, stands both across its middle.
  void CloseParentheses(std::initializer_list<size_t> pieces) {
    if (!m_open) return;
    size_t widest = *pieces.begin();
    for (const size_t piece : pieces) widest = m_layout.Wider(widest, piece);
    const size_t close = Add(u")");
    m_layout.Tie(widest, kBaseRight, close, kBaseLeft);
    if (pieces.size() < 2) return;
    double bottom = INFINITY, top = -INFINITY;
    for (const size_t piece : pieces) {
      bottom = std::min(bottom, m_layout.Point(piece, kBottomLeft).second);
      top = std::max(top, m_layout.Point(piece, kTopLeft).second);
    }
    // One line high, they stand across the middle of the stack they enclose.
    for (const size_t parenthesis : {*m_open, close}) m_layout[parenthesis].y = (bottom + top - h) / 2;
  }

  void HoleAndShaft() {
    using Alignment = XLxDimBoxState::ETolSymbolAlignment;
    const std::u16string& first = m_box.Get1stTolSymbol();
    const std::u16string& second = m_box.Get2ndTolSymbol();
    const size_t hole = Add(first.empty() ? u"H7" : first);
    const size_t shaft = Add(second.empty() ? u"g6" : second);
    switch (m_box.GetTolSymbolAlignment()) {
      case Alignment::kInLine: {
        const size_t slash = Add(u"/");
        m_layout.Tie(*m_value, kBaseRight, hole, kBaseLeft, h / 2, 0);
        m_layout.Tie(hole, kBaseRight, slash, kBaseLeft, h / 4, 0);
        m_layout.Tie(slash, kBaseRight, shaft, kBaseLeft, h / 4, 0);
        return;
      }
      case Alignment::kStackedFromTop: {
        const size_t bar = m_layout.AddRule(u"____");
        m_layout.Tie(*m_value, kTopRight, hole, kTopLeft, h, 0);
        m_layout.Tie(hole, kBottomCenter, bar, kTopCenter, 0, -0.6 * h / 4);
        m_layout.Tie(hole, kBottomCenter, shaft, kTopCenter, 0, -1.6 * h / 4);
        return;
      }
      default: {
        const size_t bar = m_layout.AddRule(u"____");
        if (m_box.GetTolSymbolAlignment() == Alignment::kStacked) {
          m_layout.Tie(*m_value, kBaseRight, shaft, kBaseLeft, h, 0);
        } else {
          m_layout.Tie(*m_value, kBaseRight, shaft, kTopLeft, h, 1.1 * h / 4);
        }
        m_layout.Tie(shaft, kTopCenter, bar, kBottomCenter, 0, 0.6 * h / 4);
        m_layout.Tie(shaft, kTopCenter, hole, kBottomCenter, 0, h / 2);
      }
    }
  }

  void SingleLimitGroup() {
    const Tolerance limit = *SingleLimit(m_box);
    const double value = m_nominal + (limit == Tolerance::kMin ? m_box.GetMinTol() : m_box.GetMaxTol());
    const size_t piece = Add(Format(value));
    const size_t word = Add(limit == Tolerance::kMin ? u" MIN" : u" MAX");
    if (m_open) {
      m_layout.Tie(*m_open, kBaseRight, piece, kBaseLeft);
    } else {
      TieSymbol(piece);
    }
    m_layout.Tie(piece, kBaseRight, word, kBaseLeft);
    CloseParentheses({word});
  }

  void LimitsGroup() {
    const auto [upperText, lowerText] = FormatPair(m_box, m_nominal + m_box.GetMaxTol(), m_nominal + m_box.GetMinTol());
    const size_t upper = Add(upperText);
    const size_t lower = Add(lowerText);
    const bool valueAndFit = m_box.GetExtraReference() == Extra::kValueAndFit && !m_limited &&
                             m_box.GetSystem() == XLxDimBoxState::EDimSystemType::kWithFits;
    if (m_box.GetLimitAlignment() == XLxDimBoxState::ELimitAlignment::kInLine) {
      const size_t dash = Add(u"-");
      if (m_open) {
        m_layout.Tie(*m_open, kBaseRight, lower, kBaseLeft);
      } else {
        TieSymbol(lower);
      }
      m_layout.Tie(lower, kBaseRight, dash, kBaseLeft, h, 0);
      m_layout.Tie(dash, kBaseRight, upper, kBaseLeft, h, 0);
      CloseParentheses({upper});
      if (valueAndFit) ValueAndFit(upper, 0);
      return;
    }
    if (m_open) {
      // The lower limit opens the parentheses; the upper stands over it.
      m_layout.Tie(*m_open, kBaseRight, lower, kBaseLeft);
      m_layout.Tie(lower, kTopLeft, upper, kBottomLeft, 0, h / 4);
      m_layout.AlignDecimalPoints(lower, upper);
      m_layout.KeepRightOf(m_layout.Point(*m_open, kBaseRight).first, {upper, lower});
      CloseParentheses({upper, lower});
      return;
    }
    // The wider limit keeps its left edge where the text starts; the other hangs on it by its decimal point.
    const bool lowerWider = m_layout.Width(lower) > m_layout.Width(upper);
    const size_t wider = lowerWider ? lower : upper;
    if (lowerWider) {
      m_layout.Tie(lower, kTopLeft, upper, kBottomLeft, 0, h / 4);
    } else {
      m_layout.Tie(upper, kBottomLeft, lower, kTopLeft, 0, -h / 4);
    }
    m_layout.AlignDecimalPoints(wider, lowerWider ? upper : lower);
    // Before both limits, whichever of them reaches farther back once their decimal points are in line, and
    // across their middle.
    const size_t first = m_layout[upper].x < m_layout[lower].x ? upper : lower;
    for (const std::optional<size_t>& before : {m_symbol, m_note}) {
      if (!before) continue;
      m_layout.Tie(before == m_note && m_symbol ? *m_symbol : first, kBaseLeft, *before, kMiddleRight, 0, 0,
                   Match::kX);
      m_layout.Tie(upper, kBottomLeft, *before, kMiddleRight, 0, -h / 8, Match::kY);
    }
    if (valueAndFit) ValueAndFit(m_layout.Wider(upper, lower), -2.5 * h / 4);
  }

  /// The value and its fit class in parentheses, after `after`, lowered by `drop`.
  void ValueAndFit(size_t after, double drop) {
    const size_t open = Add(u"(");
    m_layout.Tie(after, kBaseRight, open, kBaseLeft, h / 2, drop);
    const size_t value = Add(Format(m_nominal));
    const std::u16string& first = m_box.Get1stTolSymbol();
    const size_t fit = Add(first.empty() ? u"H7" : first);
    const size_t close = Add(u")");
    m_layout.Tie(open, kBaseRight, value, kBaseLeft);
    m_layout.Tie(value, kBaseRight, fit, kBaseLeft, h / 2, 0);
    m_layout.Tie(fit, kBaseRight, close, kBaseLeft);
  }

  void SymmetricGroup() {
    const size_t sign = Add(std::u16string(1, kPlusMinus));
    const size_t tolerance = Add(Format(std::abs(m_box.GetMaxTol())));
    if (m_open) {
      m_layout.Tie(*m_open, kBaseRight, sign, kBaseLeft);
    } else {
      switch (Alignment()) {
        case Deviation::kBaseLine:
          m_layout.Tie(*m_value, kBaseRight, sign, kBaseLeft, h / 4, 0);
          break;
        case Deviation::kBelow:
          m_layout.Tie(*m_value, kBaseLeft, sign, kTopLeft);
          break;
        case Deviation::kUpperOnly:
          m_layout.Tie(*m_value, kTopRight, sign, kBottomLeft, h / 4, h / 4);
          break;
        case Deviation::kTop:
          m_layout.Tie(*m_value, kTopRight, sign, kTopLeft, h / 4, 0);
          break;
        default:
          m_layout.Tie(*m_value, kMiddleRight, sign, kMiddleLeft, h / 4, 0);
      }
    }
    m_layout.Tie(sign, kBaseRight, tolerance, kBaseLeft);
    CloseParentheses({tolerance});
  }

  void DeviationGroup() {
    const double maxTol = m_box.GetMaxTol(), minTol = m_box.GetMinTol();
    const std::u16string upperSign = maxTol >= 0 ? u"+" : u"-";
    const std::u16string lowerSign = minTol > 0 ? u"+" : u"-";
    const Deviation alignment = Alignment();
    // Raised or lowered after the value, one tolerance stands alone.
    if (alignment == Deviation::kUpperOnly || alignment == Deviation::kLowerOnly) {
      const bool upper = alignment == Deviation::kUpperOnly;
      const size_t sign = Add(upper ? upperSign : lowerSign);
      const size_t tolerance = Add(Format(std::abs(upper ? maxTol : minTol)));
      const size_t after = m_open ? *m_open : *m_value;
      if (upper) {
        m_layout.Tie(after, kTopRight, sign, kBottomLeft, h / 2, D);
      } else {
        m_layout.Tie(after, kBottomRight, sign, kTopLeft, h / 2, -D);
      }
      m_layout.Tie(sign, kBaseRight, tolerance, kBaseLeft, D, 0);
      CloseParentheses({tolerance});
      return;
    }
    const size_t lowerSignPiece = Add(lowerSign);
    const size_t upperSignPiece = Add(upperSign);
    const auto [lowerText, upperText] = FormatPair(m_box, std::abs(minTol), std::abs(maxTol));
    const size_t lower = Add(lowerText);
    const size_t upper = Add(upperText);
    const bool top = alignment == Deviation::kTop;
    // The sign column hangs on the value, or inside the parentheses: by the upper sign when the upper tolerance is
    // level with the value's top, else by the lower.
    const size_t lead = top ? upperSignPiece : lowerSignPiece;
    const std::u16string& leadSign = top ? upperSign : lowerSign;
    if (m_open) {
      const double k = top ? 6.5 * D : alignment == Deviation::kBaseLine ? 0.5 * D : D;
      m_layout.Tie(*m_open, kBottomRight, lead, kBaseLeft, 0, k);
    } else if (alignment == Deviation::kBelow) {
      m_layout.Tie(*m_value, kBottomLeft, lead, kTopLeft, 0, -h - h / 2 - D);
    } else if (alignment == Deviation::kMiddle) {
      const double g = leadSign == u"+" ? -0.5 * D : -0.75 * D;
      m_layout.Tie(*m_value, kMiddleRight, lead, kMiddleLeft, h / 2, g - h / 2);
    } else {
      m_layout.Tie(*m_value, kMiddleRight, lead, kMiddleLeft, h / 2, 0);
    }
    // The signs stand centred one over the other.
    if (top) {
      m_layout.Tie(upperSignPiece, kTopCenter, lowerSignPiece, kMiddleCenter, 0, 0, Match::kX);
    } else {
      m_layout.Tie(lowerSignPiece, kTopCenter, upperSignPiece, kMiddleCenter, 0, 0, Match::kX);
    }
    if (m_open) m_layout.KeepRightOf(m_layout.Point(*m_open, kBaseRight).first, {upperSignPiece, lowerSignPiece});
    if (top) {
      m_layout.Tie(upperSignPiece, kTopRight, upper, kTopLeft, D, 0, Match::kX);
      if (m_open) {
        m_layout.Tie(upperSignPiece, kMiddleCenter, upper, kMiddleCenter, 0, 0, Match::kY);
      } else {
        m_layout.Tie(*m_value, kTopRight, upper, kTopLeft, 0, 0, Match::kY);
      }
      m_layout.Tie(upper, kBaseLeft, lower, kTopLeft, 0, -1.5 * D);
      m_layout.Tie(lower, kMiddleCenter, lowerSignPiece, kMiddleCenter, 0, 0, Match::kY);
    } else {
      if (alignment == Deviation::kMiddle || alignment == Deviation::kBelow) {
        const double e = lowerSign == u"+" ? -0.2 * D : 0;
        m_layout.Tie(lowerSignPiece, kMiddleRight, lower, kMiddleLeft, D, e);
      } else {
        m_layout.Tie(lowerSignPiece, kBaseRight, lower, kBaseLeft, D, 0);
      }
      m_layout.Tie(lower, kTopLeft, upper, kBaseLeft, 0, 1.5 * D);
      m_layout.Tie(upper, kMiddleCenter, upperSignPiece, kMiddleCenter, 0, 0, Match::kY);
    }
    m_layout.AlignDecimalPoints(top ? upper : lower, top ? lower : upper);
    // Neither tolerance reaches back into the sign column.
    const double signs = std::max(m_layout.Point(lowerSignPiece, kBaseRight).first,
                                  m_layout.Point(upperSignPiece, kBaseRight).first);
    m_layout.KeepRightOf(signs + D, {upper, lower});
    CloseParentheses({upper, lower});
  }

  const XLxDimBoxState& m_box;
  TextLayout m_layout;
  const double m_nominal;
  const double h, D;
  bool m_limited = false, m_toleranced = false;
  std::optional<size_t> m_symbol, m_note, m_value, m_fit, m_open;
};

}  // namespace

void FormatAnglePairDms(double a, double b, std::u16string& textA, std::u16string& textB) {
  struct Dms {
    int64_t degrees, minutes, seconds;
  };
  // A little below a degree in radians, so that whole minutes and seconds stay whole.
  constexpr double kDegree = 0.01745329251994;
  const auto split = [](double angle) {
    const double d = angle / kDegree;
    const auto degrees = static_cast<int64_t>(d);
    const double r = (d - degrees) * 60;
    const auto minutes = static_cast<int64_t>(r);
    return Dms{degrees, minutes, static_cast<int64_t>((r - minutes) * 60)};
  };
  const Dms first = split(a), second = split(b);
  const auto write = [&](const Dms& angle) {
    std::u16string text = HBxFormat(u"{}\u00B0", angle.degrees);
    if (first.seconds > 0 || second.seconds > 0 || first.minutes > 0 || second.minutes > 0)
      text += HBxFormat(u"{}'", angle.minutes);
    if (first.seconds > 0 || second.seconds > 0) text += HBxFormat(u"{}\"", angle.seconds);
    return text;
  };
  textA = write(first);
  textB = write(second);
}

bool NeedsDimBoxTextCollection(const XLxDimBoxState& box) {
  switch (box.GetToleranceStyle()) {
    case Tolerance::kNone:
      return box.GetUsage() == Usage::kFramed;
    case Tolerance::kMax:
    case Tolerance::kMin:
      return false;
    case Tolerance::kLimits:
      return box.GetLimitAlignment() != XLxDimBoxState::ELimitAlignment::kInLine;
    case Tolerance::kFits:
      // Classes that do not apply are written in one line.
      return box.GetTolSymbolAlignment() != XLxDimBoxState::ETolSymbolAlignment::kInLine &&
             !box.Get1stTolSymbol().empty() && !box.Get2ndTolSymbol().empty();
    default:
      return true;
  }
}

std::vector<DimBoxTextRun> LayOutDimBoxText(const XLxDimBoxState& box) {
  if (ShowsValue(box) && NeedsDimBoxTextCollection(box)) return CollectionBuilder(box).Build();
  TextLayout layout;
  const size_t text = layout.Add(BuildDimBoxText(box));
  layout[text].x = -layout.Width(text) / 2;
  layout[text].y = -layout.Height() / 2;
  return {layout[text]};
}

std::u16string BuildDimBoxText(const XLxDimBoxState& box) {
  std::u16string text;
  if (const auto toleranced = ToleranceText(box)) {
    text = *toleranced;
  } else {
    text = box.GetPrefixText() + ParameterText(box) + box.GetSuffixText();
    if (!box.IsDrivingDimension()) text = u"(" + text + u")";
  }
  // The symbol leads, outside the parentheses of a driven value and inside those of a reference one.
  text = SymbolText(box) + text;
  if (box.GetUsage() == Usage::kParentheses) text = u"(" + text + u")";
  return EquationNote(box) + text;
}

}  // namespace KQxDimensionGraphics
