/*
 * Changes the fonts of strings and carries settings over from text styles. Fonts are ids that
 * occur both as the string's own font and in switch tokens within its texts, so the font edits go
 * through MapFonts, which renumbers all of these together. EditFonts builds on it for changes of
 * size and shape, creating new ids rather than altering shared fonts. The style functions compare
 * a string with a style or copy the style's values into it, using the same conversions of colour
 * and line spacing in both directions so that a freshly loaded string compares as equal in those
 * settings.
 */
#include "host/Foundation/Styles/NZxLayerStyle.h"
#include "host/Framework/Text/KQxFontUtil.h"
#include "host/Framework/Text/QTVxStringLayout.h"
#include "host/Framework/Text/QTVxStringUtil.h"
#include "host/Text/QTVxBaseUtil.h"

namespace {

/// Renumbers the font of the string and its switches. What it shows stays valid.
void MapFonts(WNxString& string, const std::function<int32_t(int32_t)>& newFontOf) {
  // Read before the texts are set and written back after them, so that setting the shown text does
  // not decide its validity.
  const bool wasValid = string.IsParaStringValid();
  string.SetFormattedValue(QTVxBaseUtil::Renumber(string.GetOriginalValue(), QTVx::kFontToken, newFontOf));
  string.SetParaValue(QTVxBaseUtil::Renumber(string.GetParaValue(), QTVx::kFontToken, newFontOf));
  string.SetParaStringValid(wasValid);
  // The own font is mapped last. The function may be asked about the same id several times, so its
  // answer must depend on the id alone and not on the string's current font.
  string.SetFont(newFontOf(string.GetFont()));
}

// Returns a copy, as the parser context that looks the style up lasts only for this statement.
HWxTextStyle FontOf(int32_t font, ZPxSceneDoc* doc) { return QTVxParserContext(doc).GetTextStyle(font); }

/// Replaces each font of the string by an edited copy.
void EditFonts(const ZObRef<WNxString>& string, ZPxSceneDoc* doc, const std::function<void(HWxTextStyle&)>& edit) {
  if (!string) return;
  doc = QTVxStringLayout::DocumentFor(string, doc);
  MapFonts(*string, [&](int32_t font) {
    // Starts from the old font at each call, so a font that occurs in several switches is edited
    // once and not cumulatively.
    HWxTextStyle edited = FontOf(font, doc);
    edit(edited);
    return KQxFontUtil::CreateFontID(edited, doc);
  });
}

// Falls back to the style's colour when the style is coloured by layer but there is no layer.
WNxColor ColorOf(const XLxTextStyle::Values& style, const ZObRef<NZxLayerStyle>& layer) {
  return style.colorByLayer && layer ? layer->Color() : style.color;
}

}  // namespace

int32_t QTVxStringUtil::FindCurrentFontID(String string) {
  if (!string) return GJxTextStyleManager::kNoFont;
  QTVxCharAttributes attributes{.styleIndex = string->GetFont()};
  // The parser updates the attributes as it passes the switches, so the callback has nothing to
  // collect. A text in font 2 that switches to 5 outside of any group ends in 5.
  QTVxParser::Parse(string->GetOriginalValue(), attributes, [](auto&, auto) { return true; });
  return attributes.styleIndex;
}

void QTVxStringUtil::ChangeDefaultFont(String string, int32_t font) {
  // The old font is captured before anything changes. With own font 3 and switches to 5 and then
  // 3, a change to 7 gives own font 7 and switches to 5 and 7.
  if (string) MapFonts(*string, [font, old = string->GetFont()](int32_t each) { return each == old ? font : each; });
}

void QTVxStringUtil::ChangeAllDefaultFont(String string, int32_t font, int32_t symbolFont, ZPxSceneDoc* doc) {
  if (!string) return;
  doc = QTVxStringLayout::DocumentFor(string, doc);
  // Null if the document has no such font; no switch then counts as a symbol, and they all go to
  // `font`.
  const HWxTextStyle* const symbols = KQxFontUtil::GetStyle(symbolFont, doc);
  MapFonts(*string, [&](int32_t each) {
    // Compares faces rather than ids, so symbol fonts of other sizes are also replaced by
    // `symbolFont`.
    const bool isSymbol =
        symbols && HBxString::EqualsNoCase(FontOf(each, doc).GetFontFaceName(), symbols->GetFontFaceName());
    return isSymbol ? symbolFont : font;
  });
  // MapFonts may have given the string the symbol font, if its own font had that face. The text
  // must still begin in `font`.
  string->SetFont(font);
}

void QTVxStringUtil::ChangeAspectRatio(String string, float ratio, ZPxSceneDoc* doc) {
  if (ratio > 0) EditFonts(string, doc, [ratio](HWxTextStyle& font) { font.SetAspectRatio(ratio); });
}

void QTVxStringUtil::CheckAspect(String string, double width, ZPxSceneDoc* doc) {
  // Measured before any font changes, because the factor below is used for all of them.
  const double natural = GetLocalBBox(string, doc).Diagonal().x;
  if (natural <= 0 || width <= 0) return;
  EditFonts(string, doc, [&](HWxTextStyle& font) {
    // One factor for every font keeps their proportions to each other. Text 50 wide that must fill
    // 100 takes a ratio of 0.8 to 1.6.
    font.SetAspectRatio(static_cast<float>(font.GetAspectRatio() * width / natural));
  });
}

void QTVxStringUtil::ScaleFonts(String string, float factor, ZPxSceneDoc* doc) {
  // A factor of zero or less leaves the string alone. Heights are multiplied, so a factor of 2
  // takes 10 to 20 and 4 to 8, and the aspect ratios stay.
  if (factor > 0) EditFonts(string, doc, [factor](HWxTextStyle& font) { font.SetHeight(font.GetHeight() * factor); });
}

void QTVxStringUtil::FixEmbeddedFontIDs(String string) {
  if (!string) return;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(string);
  const int32_t own = string->GetFont();
  // A negative own font is no font to fall back on, so the switches are then left as they are.
  if (own >= 0) MapFonts(*string, [&](int32_t font) { return KQxFontUtil::GetStyle(font, doc) ? font : own; });
}

// Copies the text piece by piece, a token or a single character at a time, while `font` follows
// what is in force in the result.
std::u16string QTVxStringUtil::RemoveDuplicatedFontIDs(std::u16string_view text, int32_t font) {
  std::u16string result;
  std::vector<int32_t> groups;
  while (!text.empty()) {
    const auto token = QTVxBaseUtil::TokenAt(text);
    const std::u16string_view piece = text.substr(0, token ? token->length : 1);
    text.remove_prefix(piece.size());
    if (token && token->kind == QTVx::kFontToken) {
      const auto next = QTVxBaseUtil::TokenAt(text);
      // A switch is dropped if it names the font in force or if another follows at once. `font`
      // must not change here: from font 1, switches to 2 and then 1 both vanish, since the second
      // is compared with 1 and not with the dropped 2.
      if (token->index == font || (next && next->kind == QTVx::kFontToken)) continue;
      font = token->index;
    } else if (piece == u"{") {
      // A group ends with the font it began in, so the font is saved here and restored at the
      // closing brace. A brace that closes nothing is copied without effect.
      groups.push_back(font);
    } else if (piece == u"}" && !groups.empty()) {
      font = groups.back();
      groups.pop_back();
    }
    result += piece;
  }
  return result;
}

QTVxStringUtil::LineSpacing QTVxStringUtil::ConvertLineSpacingType(XLxTextStyleUtil::LineSpacing type, float value) {
  using enum XLxTextStyleUtil::LineSpacing;
  // The fixed kinds ignore `value`, and whatever is not listed becomes single spacing. The two
  // enums share names, so those of the string are always qualified.
  switch (type) {
    case kOneAndAHalf:
      return {WNxBaseString::kMultiple, 1.5f};
    case kDouble:
      return {WNxBaseString::kMultiple, 2};
    case kMultiple:
      return {WNxBaseString::kMultiple, value};
    case kExactly:
      return {WNxBaseString::kExactly, value};
    case kAtLeast:
      return {WNxBaseString::kAtLeast, value};
    default:
      return {WNxBaseString::kMultiple, 1};
  }
}

QTVxStringUtil::Overrides QTVxStringUtil::CompareTextSettings(String string, const XLxTextStyle& style,
                                                              const ZObRef<NZxLayerStyle>& layer, ZPxSceneDoc* doc) {
  if (!string) return {};
  doc = QTVxStringLayout::DocumentFor(string, doc);
  const XLxTextStyle::Values& values = style.GetValues();
  const LineSpacing spacing = ConvertLineSpacingType(values.lineSpacingType, values.lineSpacingValue);
  const HWxTextStyle styleFont = FontOf(values.fontId, doc);
  HWxTextStyle font = FontOf(string->GetFont(), doc);
  const float aspectRatio = font.GetAspectRatio();
  // Levels out the aspect ratio, which has a flag of its own; otherwise a stretched font would
  // also be reported as another font. The ratio was saved above for that comparison.
  font.SetAspectRatio(styleFont.GetAspectRatio());
  return {
      .font = !font.IsSameFont(styleFont),
      .aspectRatio = !HWxTextStyle::IsSameSize(aspectRatio, styleFont.GetAspectRatio()),
      .horizontalJustification = string->GetHorizontalJust() != values.horizontalJustification,
      .verticalJustification = string->GetVerticalJust() != values.verticalJustification,
      .color = string->GetColor() != ColorOf(values, layer),
      .rotation = string->GetRotation() != values.rotation,
      .lineSpacing = string->GetLineSpacingType() != spacing.type || string->GetLineSpacingValue() != spacing.value};
}

bool QTVxStringUtil::IsStringFontModified(ZPxSceneDoc* doc, String string, const XLxTextStyle& style) {
  if (!string) return false;
  return std::ranges::any_of(GetStringTypeFrags(string, string->GetOriginalValue(), doc),
                             [&](const StringFrag& fragment) {
                               // Looks at the font of each fragment rather than the string's own
                               // font, so switches inside the text count too.
                               const int32_t font = fragment.attributes.styleIndex;
                               return font != style.GetValues().fontId && font != style.GetValues().gdtFontId;
                             });
}

void QTVxStringUtil::LoadTextStyleSettings(String string, const XLxTextStyle& style,
                                           const ZObRef<NZxLayerStyle>& layer) {
  if (!string) return;
  const XLxTextStyle::Values& values = style.GetValues();
  const LineSpacing spacing = ConvertLineSpacingType(values.lineSpacingType, values.lineSpacingValue);
  string->SetStyle(&style);
  string->SetLayer(layer);
  // Switches to other fonts inside the text survive; only the string's previous own font is
  // replaced.
  ChangeDefaultFont(string, values.fontId);
  string->SetHorizontalJust(values.horizontalJustification);
  string->SetVerticalJust(values.verticalJustification);
  string->SetColorByLayer(values.colorByLayer);
  // The colour is stored even when the string follows its layer, so a later change of the layer's
  // colour needs UpdateStringColor().
  string->SetColor(ColorOf(values, layer));
  string->SetRotation(values.rotation);
  string->SetLineSpacingType(spacing.type);
  string->SetLineSpacingValue(spacing.value);
}

void QTVxStringUtil::ComputeOnTextStyleChange(String string, StyleChange change) {
  const XLxTextStyleWrapper styles(string);
  const auto style = styles.Style();
  // A string without a style keeps its settings.
  if (!style) return;
  change == StyleChange::kFontOnly ? ChangeDefaultFont(string, style->GetValues().fontId)
                                   : LoadTextStyleSettings(string, *style, styles.GetLayer());
}

void QTVxStringUtil::UpdateStringColor(String string, const XLxTextStyleWrapper& styles) {
  if (!string || !string->IsColorByLayer()) return;
  // The layer takes precedence over the style. With neither, the stored colour stays.
  if (const auto layer = styles.GetLayer()) {
    string->SetColor(layer->Color());
  } else if (const auto style = styles.Style()) {
    string->SetColor(style->GetValues().color);
  }
}
