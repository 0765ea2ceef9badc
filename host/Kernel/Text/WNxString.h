#pragma once

#include "host/Geometry/OgmPoint3d.h"
#include "host/Kernel/Graph/WNxNode.h"
#include "host/Kernel/Text/WNxColor.h"

class WNxEmbeddedParameter;
class WNxHyperlinkParameter;
class WNxScalar;
class WNxSketch;
class ZPxStyle;
struct WNxNumberFormat;

/// A text with a place in a plane.
class WNxBaseString : public WNxState {
  ZOB_CLASS(WNxBaseString, WNxState);

 public:
  /// The points of a text's box, three to a row. The position of the text is that of one of them.
  enum ERefPointType : int32_t {
    kByJustification = -1,
    kBottomLeft,
    kBottomCenter,
    kBottomRight,
    kBaselineLeft,
    kBaselineCenter,
    kBaselineRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kTopLeft,
    kTopCenter,
    kTopRight,
    kFirstBaselineLeft,
    kFirstBaselineCenter,
    kFirstBaselineRight,
  };
  /// What the spacing value is: a multiple of the font's own spacing, or a distance between baselines.
  enum ELineSpacingType : int32_t { kMultiple, kExactly, kAtLeast };
  enum EBoxType : int32_t { kNoBox, kRectangularBox };

  /// Tells the strings of one title block or symbol apart.
  int32_t GetId() const { return m_id; }
  void SetId(int32_t id) { m_id = id; }

  const OgmPoint3d& GetPosition() const { return m_position; }
  void SetPosition(const OgmPoint3d& position) { m_position = position; }
  /// About the z axis through the position.
  double GetRotation() const { return m_rotation; }
  void SetRotation(double angle) { m_rotation = angle; }
  OgmVector3d GetDirection() const { return {std::cos(m_rotation), std::sin(m_rotation), 0}; }
  void SetDirection(const OgmVector3d& direction) { m_rotation = std::atan2(direction.y, direction.x); }
  ERefPointType GetRefPointType() const { return m_refPointType; }
  void SetRefPointType(ERefPointType type) { m_refPointType = type; }

  ELineSpacingType GetLineSpacingType() const { return m_lineSpacingType; }
  void SetLineSpacingType(ELineSpacingType type) { m_lineSpacingType = type; }
  float GetLineSpacingValue() const { return m_lineSpacingValue; }
  void SetLineSpacingValue(float value) { m_lineSpacingValue = value; }

  const WNxColor& GetColor() const { return m_color; }
  void SetColor(const WNxColor& color) { m_color = color; }
  bool IsColorByLayer() const { return m_colorByLayer; }
  void SetColorByLayer(bool byLayer) { m_colorByLayer = byLayer; }
  const WNxColor& GetBackgroundColor() const { return m_backgroundColor; }
  void SetBackgroundColor(const WNxColor& color) { m_backgroundColor = color; }
  bool UseBackgroundColor() const { return m_useBackgroundColor; }
  void SetUseBackgroundColor(bool use) { m_useBackgroundColor = use; }

  /// The frame that is drawn around the text, and how far from it.
  EBoxType GetBoxType() const { return m_boxType; }
  void SetBoxType(EBoxType type) { m_boxType = type; }
  double GetBoxGap() const { return m_boxGap; }
  void SetBoxGap(double gap) { m_boxGap = gap; }

 protected:
  explicit WNxBaseString(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}

  void AssignPlacement(const WNxBaseString& source);

 private:
  ZObField<int32_t> m_id;
  ZObField<OgmPoint3d> m_position;
  ZObField<double> m_rotation;
  ZObField<ERefPointType> m_refPointType{kByJustification};
  ZObField<ELineSpacingType> m_lineSpacingType;
  ZObField<float> m_lineSpacingValue{1.0f};
  ZObField<WNxColor> m_color;
  ZObField<bool> m_colorByLayer;
  ZObField<WNxColor> m_backgroundColor;
  ZObField<bool> m_useBackgroundColor;
  ZObField<EBoxType> m_boxType;
  ZObField<double> m_boxGap{0.1};
  ZOB_FIELDS(m_id, m_position, m_rotation, m_refPointType, m_lineSpacingType, m_lineSpacingValue, m_color,
             m_colorByLayer, m_backgroundColor, m_useBackgroundColor, m_boxType, m_boxGap);
};

/// A formatted text (QTVxBaseUtil.h has its tokens), with the three lists of what its fields refer to. It owns their
/// entries.
class WNxString : public WNxBaseString {
  ZOB_CLASS(WNxString, WNxBaseString);

 public:
  enum EHorizontalJust : int32_t { kLeft, kCenter, kRight };
  enum EVerticalJust : int32_t { kTop, kMiddle, kBottom, kBaseline };
  enum ETextType : int32_t { kBoxedText, kGeometryText, kPointText };

  explicit WNxString(ZObRef<WNxFragment> fragment = nullptr, std::u16string value = {})
      : WNxBaseString(fragment), m_value(std::move(value)) {}

  /// Takes all that `source` has but its sketch and its text parameters, which only their own class can copy.
  void Assign(const WNxString& source);

  /// The text with its tokens.
  const std::u16string& GetOriginalValue() const { return m_value; }
  /// The same, for one that has no fields to fill in.
  const std::u16string& GetParsableValue() const { return m_value; }
  void SetFormattedValue(std::u16string value);
  /// For a text from outside, which may end its lines with carriage returns.
  void SetUnknownValue(std::u16string_view value);

  /// The text with its fields filled in, as last evaluated. A new value makes it invalid.
  const std::u16string& GetParaValue() const { return m_paraValue; }
  void SetParaValue(std::u16string value) { m_paraValue = std::move(value); }
  bool IsParaStringValid() const { return m_paraValid; }
  void SetParaStringValid(bool valid) { m_paraValid = valid; }
  const std::u16string& GetCurrentValue() const { return m_paraValid ? m_paraValue : m_value; }

  /// The number of the font that the text begins in.
  int32_t GetFont() const { return m_font; }
  void SetFont(int32_t font) { m_font = font; }
  /// The distance between tab stops, in heights of that font; 0 for the usual one.
  int32_t GetTab() const { return m_tab; }
  void SetTab(int32_t tab) { m_tab = tab; }
  EHorizontalJust GetHorizontalJust() const { return m_horizontalJust; }
  void SetHorizontalJust(EHorizontalJust justification) { m_horizontalJust = justification; }
  EVerticalJust GetVerticalJust() const { return m_verticalJust; }
  void SetVerticalJust(EVerticalJust justification) { m_verticalJust = justification; }

  ETextType GetTextType() const { return m_textType; }
  void SetTextType(ETextType type) { m_textType = type; }
  /// Fit text is stretched to the width of its box.
  bool IsFitText() const { return m_fitText; }
  void SetFitText(bool fit) { m_fitText = fit; }
  /// Whether the text, with its tokens, breaks into no second line.
  bool IsSingleLineText() const;
  /// The lower left and upper right corners of the box that the text was laid out in, in its plane; the two are equal
  /// for a text that was placed at a point.
  const OgmPoint3d& GetBoxLL() const { return m_boxLL; }
  const OgmPoint3d& GetBoxUR() const { return m_boxUR; }
  void SetBox(const OgmPoint3d& lowerLeft, const OgmPoint3d& upperRight) {
    m_boxLL = lowerLeft;
    m_boxUR = upperRight;
  }
  /// Whether sketch geometry frames the text, and so gives it its grips.
  bool HasTextBoxGeom() const { return m_textBoxGeom; }
  void SetTextBoxGeom(bool framed) { m_textBoxGeom = framed; }
  /// Geometry text runs along an arc that starts at the position, in the direction of the text. A positive curvature
  /// turns it to the left; with 0 it is straight.
  double GetCurvature() const { return m_curvature; }
  void SetCurvature(double curvature) { m_curvature = curvature; }

  /// Null unless it is the text of a sketch.
  ZObRef<WNxSketch> GetSketch() const { return m_sketch; }
  void SetSketch(const ZObRef<WNxSketch>& sketch) { m_sketch = sketch; }
  /// The text style and the layer of a drafting standard that the text follows; either may be null.
  ZObRef<ZPxStyle> GetStyle() const { return m_style; }
  void SetStyle(const ZObRef<ZPxStyle>& style) { m_style = style; }
  ZObRef<ZPxStyle> GetLayer() const { return m_layer; }
  void SetLayer(const ZObRef<ZPxStyle>& layer) { m_layer = layer; }

  /// The number in a token is a place in one of these lists, which adding answers. A null entry only holds its place.
  ZObRefVect<WNxEmbeddedParameter> GetParameters() const { return {m_parameters.begin(), m_parameters.end()}; }
  int32_t AddParameter(const ZObRef<WNxScalar>& parameter, const WNxNumberFormat& format);
  ZObRefVect<WNxHyperlinkParameter> GetHyperlinkParameters() const { return {m_links.begin(), m_links.end()}; }
  int32_t AddHyperlinkParameter(std::u16string visibleName, std::u16string destination, uint32_t type);
  ZObRefVect<WNxState> GetTextParameters() const { return {m_textParameters.begin(), m_textParameters.end()}; }
  int32_t AddTextParameter(const ZObRef<WNxState>& parameter);
  /// Deletes the text parameters that are not in the new list.
  void SetTextParaList(const ZObRefVect<WNxState>& parameters);
  /// Deletes the entries of all three lists.
  void ClearEmbeddedItems();

  bool IsKeptWhenUnused() const override { return m_sketch || WNxBaseString::IsKeptWhenUnused(); }

 private:
  /// Revision 0 had no box and no frame.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  ZObField<std::u16string> m_value;
  ZObField<std::u16string> m_paraValue;
  ZObField<bool> m_paraValid;
  ZObField<int32_t> m_font{-1};
  ZObField<int32_t> m_tab;
  ZObField<EHorizontalJust> m_horizontalJust;
  ZObField<EVerticalJust> m_verticalJust;
  ZObField<ETextType> m_textType;
  ZObField<bool> m_fitText;
  ZObField<double> m_curvature;
  ZObField<OgmPoint3d> m_boxLL;
  ZObField<OgmPoint3d> m_boxUR;
  ZObField<bool> m_textBoxGeom;
  ZObField<ZObRef<WNxSketch>> m_sketch;
  ZObField<ZObRef<ZPxStyle>> m_style;
  ZObField<ZObRef<ZPxStyle>> m_layer;
  ZObVector<ZObOwnedRef<WNxEmbeddedParameter>> m_parameters;
  ZObVector<ZObOwnedRef<WNxHyperlinkParameter>> m_links;
  ZObVector<ZObOwnedRef<WNxState>> m_textParameters;
  ZOB_FIELDS(m_value, m_paraValue, m_paraValid, m_font, m_tab, m_horizontalJust, m_verticalJust, m_textType, m_fitText,
             m_curvature, m_boxLL, m_boxUR, m_textBoxGeom, m_sketch, m_style, m_layer, m_parameters, m_links,
             m_textParameters);
};
