#pragma once

#include <span>

#include "host/Drawing/Styles/XLxTextStyle.h"
#include "host/Framework/Text/QTVxParserContext.h"
#include "host/Geometry/BBox.h"

class GJxDisplayList;
class GJxDisplayListText;

/// Measures, draws and edits formatted strings. A null document stands for the string's own. A null string gives an
/// empty answer and changes nothing.
///
/// "Local" coordinates are those of the layout: the text begins at x = 0 and has its first baseline at y = 0. The
/// others are those of the plane that the string is placed in.
class QTVxStringUtil {
 public:
  using String = const ZObRef<WNxString>&;
  using List = const ZObRef<GJxDisplayList>&;
  using RefPoint = WNxBaseString::ERefPointType;

  // Text: QTVxStringUtilText.cpp.

  /// Whether lines are taken from what the string shows, or from its text with the tokens of its fields.
  enum class Source { kOriginal, kShown };
  static int32_t GetLineCount(String string, Source source, QTVxParser::Breaks breaks = QTVxParser::Breaks::kAll);
  static std::optional<std::u16string> GetLine(String string, int32_t index, ZPxSceneDoc* doc, Source source,
                                               QTVxParser::Breaks breaks = QTVxParser::Breaks::kAll);
  static std::u16string GetNoEscapeString(std::u16string_view text) { return QTVxParser::PlainText(text); }
  static std::u16string GetNoEscapeString(String string, ZPxSceneDoc* doc);

  /// The fragments of a text that begins in the string's font and refers to its fields, which keep their types.
  static std::vector<StringFrag> GetStringTypeFrags(String string, std::u16string_view text, ZPxSceneDoc* doc,
                                                    const WNxUnitComplex& unit = {});
  /// The same for the first line of the text, each at its place.
  static std::vector<StringFrag> GetLineFrags(String string, std::u16string_view line, ZPxSceneDoc* doc);
  /// The same, cut after every blank.
  static std::vector<StringFrag> GetWordFrags(String string, std::u16string_view line, ZPxSceneDoc* doc);

  /// The numbers in the tokens with this letter.
  static std::vector<int32_t> ExtractParameters(String string, char16_t kind);
  static void ReplaceParaID(String string, int32_t oldIndex, int32_t newIndex, char16_t kind);

  /// Makes the default parser context one of this type, for this string.
  static void SetDefaultCharFormat(String string, ZPxSceneDoc* doc,
                                   QTVxParserContext::EParserType type = QTVxParserContext::kPlainParser);

  struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThrough = false;

    friend bool operator==(const CharFormat&, const CharFormat&) = default;
  };
  /// From the flags of `QTVxCharAttributes`, and back.
  static CharFormat GetCharFormat(uint8_t flags);
  static uint8_t SetCharFormat(const CharFormat& format);

  // Fonts and styles: QTVxStringUtilFonts.cpp.

  /// The font in force at the end of the text.
  static int32_t FindCurrentFontID(String string);
  /// Changes the font that the text begins in, and the switches back to it.
  static void ChangeDefaultFont(String string, int32_t font);
  /// Every switch goes to `font`, but those to the face of `symbolFont`, which go to that.
  static void ChangeAllDefaultFont(String string, int32_t font, int32_t symbolFont, ZPxSceneDoc* doc);
  static void ChangeAspectRatio(String string, float ratio, ZPxSceneDoc* doc);
  /// Stretches or squeezes the text until it is as wide as `width`.
  static void CheckAspect(String string, double width, ZPxSceneDoc* doc);
  static void ScaleFonts(String string, float factor, ZPxSceneDoc* doc);
  /// Switches to fonts that the string's document lacks go to the string's own font instead.
  static void FixEmbeddedFontIDs(String string);
  /// Without the switches that change nothing, for a text that begins in `font`.
  static std::u16string RemoveDuplicatedFontIDs(std::u16string_view text, int32_t font);

  struct LineSpacing {
    WNxBaseString::ELineSpacingType type;
    float value;
  };
  /// From the terms of a text style into those of a string.
  static LineSpacing ConvertLineSpacingType(XLxTextStyleUtil::LineSpacing type, float value);

  /// In which of its settings a string departs from a style.
  struct Overrides {
    bool font = false;
    bool aspectRatio = false;
    bool horizontalJustification = false;
    bool verticalJustification = false;
    bool color = false;
    bool rotation = false;
    bool lineSpacing = false;

    friend bool operator==(const Overrides&, const Overrides&) = default;
  };
  static Overrides CompareTextSettings(String string, const XLxTextStyle& style, const ZObRef<NZxLayerStyle>& layer,
                                       ZPxSceneDoc* doc = nullptr);
  /// Whether any of the text is in another font than the style's two.
  static bool IsStringFontModified(ZPxSceneDoc* doc, String string, const XLxTextStyle& style);
  /// Makes the string follow the style and the layer, and gives it all their settings.
  static void LoadTextStyleSettings(String string, const XLxTextStyle& style, const ZObRef<NZxLayerStyle>& layer);
  /// After the string's style was edited: takes its font, or all its settings.
  enum class StyleChange { kAllSettings, kFontOnly };
  static void ComputeOnTextStyleChange(String string, StyleChange change = StyleChange::kAllSettings);
  /// Gives a string that is coloured by its layer the colour of that layer or, without one, of its style.
  static void UpdateStringColor(String string, const XLxTextStyleWrapper& styles);

  // Measures: QTVxStringUtilLayout.cpp.

  static BBox GetLocalBBox(String string, ZPxSceneDoc* doc, QTVxUtilContext* context = nullptr);
  /// What moves a reference point from its local place to the origin.
  static OgmVector3d GetLocalOffset(String string, RefPoint type, ZPxSceneDoc* doc, QTVxUtilContext* context = nullptr);
  /// The same for the point that the string's justification names.
  static OgmVector3d ComputeJustificationShift(String string, ZPxSceneDoc* doc, QTVxUtilContext* context = nullptr);
  /// The local box, moved so that the string's own reference point is the origin.
  static BBox GetLocalBBoxWithLocalOffset(String string, ZPxSceneDoc* doc);
  /// The local box of each line, moved so that this reference point is the origin.
  static std::vector<BBox> GetLinesBBoxes(String string, RefPoint type, ZPxSceneDoc* doc);
  /// From the line's lowest point to its highest; 0 when there is no such line.
  static double GetLineHeight(String string, int32_t index, ZPxSceneDoc* doc);

  enum class Frame { kWithout, kWith };
  static BBox GetBBox(String string, ZPxSceneDoc* doc, QTVxUtilContext* context = nullptr,
                      Frame frame = Frame::kWithout);
  static OgmPoint3d GetRefPoint(String string, RefPoint type, ZPxSceneDoc* doc);
  /// Where the first baseline begins.
  static OgmPoint3d CalcInsertPoint(String string, ZPxSceneDoc* doc, QTVxUtilContext* context = nullptr);

  /// A transient copy that shows the same, with its lines wrapped to the width of the box. The caller deletes it.
  static ZObRef<WNxString> Resize(String string, const BBox& box, ZPxSceneDoc* doc, QTVxUtilContext* context = nullptr);

  // Display: QTVxStringUtilDisplay.cpp. Each adds to the list, and is false without a string or a list.

  struct DrawOptions {
    int32_t itemId = 0;
    /// In place of the string's own layer.
    ZObRef<NZxLayerStyle> layer;
    QTVxUtilContext* context = nullptr;
  };
  /// An item for each run of text, and lines for underlines and the bars of fractions.
  static bool GetDisplayList(String string, List list, ZPxSceneDoc* doc, const DrawOptions& options);
  /// An item for each character, centred on its place along the string's arc.
  static bool GetGeometryTextDisplayList(String string, List list, ZPxSceneDoc* doc, int32_t itemId = 0);
  /// The frame, if the string has one; without corners it goes around the text.
  static bool GetTextBoxDisplayList(String string, List list, std::span<const OgmPoint3d> corners,
                                    const DrawOptions& options);
  /// The background, if the string uses one, in front of the list; without corners it fills the frame.
  static bool GetTextBackgroundFillDisplayList(String string, List list, std::span<const OgmPoint3d> corners = {});
  /// One item of plain text in the string's colour; null without a string or a list.
  static ZObRef<GJxDisplayListText> GenItemText(String string, List list, std::u16string text, int32_t font,
                                                const OgmPoint3d& position, const OgmVector3d& direction);
};
