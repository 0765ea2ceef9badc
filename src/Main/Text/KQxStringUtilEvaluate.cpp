/*
 * Turns the original value of a formatted string, where tokens stand for computed parts, into its
 * paragraph value. EvaluateParaString and SubstituteCachedFieldValues have QTVxBaseUtil find the
 * tokens, while RebuildParaString, which makes the editing form, uses the lenient scanner here.
 * Either way a callback turns a token's kind and index into a Replacement taken from the string's
 * parameter lists. SetParagraph ends a pass by storing the text and marking it valid, and
 * GetNoParameterEscapeString relies on that mark to decide whether to rebuild.
 */
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Text/WNxEmbeddedParameter.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Text/QTVxBaseUtil.h"
#include "src/Main/Text/KQxStringUtil.h"
#include "src/Main/Text/KQxTextParameter.h"

using Token = QTVxBaseUtil::TokenData;
/// What takes the place of a token; none leaves it in the text.
using Replacement = std::optional<std::u16string>;

namespace {

// A negative index becomes a huge size_t, so one comparison turns away both ends: -1 is in no
// list.
bool IsIn(int32_t index, const auto& list) { return static_cast<size_t>(index) < list.size(); }

// An equal text is not stored again, but the mark is set in either case, since an unchanged
// paragraph may have been invalid.
void SetParagraph(WNxString& string, std::u16string text) {
  if (text != string.GetParaValue()) string.SetParaValue(std::move(text));
  string.SetParaStringValid(true);
}

/// The values of the model parameters of a string, during one pass over its text.
class ModelValues {
 public:
  ModelValues(const WNxString& string, const ZPxSceneDoc& doc, const WNxUnitComplex& unit)
      : m_parameters(string.GetParameters()),
        m_system(doc.GetUnitMgr() ? doc.GetUnitMgr()->CurrentUnitSystem() : WNxUnitSystem()),
        m_unit(unit),
        m_previousText(string.GetParaValue()) {}

  // An index outside the list leaves its token in the text and does not count as a loss. A usable
  // parameter that yields no text makes the pass fall back on the previous paragraph, if that is
  // not empty. If it was "12 mm", Outcome returns "12 mm" whole, and whatever else this pass
  // filled in is dropped with the new text.
  Replacement TextOf(int32_t index) {
    if (!IsIn(index, m_parameters)) return std::nullopt;
    const auto& parameter = m_parameters[index];
    if (parameter && (parameter->GetParameter() || parameter->IsCacheNeeded())) {
      parameter->UpdateCachedValue();
      if (const auto text = parameter->GetValueText(m_system, m_unit)) return text;
      m_keepsPreviousText = !m_previousText.empty();
    }
    m_complete = m_complete && m_keepsPreviousText;
    return WNxEmbeddedParameter::GenerateErrorToken();
  }

  bool IsComplete() const { return m_complete; }
  /// When a number has no unit to be shown in, what the string showed before is better than an error.
  std::u16string Outcome(std::u16string text) const { return m_keepsPreviousText ? m_previousText : std::move(text); }

 private:
  const ZObRefVect<WNxEmbeddedParameter> m_parameters;
  const WNxUnitSystem m_system;
  // Only a reference, so the unit must outlive this object; both callers keep it within one call.
  const WNxUnitComplex& m_unit;
  const std::u16string m_previousText;
  bool m_keepsPreviousText = false;
  bool m_complete = true;
};

// An entry that is no text parameter gives an empty text, so its token vanishes, whereas an index
// outside the list keeps the token. Once there are other strings the cached value is out of play:
// a field whose unique identifier none of them has becomes empty.
Replacement FieldValue(const ZObRefVect<WNxState>& fields, int32_t index, KQxStringUtil::OtherStrings others) {
  if (!IsIn(index, fields)) return std::nullopt;
  const auto field = ZObRef<KQxTextParameter>::DynamicCast(fields[index]);
  if (!field) return u"";
  if (others.empty()) return field->GetCachedValString();
  const auto supplier =
      std::ranges::find_if(others, [&](const auto& other) { return other && other->GetId() == field->GetUniqueID(); });
  return supplier == others.end() ? u"" : (*supplier)->GetParsableValue();
}

Replacement FieldName(const ZObRefVect<WNxState>& fields, int32_t index, KQxStringUtil::Placeholders placeholders) {
  if (!IsIn(index, fields)) return std::nullopt;
  const auto field = ZObRef<KQxTextParameter>::DynamicCast(fields[index]);
  if (!field) return u"";
  if (placeholders == KQxStringUtil::Placeholders::kLocalized) return field->GetLocalizedPlaceholderStr(true);
  const std::u16string& name = field->GetPrimString();
  // A prompted field named Author shows as Author, a field of another category as <Author>.
  return field->GetCategory() == KQxTextParamEnums::kPrompted ? name : HBxFormat(u"<{}>", name);
}

/// The editing form is lenient: blanks and a sign may come before the digits, and anything after them. But only a
/// single character can mean 0.
std::optional<int32_t> LenientIndex(std::u16string_view text) {
  // For nothing but blanks the search gives npos, which min turns into the length, because substr
  // throws beyond it.
  std::u16string_view number = text.substr(std::min(text.find_first_not_of(u" \t"), text.size()));
  const size_t signLength = number.starts_with(u'+') || number.starts_with(u'-') ? 1 : 0;
  const auto index = HBxString::ToInt64(number.substr(0, number.find_first_not_of(u"0123456789", signLength)));
  // " 12 mm" gives 12, and "-3" gives -3, which IsIn refuses later. "0" is 0, but "00" and "0 "
  // are no index.
  if (!index || !std::in_range<int32_t>(*index) || (*index == 0 && text.size() != 1)) return std::nullopt;
  return static_cast<int32_t>(*index);
}

// The index text runs from the letter to the next semicolon, however far away, so \X1 abc;d
// becomes the value of parameter 1 followed by d. Without a replacement only one character is
// copied, or two for an escaped backslash, and the scan resumes right there, so that a token
// further on is still found.
std::u16string ReplaceLenientTokens(std::u16string_view text,
                                    const std::function<Replacement(char16_t letter, int32_t index)>& replace) {
  constexpr size_t kHeadLength = 2;
  std::u16string result;
  while (!text.empty()) {
    const bool isEscape = text[0] == QTVx::kEscape && text.size() > 1;
    const size_t end = isEscape ? text.find(u';', kHeadLength) : text.npos;
    const auto index = end == text.npos ? std::nullopt : LenientIndex(text.substr(kHeadLength, end - kHeadLength));
    const Replacement replacement = index ? replace(text[1], *index) : std::nullopt;
    // The second half of an escaped backslash begins no token.
    const size_t length = replacement ? end + 1 : isEscape && text[1] == QTVx::kEscape ? kHeadLength : 1;
    result += replacement ? std::u16string_view(*replacement) : text.substr(0, length);
    text.remove_prefix(length);
  }
  return result;
}

}  // namespace

// The paragraph is written even when the result is false because of a lost parameter; without a
// document or a string nothing changes.
bool KQxStringUtil::EvaluateParaString(ZPxSceneDoc* doc, String string, OtherStrings others,
                                       const WNxUnitComplex& unit) {
  if (!doc) doc = QHxDocUtil::GetActiveServerDocument();
  if (!doc || !string) return false;
  ModelValues model(*string, *doc, unit);
  const auto fields = string->GetTextParameters();
  const auto links = string->GetHyperlinkParameters();
  std::u16string text = QTVxBaseUtil::ReplaceTokens(string->GetOriginalValue(), [&](const Token& token) -> Replacement {
    if (token.kind == QTVx::kModelParameterToken) return model.TextOf(token.index);
    if (token.kind == QTVx::kTextPropertyToken) return FieldValue(fields, token.index, others);
    if (token.kind != QTVx::kHyperlinkToken || !IsIn(token.index, links)) return std::nullopt;
    return links[token.index] ? links[token.index]->GetVisibleName() : u"";
  });
  SetParagraph(*string, model.Outcome(std::move(text)));
  return model.IsComplete();
}

void KQxStringUtil::RebuildParaString(String string, ZPxSceneDoc* doc, const WNxUnitComplex& unit,
                                      Placeholders placeholders) {
  // The string's own document comes before the active one here, unlike in EvaluateParaString.
  if (!doc) doc = ZPxSceneDoc::Of(string);
  if (!doc) doc = QHxDocUtil::GetActiveServerDocument();
  if (!doc || !string) return;
  const auto fields = string->GetTextParameters();
  // Hyperlinks alone do not lead to the token scan: such a string takes its parsable value.
  if (fields.empty() && string->GetParameters().empty()) return SetParagraph(*string, string->GetParsableValue());

  ModelValues model(*string, *doc, unit);
  const auto links = string->GetHyperlinkParameters();
  std::u16string text =
      ReplaceLenientTokens(string->GetOriginalValue(), [&](char16_t letter, int32_t index) -> Replacement {
        if (letter == u'X' || letter == u'x') return model.TextOf(index);
        if (letter == u'Y' || letter == u'y') return FieldName(fields, index, placeholders);
        if (letter != QTVx::kHyperlinkToken || !IsIn(index, links)) return std::nullopt;
        return links[index] ? HBxFormat(u"<{}>", links[index]->GetVisibleName()) : u"";
      });
  SetParagraph(*string, model.Outcome(std::move(text)));
  if (const auto node = SceneOf<GJxSceneNode>(string->GetSketch()))
    node->Invalidate(false, GJxSceneNode::kGeometryChanged);
}

// Tokens of other kinds stay in the text, yet the paragraph counts as valid afterwards, so
// GetNoParameterEscapeString returns it without rebuilding.
void KQxStringUtil::SubstituteCachedFieldValues(String string, OtherStrings others) {
  if (!string) return;
  const auto fields = string->GetTextParameters();
  SetParagraph(*string, QTVxBaseUtil::ReplaceTokens(string->GetOriginalValue(), [&](const Token& token) {
    return token.kind == QTVx::kTextPropertyToken ? FieldValue(fields, token.index, others) : std::nullopt;
  }));
}

std::u16string KQxStringUtil::GetNoParameterEscapeString(String string, ZPxSceneDoc* doc) {
  if (!string) return {};
  // When no document can be found, RebuildParaString changes nothing and the paragraph value is
  // returned as it was.
  if (!string->IsParaStringValid()) RebuildParaString(string, doc);
  return string->GetParaValue();
}
