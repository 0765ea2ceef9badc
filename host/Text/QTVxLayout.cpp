/*
 * Places measured fragments on lines and finds where text must be wrapped. StringFrag::Measure()
 * gives a fragment its size, with QTVxStackLayout arranging the halves of a stack; the QTVxLayout
 * constructor then splits the fragments at line breaks, stacks the lines downwards and justifies
 * them. Wrap() works on the source text instead: it parses it, feeds the widths to a LineBreaker
 * and inserts soft breaks at the offsets collected. Tabs depend on the position in the line, so
 * both paths work out their widths through TabWidth().
 */
#include "host/Text/QTVxLayout.h"

#include <algorithm>
#include <cmath>

#include "host/Text/HWxTextStyle.h"
#include "host/Text/QTVxBaseUtil.h"

using namespace QTVx;

namespace {

/// In heights of the letters.
constexpr double kDefaultTabSpacing = 4;
constexpr double kStackGap = 0.4;
constexpr double kDiagonalRise = 0.6;

// Absorbs rounding, so that text exactly as wide as the limit still fits and a position on a tab
// stop counts as being there.
constexpr double kLengthTolerance = 1e-9;

/// Finds the places where a text must be broken, as its fragments come by.
class LineBreaker {
 public:
  explicit LineBreaker(double width) : m_width(width) {}

  // Breaks at the last opportunity, not at the piece that overflows, so a word made of several
  // fragments moves as a whole. At a limit of 10, a word of 6, a blank of 1 and a word of 5 reach
  // 12; the break falls behind the blank and the new line starts at 12 - 7 = 5. Without an
  // opportunity the word hangs over the edge.
  void Add(double width) {
    m_x += width;
    if (m_x <= m_width + kLengthTolerance || !m_opportunity) return;
    m_breaks.push_back(*m_opportunity);
    m_x -= m_opportunityX;
    m_opportunity.reset();
  }

  /// Blanks may hang over the edge; the line can be broken behind them, at `end` of the source.
  void AddBlank(double width, size_t end) {
    // The limit is not checked here. Of several blanks in a row the last one sets the opportunity,
    // so the next line starts with a word.
    m_x += width;
    m_opportunity = end;
    m_opportunityX = m_x;
  }

  void StartLine() {
    m_x = 0;
    m_opportunity.reset();
  }

  double Position() const { return m_x; }
  const std::vector<size_t>& Breaks() const { return m_breaks; }

 private:
  const double m_width;
  double m_x = 0;
  std::optional<size_t> m_opportunity;
  double m_opportunityX = 0;
  std::vector<size_t> m_breaks;
};

// Takes `state` by value because its text is replaced for each piece. The offsets count in the
// source, tokens included, since that is where the breaks will be inserted.
void AddWords(LineBreaker& breaker, std::u16string_view source, TextEditorInputState state,
              const QTVxLayout::Measurer& measure) {
  for (size_t at = state.begin; at < state.end;) {
    const bool isBlank = source[at] == u' ';
    // Each blank is a piece of its own and a word runs up to the next one. The minimum also covers
    // the case where no blank follows.
    const size_t end = std::min(state.end, isBlank ? at + 1 : source.find(u' ', at));
    state.text = QTVxParser::PlainText(source.substr(at, end - at));
    const double width = measure(state, kTextFrag).width;
    isBlank ? breaker.AddBlank(width, end) : breaker.Add(width);
    at = end;
  }
}

}  // namespace

StringFrag StringFrag::Measure(const TextEditorInputState& state, EFragType type, const HWxTextStyle& style) {
  // The width starts at 0 and stays so for tabs and line breaks; AddLine() sets that of a tab once
  // its position is known.
  StringFrag frag{type, state.text, state.attributes, 0, style.GetHeight(), style.GetDescent(), style.GetLinePitch()};
  if (type == kStackFrag) {
    const QTVxStackLayout stack(state.text, state.attributes, style);
    frag.width = stack.width;
    // A stack can only enlarge the extents of its font, so a small one does not make the line
    // lower.
    frag.ascent = std::max(frag.ascent, stack.Top());
    frag.descent = std::max(frag.descent, -stack.Bottom());
  } else if (type != kTabFrag && type != kLineBreakFrag) {
    frag.width = style.GetTextWidth(state.text);
  }
  return frag;
}

QTVxStackLayout::QTVxStackLayout(std::u16string_view text, const QTVxCharAttributes& attributes,
                                 const HWxTextStyle& font) {
  const auto data = QTVxStackData::FromText(text);
  const double scale = attributes.stackScale;
  const double upperWidth = font.GetTextWidth(data.upper) * scale;
  const double lowerWidth = font.GetTextWidth(data.lower) * scale;
  style = data.style;
  upper.text = data.upper;
  lower.text = data.lower;
  textHeight = font.GetHeight() * scale;

  width = std::max(upperWidth, lowerWidth);
  if (style == kDiagonalStack) {
    // The lower half starts behind the upper one and the slash, so the width is the sum of all
    // three.
    lower.x = upperWidth + font.GetTextWidth(u"/") * scale;
    width = lower.x + lowerWidth;
  } else if (style == kHorizontalStack) {
    // Centres the narrower half: with widths 3 and 1, the lower half starts at 1.
    upper.x = (width - upperWidth) / 2;
    lower.x = (width - lowerWidth) / 2;
  }

  const double rise = textHeight * (style == kDiagonalStack ? kDiagonalRise : 1 + kStackGap);
  // How much higher the stack is than a capital of the font. For height 1 and scale 0.5, a stack
  // that is not diagonal rises 0.5 * 1.4 = 0.7, and the excess is 0.7 + 0.5 - 1 = 0.2.
  const double excess = rise + textHeight - font.GetHeight();
  const auto alignment = attributes.stackAlignment;
  // Top alignment lowers the stack by the whole excess, so its top is level with the capitals;
  // middle alignment splits the excess above and below.
  lower.baseline = alignment == kAlignTop ? -excess : alignment == kAlignMiddle ? -excess / 2 : 0;
  upper.baseline = lower.baseline + rise;
}

QTVxLayout::QTVxLayout(std::span<const StringFrag> frags, const StringFrag& blank, const Options& options) {
  auto begin = frags.begin();
  for (auto frag = begin; frag != frags.end(); ++frag) {
    if (frag->type != kLineBreakFrag) continue;
    // The break is not part of the line, but lends its height to a line that has nothing else.
    AddLine({begin, frag}, *frag, options);
    begin = frag + 1;
  }
  // The last line is added even when empty, so text ending in a break gets one more line, as high
  // as that break. `blank` counts only when there are no fragments.
  AddLine({begin, frags.end()}, frags.empty() ? blank : frags.back(), options);
  // Needs the greatest width, which is known only after all lines are added. A justification of
  // 0.5 moves a line of width 6 in a layout of width 10 by 2.
  for (Line& line : m_lines) line.x = (m_width - line.width) * options.justification;
}

void QTVxLayout::AddLine(std::span<const StringFrag> frags, const StringFrag& blank, const Options& options) {
  Line line{.frags = {frags.begin(), frags.end()}};
  for (StringFrag& frag : line.frags) {
    // The width of a tab depends on what stands before it, so fragments must be placed from left
    // to right.
    if (frag.type == kTabFrag) frag.width = TabWidth(line.width, options.tabSpacing, frag.ascent);
    frag.x = line.width;
    line.width += frag.width;
  }
  double pitch = 0;
  for (const StringFrag& frag : frags.empty() ? std::span(&blank, 1) : frags) {
    line.ascent = std::max(line.ascent, frag.ascent);
    line.descent = std::max(line.descent, frag.descent);
    pitch = std::max(pitch, frag.pitch);
  }
  if (!m_lines.empty()) {
    // Stacks and symbols can be higher than their font allows for.
    pitch = std::max(pitch, m_lines.back().descent + line.ascent);
    // Baselines run downwards from the first line, hence the subtraction. The factor scales the
    // pitch, but the distance never falls below the minimum.
    line.baseline = LastBaseline() - std::max(pitch * options.spacingFactor, options.minimumSpacing);
  }
  m_width = std::max(m_width, line.width);
  m_lines.push_back(std::move(line));
}

double QTVxLayout::TabWidth(double position, double tabSpacing, double textHeight) {
  const double spacing = tabSpacing > 0 ? tabSpacing : kDefaultTabSpacing * textHeight;
  // With no usable spacing a tab takes no room, which also avoids dividing by zero below.
  if (spacing <= 0) return 0;
  // Goes to the next stop, even from a position on one: with a spacing of 4, position 5 gives 2 *
  // 4 - 5 = 3, and position 8 gives 4.
  return (std::floor(position / spacing + kLengthTolerance) + 1) * spacing - position;
}

std::u16string QTVxLayout::Wrap(std::u16string_view text, double width, QTVxCharAttributes attributes,
                                double tabSpacing, const Measurer& measure) {
  std::u16string source(text);
  // Soft breaks from an earlier wrapping are dropped first, so text can be wrapped again at
  // another width. All offsets below refer to this cleaned copy.
  std::erase(source, kSoftBreak);
  LineBreaker breaker(width);
  QTVxParser::Parse(source, attributes, [&](const TextEditorInputState& state, EFragType type) {
    if (type == kLineBreakFrag) {
      breaker.StartLine();
    } else if (type == kTextFrag) {
      AddWords(breaker, source, state, measure);
    } else if (type == kTabFrag) {
      // A tab counts as a blank, so the line can be broken behind it.
      breaker.AddBlank(TabWidth(breaker.Position(), tabSpacing, measure(state, type).ascent), state.end);
    } else {
      // Anything else, such as a stack, is one piece that cannot be broken.
      breaker.Add(measure(state, type).width);
    }
    return true;
  });

  std::u16string wrapped;
  size_t copied = 0;
  for (const size_t at : breaker.Breaks()) {
    // The blank before a break stays in the text, so removing the soft breaks restores the source.
    wrapped.append(source, copied, at - copied) += kSoftBreak;
    copied = at;
  }
  return wrapped.append(source, copied);
}
