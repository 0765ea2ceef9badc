// Formatted text, as notes, sketch text and title blocks hold it: fonts, stacks, fields, symbols and breaks.
#include "fuzz/Targets/FuzzTarget.h"
#include "host/Text/QTVxParser.h"
#include "host/Utility/HBxString.h"

KQ_FUZZ_TARGET(FormattedText)(std::string_view input) {
  const std::u16string text = ToUtf16(input);
  QTVxCharAttributes attributes;
  QTVxParser::Parse(text, attributes, [&](const TextEditorInputState& state, QTVx::EFragType) {
    // Each fragment comes from a part of the text.
    KQ_FUZZ_CHECK(state.begin <= state.end && state.end <= text.size());
    return true;
  });
  (void)QTVxParser::PlainText(text);
  KQ_FUZZ_CHECK(!QTVxParser::SplitLines(text, QTVxParser::Breaks::kAll).empty());
  KQ_FUZZ_CHECK(!QTVxParser::SplitLines(text, QTVxParser::Breaks::kParagraphs).empty());
  (void)QTVxStackData::FromText(text);
  (void)QTVxParser::BuildStackedDimensionToken(text, QTVx::kDiagonalStack, 0.7, QTVx::kAlignMiddle);
}
