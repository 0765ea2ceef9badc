/*
 * Turns each run of text that the parser reports into a fragment with its text, format, font and
 * size, and adds it to the list. Resolve has to run before Measure, because a field is measured by
 * the text shown in its place.
 */
#include "src/Main/Text/KQxRichEditParserContext.h"

#include "host/Text/CRichEditCtrl.h"
#include "host/Text/QTVxBaseUtil.h"

using namespace QTVx;

namespace {

constexpr size_t kMaxFaceNameLength = 31;

/// A thousandth of an inch on paper is a tenth of a point in the dialog.
int32_t PointSizeOf(float height, float zoomFactor) {
  // A height of 0.3175 at zoom 1 gives 125, or 12.5 points. The value is rounded to a tenth first
  // and then goes up only above a half: 125.5 becomes 125, 125.7 becomes 126.
  constexpr double kCentimetresPerInch = 2.54;
  const double thousandths = height / kCentimetresPerInch * (zoomFactor * 1000.0);
  return static_cast<int32_t>(std::floor(std::floor(thousandths * 10 + 0.5) / 10 + 0.4));
}

}  // namespace

bool KQxRichEditParserContext::ProcessFragment(TextEditorInputState& state, EFragType type) {
  // A lone soft break adds no fragment but counts as processed.
  if (state.text == std::u16string_view(&kSoftBreak, 1)) return true;
  RichStringFrag fragment{.text = state.text,
                          .styleIndex = state.attributes.styleIndex,
                          .format = QTVxStringUtil::GetCharFormat(state.attributes.flags),
                          .type = type == kUntypedFrag ? kTextFrag : type,
                          .index = -1,
                          .stackAlignment = state.attributes.stackAlignment};
  Resolve(fragment, state);
  Measure(fragment);
  m_fragments.push_back(std::move(fragment));
  return true;
}

void KQxRichEditParserContext::Resolve(RichStringFrag& fragment, const TextEditorInputState& state) const {
  const auto makeField = [&](std::u16string text, int32_t index) {
    fragment.text = std::move(text);
    fragment.index = index;
    fragment.isField = true;
  };
  const int32_t index = state.parameterIndex;
  switch (fragment.type) {
    case kModelParameterFrag:
      return makeField(GetModelParamValue(index, kShowValue), index);
    case kTextParameterFrag:
      return makeField(GetTextParamValue(index, kShowName | kBracketed), index);
    case kHyperlinkFrag:
      return makeField(GetHyperlinkParamValue(index, kShowName | kBracketed), index);
    case kSymbolFrag:
      // A symbol shows this fixed text and has no index.
      return makeField(u"<<>>", -1);
    case kStackFrag:
      fragment.index = state.stackIndex;
      return;
    case kTabFrag:
      fragment.index = state.tabIndex;
      return;
    default:
      return;
  }
}

void KQxRichEditParserContext::Measure(RichStringFrag& fragment) const {
  // Built once and used whenever no control is set.
  static const CRichEditCtrl kAnyControl;
  const HWxTextStyle& font = GetTextStyle(fragment.styleIndex);
  fragment.faceName = font.GetFontFaceName().substr(0, kMaxFaceNameLength);
  fragment.pointSize = PointSizeOf(font.GetHeight(), m_zoomFactor);
  // Empty text is measured as one letter, so that its fragment still has a height.
  const auto extent = (m_control ? *m_control : kAnyControl)
                          .GetTextExtent(fragment.text.empty() ? u"I" : fragment.text, font, fragment.pointSize);
  fragment.width = extent.width;
  fragment.height = extent.height;
}
