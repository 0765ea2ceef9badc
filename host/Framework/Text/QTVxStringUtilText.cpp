/*
 * Takes formatted strings apart into lines, fragments and parameter numbers, and converts
 * character formats to and from flags. Text comes either from the stored value or, as shown, from
 * a parser that `QTVxStringLayout::MakeParser` builds. The fragment functions build on each other:
 * `GetWordFrags` prepares text for `GetLineFrags`, which lays out what `GetStringTypeFrags`
 * parsed. `ReplaceParaID` changes the string it is given, and `SetDefaultCharFormat` may replace
 * the default parser context, which is shared state.
 */
#include "host/Framework/Text/QTVxStringLayout.h"
#include "host/Framework/Text/QTVxStringUtil.h"
#include "host/Kernel/Text/OZxStringUtil.h"
#include "host/Text/QTVxBaseUtil.h"

namespace {

std::vector<std::u16string> LinesOf(const ZObRef<WNxString>& string, ZPxSceneDoc* doc, QTVxStringUtil::Source source,
                                    QTVxParser::Breaks breaks) {
  if (!string) return {};
  const bool shown = source == QTVxStringUtil::Source::kShown;
  return QTVxParser::SplitLines(
      shown ? QTVxStringLayout::MakeParser(string, doc)->GetShownText() : string->GetOriginalValue(), breaks);
}

// The result is not null: when the interface is missing or creates nothing, a plain
// `QTVxParserContext` takes its place.
std::unique_ptr<QTVxParserContext> MakeContext(ZPxSceneDoc* doc, QTVxParserContext::EParserType type) {
  if (type == QTVxParserContext::kLineParser) return std::make_unique<QTVxLineParserContext>(doc);
  const auto* const strings = GetStaticInterface<OZxStringUtil>();
  auto context = strings ? strings->CreateParserContext(doc, type) : nullptr;
  return context ? std::move(context) : std::make_unique<QTVxParserContext>(doc);
}

}  // namespace

int32_t QTVxStringUtil::GetLineCount(String string, Source source, QTVxParser::Breaks breaks) {
  return static_cast<int32_t>(LinesOf(string, nullptr, source, breaks).size());
}

std::optional<std::u16string> QTVxStringUtil::GetLine(String string, int32_t index, ZPxSceneDoc* doc, Source source,
                                                      QTVxParser::Breaks breaks) {
  const auto lines = LinesOf(string, doc, source, breaks);
  // A negative index needs no test of its own: -1 becomes the largest `size_t`, which lies past
  // the last line, so the result is empty.
  return static_cast<size_t>(index) < lines.size() ? std::optional(lines[index]) : std::nullopt;
}

std::u16string QTVxStringUtil::GetNoEscapeString(String string, ZPxSceneDoc* doc) {
  return GetNoEscapeString(QTVxStringLayout::MakeParser(string, doc)->GetShownText());
}

// Parses `text`, not the string's own value; the string only supplies the parser and the
// attributes that the text starts with. The unit is set first so that it is in force during
// parsing.
std::vector<StringFrag> QTVxStringUtil::GetStringTypeFrags(String string, std::u16string_view text, ZPxSceneDoc* doc,
                                                           const WNxUnitComplex& unit) {
  const auto parser = QTVxStringLayout::MakeParser(string, doc);
  parser->SetUnitComplex(unit);
  parser->ParseSubString(text, parser->GetCurrentCharAttributes());
  return parser->GetFragments();
}

std::vector<StringFrag> QTVxStringUtil::GetLineFrags(String string, std::u16string_view line, ZPxSceneDoc* doc) {
  const double tabSpacing = QTVxStringLayout::MakeParser(string, doc)->GetTabSpacing();
  return QTVxLayout(GetStringTypeFrags(string, line, doc), {}, {.tabSpacing = tabSpacing}).Lines().front().frags;
}

// For "ab cd" the text passed on is "ab {}cd", so the run ends after the blank, which stays with
// the word before it.
std::vector<StringFrag> QTVxStringUtil::GetWordFrags(String string, std::u16string_view line, ZPxSceneDoc* doc) {
  // An empty group ends a run of text, and shows nothing.
  return GetLineFrags(string, HBxString::ReplaceAll(line, u" ", u" {}"), doc);
}

std::vector<int32_t> QTVxStringUtil::ExtractParameters(String string, char16_t kind) {
  return string ? QTVxBaseUtil::FindIndices(string->GetOriginalValue(), kind) : std::vector<int32_t>();
}

void QTVxStringUtil::ReplaceParaID(String string, int32_t oldIndex, int32_t newIndex, char16_t kind) {
  if (!string) return;
  // With an old index of 3 and a new one of 5, this turns 3 into 5 and leaves 4 as it is.
  const auto replace = [&](int32_t index) { return index == oldIndex ? newIndex : index; };
  string->SetFormattedValue(QTVxBaseUtil::Renumber(string->GetOriginalValue(), kind, replace));
}

void QTVxStringUtil::SetDefaultCharFormat(String string, ZPxSceneDoc* doc, QTVxParserContext::EParserType type) {
  doc = QTVxStringLayout::DocumentFor(string, doc);
  const QTVxParserContext* const current = QTVxParserContext::DefaultContext();
  // The context is reused only if both its type and its document match. The document was resolved
  // above, so that a null argument is not compared as such.
  if (!current || current->ParserType() != type || current->GetDocument() != doc) {
    QTVxParserContext::SetDefaultContext(MakeContext(doc, type));
  }
  // Fetched anew, because `current` may point to the context that was just replaced.
  QTVxParserContext::DefaultContext()->InitializeFromWNxString(string);
}

QTVxStringUtil::CharFormat QTVxStringUtil::GetCharFormat(uint8_t flags) {
  using Flag = QTVxCharAttributes::Flag;
  const auto has = [flags](Flag flag) { return (flags & flag) != 0; };
  return {has(Flag::kBold), has(Flag::kItalic), has(Flag::kUnderline), has(Flag::kStrikeThrough)};
}

uint8_t QTVxStringUtil::SetCharFormat(const CharFormat& format) {
  using Flag = QTVxCharAttributes::Flag;
  // Each bool multiplies its flag to either 0 or the flag itself, so bold with underline gives
  // `kBold | kUnderline`. `GetCharFormat` reverses this.
  return format.bold * Flag::kBold | format.italic * Flag::kItalic | format.underline * Flag::kUnderline |
         format.strikeThrough * Flag::kStrikeThrough;
}
