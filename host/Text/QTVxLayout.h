#pragma once

#include <functional>
#include <span>

#include "host/Text/QTVxParser.h"

class HWxTextStyle;

/// A fragment of text with the room it takes, in centimetres.
struct StringFrag {
  QTVx::EFragType type = QTVx::kTextFrag;
  std::u16string text;
  QTVxCharAttributes attributes;
  double width = 0;
  /// Above and below the baseline; both positive.
  double ascent = 0;
  double descent = 0;
  /// The distance between baselines that its font asks for.
  double pitch = 0;
  /// From the start of its line, once laid out.
  double x = 0;

  /// Measures what the parser handed out. A tab has no width until it is laid out.
  static StringFrag Measure(const TextEditorInputState& state, QTVx::EFragType type, const HWxTextStyle& style);

  QTVx::EFragType GetFragType() const { return type; }
};

/// Where the two halves of a stack lie, from the point where it begins on the baseline.
struct QTVxStackLayout {
  struct Half {
    std::u16string text;
    double x = 0;
    double baseline = 0;
  };

  QTVxStackLayout(std::u16string_view text, const QTVxCharAttributes& attributes, const HWxTextStyle& style);

  QTVx::EStackStyle style;
  Half upper;
  Half lower;
  /// The height of the letters of both halves.
  double textHeight;
  double width;

  double Top() const { return upper.baseline + textHeight; }
  double Bottom() const { return lower.baseline; }
};

/// Fragments set into lines. The first line has its baseline at y = 0, the block begins at x = 0, and y points up.
class QTVxLayout {
 public:
  struct Options {
    /// The share of a line's spare width that goes before it: 0 sets it left, 0.5 centres it, 1 sets it right.
    double justification = 0;
    /// Between baselines lies the line's own pitch times the factor, but at least the minimum.
    double spacingFactor = 1;
    double minimumSpacing = 0;
    /// The distance between tab stops; 0 puts them four letter heights apart.
    double tabSpacing = 0;
  };

  struct Line {
    std::vector<StringFrag> frags;
    double x = 0;
    double baseline = 0;
    double width = 0;
    double ascent = 0;
    double descent = 0;
  };

  /// A line without fragments is as high as the break that ends it or, failing that, as `blank`.
  QTVxLayout(std::span<const StringFrag> frags, const StringFrag& blank, const Options& options);

  /// At least one.
  const std::vector<Line>& Lines() const { return m_lines; }
  double Width() const { return m_width; }
  double Top() const { return m_lines.front().ascent; }
  double LastBaseline() const { return m_lines.back().baseline; }
  double Bottom() const { return LastBaseline() - m_lines.back().descent; }

  /// From `position` to the next tab stop.
  static double TabWidth(double position, double tabSpacing, double textHeight);

  using Measurer = std::function<StringFrag(const TextEditorInputState&, QTVx::EFragType)>;
  /// The text with soft breaks between words, so that no line is wider than `width` unless a single word is. Breaks of
  /// an earlier wrapping are removed.
  static std::u16string Wrap(std::u16string_view text, double width, QTVxCharAttributes attributes, double tabSpacing,
                             const Measurer& measure);

 private:
  void AddLine(std::span<const StringFrag> frags, const StringFrag& blank, const Options& options);

  std::vector<Line> m_lines;
  double m_width = 0;
};
