#include "host/Text/QTVxParser.h"

#include <algorithm>

#include "host/Text/HWxTextStyle.h"
#include "host/Text/QTVxBaseUtil.h"
#include "host/Utility/HBxString.h"

using namespace QTVx;

namespace {

/// In the order of `EStackStyle`.
constexpr std::u16string_view kStackSeparators = u"/#^";

/// One pass over a text.
class Scanner {
 public:
  Scanner(std::u16string_view text, const QTVxCharAttributes& attributes, const QTVxParser::Handler& handler)
      : m_text(text), m_handler(handler) {
    m_state.attributes = attributes;
  }

  bool Run() {
    while (m_going && m_at < m_text.size()) {
      const auto token = QTVxBaseUtil::TokenAt(m_text.substr(m_at));
      token ? TakeToken(*token) : TakeCharacter(m_text[m_at]);
      m_at += token ? token->length : 1;
    }
    EndRun();
    return m_going;
  }

  const QTVxCharAttributes& Attributes() const { return m_state.attributes; }

 private:
  void TakeCharacter(char16_t c) {
    switch (c) {
      case u'\r':
        return EndRun();
      case u'\n':
      case kSoftBreak:
        return Emit(kLineBreakFrag, {&c, 1}, 1);
      case u'\t':
        EndRun();
        ++m_state.tabIndex;
        return Emit(kTabFrag, {&c, 1}, 1);
      case u'{':
        EndRun();
        return m_groups.push_back(m_state.attributes);
      case u'}':
        EndRun();
        if (m_groups.empty()) return;
        m_state.attributes = m_groups.back();
        return m_groups.pop_back();
      default:
        return ExtendRun(c);
    }
  }

  void TakeToken(const QTVxBaseUtil::TokenData& token) {
    if (token.IsEscapedCharacter()) return ExtendRun(token.kind);
    EndRun();
    QTVxCharAttributes& attributes = m_state.attributes;
    switch (token.kind) {
      case kFontToken:
        attributes.styleIndex = token.index;
        return;
      case kStackAlignmentToken:
        attributes.stackAlignment = static_cast<EFractionStackAlignment>(std::min<int32_t>(token.index, kAlignBottom));
        return;
      case kStackScaleToken:
        attributes.stackScale = HBxString::ToDouble(token.argument).value_or(attributes.stackScale);
        return;
      case kStackToken:
        ++m_state.stackIndex;
        return Emit(kStackFrag, token.argument, token.length);
      case kSymbolToken:
        return Emit(kSymbolFrag, {}, token.length);
      case kModelParameterToken:
        return EmitField(kModelParameterFrag, token);
      case kTextPropertyToken:
        return EmitField(kTextParameterFrag, token);
      case kHyperlinkToken:
        return EmitField(kHyperlinkFrag, token);
    }
  }

  void ExtendRun(char16_t c) {
    if (m_run.empty()) m_runBegin = m_at;
    m_run += c;
  }

  void EndRun() {
    if (m_run.empty()) return;
    Deliver(kTextFrag, m_run, m_runBegin, m_at);
    m_run.clear();
  }

  void EmitField(EFragType type, const QTVxBaseUtil::TokenData& token) {
    m_state.parameterIndex = token.index;
    Emit(type, {}, token.length);
  }

  void Emit(EFragType type, std::u16string_view text, size_t length) {
    EndRun();
    Deliver(type, text, m_at, m_at + length);
  }

  void Deliver(EFragType type, std::u16string_view text, size_t begin, size_t end) {
    m_state.text = text;
    m_state.begin = begin;
    m_state.end = end;
    m_going = m_going && m_handler(m_state, type);
  }

  const std::u16string_view m_text;
  const QTVxParser::Handler& m_handler;
  TextEditorInputState m_state;
  std::vector<QTVxCharAttributes> m_groups;
  std::u16string m_run;
  size_t m_runBegin = 0;
  size_t m_at = 0;
  bool m_going = true;
};

}  // namespace

uint8_t QTVxCharAttributes::FlagsOf(const HWxTextStyleTemplate& style) {
  return (style.IsBold() ? kBold : 0) | (style.IsItalic() ? kItalic : 0) | (style.IsUnderline() ? kUnderline : 0) |
         (style.IsStrikeThrough() ? kStrikeThrough : 0);
}

QTVxStackData QTVxStackData::FromText(std::u16string_view text) {
  const size_t separator = text.find_first_of(kStackSeparators);
  if (separator == text.npos) return {std::u16string(text), {}};
  return {std::u16string(text.substr(0, separator)), std::u16string(text.substr(separator + 1)),
          static_cast<EStackStyle>(kStackSeparators.find(text[separator]))};
}

bool QTVxParser::Parse(std::u16string_view text, QTVxCharAttributes& attributes, const Handler& handler) {
  Scanner scanner(text, attributes, handler);
  const bool complete = scanner.Run();
  attributes = scanner.Attributes();
  return complete;
}

std::u16string QTVxParser::PlainText(std::u16string_view text) {
  std::u16string plain;
  QTVxCharAttributes attributes;
  Parse(text, attributes, [&](const TextEditorInputState& state, EFragType type) {
    if (type == kStackFrag) {
      const auto stack = QTVxStackData::FromText(state.text);
      plain += stack.lower.empty() ? stack.upper : stack.upper + u'/' + stack.lower;
    } else if (state.text != std::u16string_view(&kSoftBreak, 1)) {
      plain += state.text;
    }
    return true;
  });
  return plain;
}

std::vector<std::u16string> QTVxParser::SplitLines(std::u16string_view text, Breaks breaks) {
  std::vector<std::u16string> lines(1);
  size_t begin = 0;
  QTVxCharAttributes attributes;
  Parse(text, attributes, [&](const TextEditorInputState& state, EFragType type) {
    if (type != kLineBreakFrag || (breaks == Breaks::kParagraphs && state.text[0] == kSoftBreak)) return true;
    lines.back() += text.substr(begin, state.begin - begin);
    if (lines.back().ends_with(u'\r')) lines.back().pop_back();
    const int32_t font = state.attributes.styleIndex;
    lines.push_back(font < 0 ? std::u16string() : QTVxBaseUtil::MakeToken(kFontToken, font));
    begin = state.end;
    return true;
  });
  lines.back() += text.substr(begin);
  return lines;
}

std::optional<std::u16string> QTVxParser::BuildStackedDimensionToken(std::u16string_view fraction, EStackStyle style,
                                                                     double scale, EFractionStackAlignment alignment) {
  const auto halves = HBxString::Split(fraction, u"/");
  if (halves.size() != 2 || halves[0].empty() || halves[1].empty()) return std::nullopt;
  if (fraction.find_first_of(u"\\;#^\n") != fraction.npos) return std::nullopt;
  if (style < kHorizontalStack || style > kToleranceStack) return std::nullopt;
  return HBxFormat(u"{{\\A{};\\H{:g};\\S{}{}{};}}", int32_t{alignment}, scale, halves[0],
                   kStackSeparators.substr(style, 1), halves[1]);
}
