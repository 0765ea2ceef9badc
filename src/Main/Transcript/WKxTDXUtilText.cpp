/*
 * Turns texts into a form made of letters, digits, numbers in braces and font descriptions in
 * brackets, and back again. Because a bracket in the text itself becomes a number, an opening
 * bracket in text escaped with a document starts a description. Writer and reader each carry a
 * FontTokenState through a text and must update it in the same steps, since a description gives
 * just the values that changed. The symbol functions at the end work separately, on unescaped
 * text.
 */
#include "host/Framework/Text/KQxFontUtil.h"
#include "host/Text/QTVxBaseUtil.h"
#include "src/Main/Transcript/WKxTDXUtil.h"

namespace WKxTDXUtil {
namespace {

constexpr std::u16string_view kTextFontMarker = u"{\\Fr}";
constexpr std::u16string_view kSymbolFontMarker = u"{\\Fs}";

/// What the descriptions of a text have said so far. A description leaves out the values that it does not change.
struct FontTokenState {
  std::u16string name;
  float height = -1;
  // With -1 as the start, the first description spells out an ordinary weight such as 400, and the
  // style likewise.
  int32_t weight = -1;
  int32_t style = -1;
  float aspectRatio = -1;
};
constexpr size_t kDescriptionFieldCount = 5;

bool IsLetterOrDigit(char16_t c) {
  return HBxString::IsDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The cast makes the character print as a number: a space becomes {32} and a comma {44}.
std::u16string EncodeCharacter(char16_t c) { return HBxFormat(u"{{{}}}", uint32_t{c}); }

/// Takes a code off the front of a text that begins with a brace. Whatever is not a digit is skipped within it.
std::optional<char16_t> TakeCode(std::u16string_view& text) {
  std::optional<char16_t> code;
  for (size_t i = 1; i < text.size(); ++i) {
    if (HBxString::IsDigit(text[i])) {
      // The number is cut to 16 bits at each digit, so {65601} gives 65, the letter A. A closing
      // brace before the first digit is skipped like other characters, and without a proper end
      // the text is left untouched.
      code = static_cast<char16_t>(code.value_or(0) * 10 + (text[i] - u'0'));
    } else if (text[i] == u'}' && code) {
      text.remove_prefix(i + 1);
      return code;
    }
  }
  return std::nullopt;
}

/// A name stands as it is, but for the characters that would end its field or begin a code.
std::u16string EncodeFaceName(std::u16string_view name) {
  // A face name such as A,B becomes A{44}B, so that splitting at commas still gives the right
  // fields.
  std::u16string encoded;
  for (const char16_t c : name)
    encoded += c == u',' || c == u']' || c == u'{' ? EncodeCharacter(c) : std::u16string(1, c);
  return encoded;
}

std::u16string ChangedNumber(int32_t& state, int32_t value) {
  return std::exchange(state, value) == value ? u"" : HBxFormat(u"{}", value);
}

std::u16string ChangedSize(float& state, float value) {
  // If the sizes count as the same, the state keeps the value last written, because that is the
  // one the reader has. Small differences therefore cannot add up unseen. A state of 0 is written
  // anew each time.
  if (state != 0 && HWxTextStyle::IsSameSize(state, value)) return {};
  state = value;
  return HBxFormat(u"{:.6g}", double{value});
}

std::u16string EncodeFontToken(FontTokenState& state, const HWxTextStyle* font) {
  // A switch to a font without a style leaves no trace in the escaped text.
  if (!font) return {};
  const std::u16string& name = font->GetFontFaceName();
  // A first font may give [Sample,0.2,400,0,1], and the same font at height 0.4 then gives
  // [,0.4,,,]. Each argument changes a different member of the state, so the order in which C++
  // evaluates them does not matter.
  return HBxFormat(u"[{},{},{},{},{}]", std::exchange(state.name, name) == name ? u"" : EncodeFaceName(name),
                   ChangedSize(state.height, font->GetHeight()), ChangedNumber(state.weight, font->GetFontWeight()),
                   ChangedNumber(state.style, font->GetFontStyle()),
                   ChangedSize(state.aspectRatio, font->GetAspectRatio()));
}

/// An empty field is no change. False for one that is not a number of this type.
template <class T>
bool ReadField(std::u16string_view field, T& value) {
  const auto read = field.empty() ? value : ZPxTranscriptValue<T>::Read(field);
  value = read.value_or(value);
  return read.has_value();
}

/// `kNoFont` for a malformed description.
int32_t DecodeFontToken(FontTokenState& state, const ZPxSceneDoc* doc, std::u16string_view description) {
  constexpr int32_t kNoFont = GJxTextStyleManager::kNoFont;
  if (!description.starts_with(u'[')) return kNoFont;
  const size_t close = description.find(u']');
  auto fields = HBxString::Split(description.substr(0, close).substr(1), u",");
  if (fields.size() > kDescriptionFieldCount) return kNoFont;
  // A closed description needs exactly five fields. One without its closing bracket may have
  // fewer, and the missing ones are filled in as empty, which means no change.
  if (fields.size() < kDescriptionFieldCount && close != description.npos) return kNoFont;
  fields.resize(kDescriptionFieldCount);

  // The changes are made on a copy, so a malformed field leaves the state as the last good
  // description left it.
  FontTokenState next = state;
  // The name goes through UnescapeString to undo its codes. An opening bracket is coded first, so
  // the nested call takes it as a character and not as a description.
  if (!fields[0].empty())
    next.name = UnescapeString(HBxString::ReplaceAll(fields[0], u"[", EncodeCharacter(u'[')), doc);
  if (!ReadField(fields[1], next.height) || !ReadField(fields[2], next.weight) || !ReadField(fields[3], next.style) ||
      !ReadField(fields[4], next.aspectRatio)) {
    return kNoFont;
  }
  state = next;
  constexpr int32_t kStyleBits = HWxTextStyle::kItalic | HWxTextStyle::kUnderline | HWxTextStyle::kStrikeThrough;
  // The font gets a weight of either bold or normal and just three style bits, but the state keeps
  // the numbers as read, since later descriptions leave out what equals them.
  const int32_t weight = state.weight == HWxTextStyle::kBoldWeight ? state.weight : HWxTextStyle::kNormalWeight;
  return KQxFontUtil::CreateFontID({state.name, state.height, weight, state.style & kStyleBits, state.aspectRatio},
                                   doc);
}

std::u16string FontSwitch(int32_t font) { return QTVxBaseUtil::MakeToken(QTVx::kFontToken, font); }

}  // namespace

std::u16string EscapeString(std::u16string_view text, const ZPxSceneDoc* doc) {
  std::u16string escaped;
  FontTokenState state;
  while (!text.empty()) {
    // Without a document no tokens are looked for, and a font switch is escaped character by
    // character with its number unchanged.
    const auto token = doc ? QTVxBaseUtil::TokenAt(text) : std::nullopt;
    if (token && text[1] == QTVx::kFontToken) {
      escaped += EncodeFontToken(state, KQxFontUtil::GetStyle(token->index, doc));
      text.remove_prefix(token->length);
      continue;
    }
    // The second half of an escaped backslash begins no font switch.
    const size_t length = token && token->kind == QTVx::kEscape ? token->length : 1;
    // Just the ASCII letters and digits pass, so é becomes {233}, and a character outside the
    // basic plane becomes two codes, one for each UTF-16 unit.
    for (const char16_t c : text.substr(0, length))
      escaped += IsLetterOrDigit(c) ? std::u16string(1, c) : EncodeCharacter(c);
    text.remove_prefix(length);
  }
  return escaped;
}

std::u16string UnescapeString(std::u16string_view escaped, const ZPxSceneDoc* doc) {
  std::u16string text;
  FontTokenState state;
  while (!escaped.empty()) {
    if (const size_t close = escaped[0] == u'[' ? escaped.find(u']') : escaped.npos; close != escaped.npos) {
      // A malformed description adds no switch but is still removed from the input. An opening
      // bracket with no closing one after it is taken as a plain character below.
      if (const int32_t font = DecodeFontToken(state, doc, escaped.substr(0, close + 1)); font >= 0)
        text += FontSwitch(font);
      escaped.remove_prefix(close + 1);
    } else if (const auto code = escaped[0] == u'{' ? TakeCode(escaped) : std::nullopt) {
      // TakeCode has already moved past the code, so nothing is removed here. If it finds none,
      // the brace is copied as it stands.
      text += *code;
    } else {
      text += escaped[0];
      escaped.remove_prefix(1);
    }
  }
  return text;
}

HBxResult TranscriptFontId(Exchange& exchange, Key key, int32_t& font, bool required) {
  // A new state makes the description stand alone, without leaning on fonts that a text mentioned
  // before.
  FontTokenState state;
  std::u16string description;
  if (exchange.IsWriting()) description = EncodeFontToken(state, KQxFontUtil::GetStyle(font, exchange.Document()));
  exchange.Exchange(key, description, required);
  // An empty description leaves the font alone, but a malformed one sets it to kNoFont.
  if (HasRead(exchange) && !description.empty()) font = DecodeFontToken(state, exchange.Document(), description);
  return exchange.Result();
}

HBxResult Transcript(Exchange& exchange, Key key, std::u16string& text, bool required) {
  std::u16string escaped = exchange.IsWriting() ? EscapeString(text, exchange.Document()) : u"";
  exchange.Exchange(key, escaped, required);
  if (HasRead(exchange)) text = UnescapeString(escaped, exchange.Document());
  return exchange.Result();
}

HBxResult Transcript(Exchange& exchange, Key key, std::vector<std::u16string>& texts) {
  std::vector<std::u16string> escaped;
  if (exchange.IsWriting()) {
    for (const auto& text : texts) escaped.push_back(EscapeString(text, exchange.Document()));
  }
  exchange.Exchange(key, escaped);
  if (HasRead(exchange)) {
    // The texts are added after a successful read of the whole list, so a failure leaves the
    // vector unchanged.
    for (const auto& text : escaped) texts.push_back(UnescapeString(text, exchange.Document()));
  }
  return exchange.Result();
}

void EncodeSymbolStringFontTokens(std::u16string& text, int32_t textFont, int32_t symbolFont) {
  // The text font goes first. If both fonts have the same number, each switch becomes the text
  // marker and none is left for the symbol marker.
  text = HBxString::ReplaceAll(text, FontSwitch(textFont), kTextFontMarker);
  text = HBxString::ReplaceAll(text, FontSwitch(symbolFont), kSymbolFontMarker);
}

void DecodeSymbolStringFontTokens(std::u16string& text, int32_t textFont, int32_t symbolFont) {
  // The numbers need not be those used for encoding: a text encoded with fonts 1 and 2 can be
  // decoded with 5 and 6, and its switches then name those.
  text = HBxString::ReplaceAll(text, kTextFontMarker, FontSwitch(textFont));
  text = HBxString::ReplaceAll(text, kSymbolFontMarker, FontSwitch(symbolFont));
}

}  // namespace WKxTDXUtil
