/*
 * Turns formatted text into fragments, supplying the fonts of a document and the current values of
 * the fields in a string. A string is set first, which also resets the attributes; parsing then
 * passes each fragment to the virtual `ProcessFragment`, which the line context uses to measure
 * and collect it. Field values come by one route, `GetFieldValue`, both when the shown text is put
 * together and when a fragment is measured. One context is shared as the default and may outlive
 * its document.
 */
#include "host/Framework/Text/QTVxParserContext.h"

#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Text/KQxFontUtil.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Text/OZxStringUtil.h"
#include "host/Kernel/Text/WNxEmbeddedParameter.h"
#include "host/Kernel/Text/WNxString.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Text/QTVxBaseUtil.h"

using namespace QTVx;

namespace {

std::unique_ptr<QTVxParserContext> defaultContext;

template <class T>
ZObRef<T> EntryAt(const ZObRefVect<T>& list, int32_t index) {
  // The cast covers negative indexes as well: -1 becomes a huge number, fails the comparison and
  // gives null.
  return static_cast<size_t>(index) < list.size() ? list[index] : nullptr;
}

std::u16string Bracketed(const std::u16string& text, uint32_t options) {
  return options & QTVxParserContext::kBracketed ? HBxFormat(u"<{}>", text) : text;
}

// Any other token becomes an untyped fragment, for which `GetFieldValue` has no value.
EFragType FragTypeOf(const QTVxBaseUtil::TokenData& token) {
  return token.kind == kModelParameterToken ? kModelParameterFrag
         : token.kind == kTextPropertyToken ? kTextParameterFrag
         : token.kind == kHyperlinkToken    ? kHyperlinkFrag
                                            : kUntypedFrag;
}

}  // namespace

QTVxParserContext* QTVxParserContext::DefaultContext() { return defaultContext.get(); }

void QTVxParserContext::SetDefaultContext(std::unique_ptr<QTVxParserContext> context) {
  defaultContext = std::move(context);
}

ZPxSceneDoc* QTVxParserContext::GetDocument() const {
  // Only the default context outlives the call that made it.
  if (this != DefaultContext()) return m_doc;
  // Looks for the pointer among the open documents without following it, since the document may be
  // gone by now.
  return std::ranges::count(QHxUtil::GetDocManager().Documents(), m_doc) ? m_doc : nullptr;
}

void QTVxParserContext::InitializeFromWNxString(const ZObRef<WNxString>& string) {
  m_string = string;
  ResetContext();
}

void QTVxParserContext::SetCharAttributesFromHWxStyle(int32_t font) {
  m_attributes = {.styleIndex = font, .flags = QTVxCharAttributes::FlagsOf(GetTextStyle(font))};
}

void QTVxParserContext::ResetContext() {
  // Without a string the number is `kNoFont`; wherever a number finds no style, `GetTextStyle`
  // falls back to the default font.
  SetCharAttributesFromHWxStyle(m_string ? m_string->GetFont() : GJxTextStyleManager::kNoFont);
}

bool QTVxParserContext::ParseSubString(std::u16string_view text, QTVxCharAttributes attributes) {
  m_attributes = attributes;
  return QTVxParser::Parse(text, m_attributes, [this](TextEditorInputState& state, EFragType type) {
    // The font can change within the text, so the flags are taken afresh from the style of each
    // fragment before a derived class sees it.
    state.attributes.flags = QTVxCharAttributes::FlagsOf(GetTextStyle(state.attributes.styleIndex));
    return ProcessFragment(state, type);
  });
}

bool QTVxParserContext::ParseFullString() {
  // This virtual call also drops the fragments of a line context. `ParseSubString` alone does not,
  // so fragments of several calls add up.
  ResetContext();
  return ParseSubString(GetShownText(), m_attributes);
}

std::u16string QTVxParserContext::GetShownText() const {
  if (!m_string) return {};
  if (m_string->IsParaStringValid()) return m_string->GetParaValue();
  return QTVxBaseUtil::ReplaceTokens(m_string->GetOriginalValue(), [this](const QTVxBaseUtil::TokenData& token) {
    const auto value = GetFieldValue(FragTypeOf(token), token.index);
    // The value is escaped because the result is parsed as formatted text again, where special
    // characters in it would count as formatting.
    return value ? std::optional(QTVxBaseUtil::EscapeSpecialChars(*value)) : std::nullopt;
  });
}

const HWxTextStyle& QTVxParserContext::GetTextStyle(int32_t font) const {
  static const HWxTextStyle kDefaultFont;
  const HWxTextStyle* const style = KQxFontUtil::GetStyle(font, GetDocument());
  return style ? *style : kDefaultFont;
}

std::u16string QTVxParserContext::GetModelParamValue(int32_t index, uint32_t options) const {
  const auto embedded = m_string ? EntryAt(m_string->GetParameters(), index) : nullptr;
  if (!embedded) return {};
  // A name is given only if there is a parameter to take it from; otherwise the value is shown
  // even when the name was asked for. With `kShowName | kBracketed`, a parameter named "width"
  // gives "<width>", while a value is never bracketed.
  if ((options & kShowName) && embedded->GetParameter()) return Bracketed(embedded->GetParameter()->GetName(), options);
  const ZPxSceneDoc* const doc = GetDocument();
  const auto units = doc ? doc->GetZObDb()->Root<WNxUnitManager>() : nullptr;
  // Without a document or a unit manager, a default unit system is used. A value that cannot be
  // had shows as the error token, unlike an unknown index, which gives an empty text.
  return embedded->GetValueText(units ? units->CurrentUnitSystem() : WNxUnitSystem(), m_unit)
      .value_or(WNxEmbeddedParameter::GenerateErrorToken());
}

std::u16string QTVxParserContext::GetTextParamValue(int32_t index, uint32_t options) const {
  const auto* const strings = GetStaticInterface<OZxStringUtil>();
  if (!strings || !m_string) return {};
  // The options go along whole, so brackets are left to `GetTextParameterPrimString`.
  if (options & kShowName) return strings->GetTextParameterPrimString(m_string, index, options).value_or(u"");
  const auto field = strings->GetTextParameterData(EntryAt(m_string->GetTextParameters(), index));
  return field ? QTVxParser::PlainText(field->cachedValue) : u"";
}

std::u16string QTVxParserContext::GetHyperlinkParamValue(int32_t index, uint32_t options) const {
  const auto link = m_string ? EntryAt(m_string->GetHyperlinkParameters(), index) : nullptr;
  // The visible name serves as both name and value, so `kShowName` makes no difference here.
  return link ? Bracketed(link->GetVisibleName(), options) : u"";
}

std::optional<std::u16string> QTVxParserContext::GetFieldValue(EFragType type, int32_t index) const {
  if (type == kModelParameterFrag) return GetModelParamValue(index, kShowValue);
  if (type == kTextParameterFrag) return GetTextParamValue(index, kShowValue);
  if (type == kHyperlinkFrag) return GetHyperlinkParamValue(index, kShowValue);
  return std::nullopt;
}

double QTVxParserContext::GetTabSpacing() const {
  // The tab is a multiple of the height of the string's font: a tab of 4 with a height of 0.5
  // gives a spacing of 2.
  return m_string ? m_string->GetTab() * double{GetTextStyle(m_string->GetFont()).GetHeight()} : 0;
}

void QTVxLineParserContext::ResetContext() {
  // Setting a new string comes through here as well, so fragments of the previous one do not
  // linger.
  QTVxParserContext::ResetContext();
  m_fragments.clear();
}

StringFrag QTVxLineParserContext::Measure(TextEditorInputState state, EFragType type) const {
  // Only an untyped fragment keeps its own text. A field whose index names nothing yields an empty
  // value, not none, and so is measured as empty. `state` is a copy, so the caller's text stays as
  // it was.
  state.text = GetFieldValue(type, state.parameterIndex).value_or(state.text);
  return StringFrag::Measure(state, type, GetTextStyle(state.attributes.styleIndex));
}

bool QTVxLineParserContext::ProcessFragment(TextEditorInputState& state, EFragType type) {
  AddFragment(Measure(state, type));
  return true;
}
