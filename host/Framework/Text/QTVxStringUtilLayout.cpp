/*
 * Lays strings out and answers questions about their size and place. A QTVxStringLayout parses the
 * string once, hands the fragments to a QTVxLayout and keeps both the parser, for its fonts, and
 * the result. The measuring functions build such a layout for each call and read local boxes and
 * points from it, or map them through Placement() into the plane of the string. Reference points
 * tie the two systems together, as the one that the string names is what lies at its position.
 * Resize() uses the parser alone and wraps the shown text.
 */
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Text/QTVxStringLayout.h"
#include "host/Framework/Text/QTVxStringUtil.h"

namespace {

constexpr int32_t kPointsPerRow = 3;

/// 0 for the left column of reference points, 0.5 for the centre and 1 for the right.
double ShareOfWidth(int32_t column) { return std::clamp(column, 0, kPointsPerRow - 1) / 2.0; }

// Builds the point from the left one of a row and a column from 0 to 2, which relies on the left,
// centre and right points of a row having consecutive values. A vertical setting other than top,
// middle or baseline gives the bottom row.
WNxBaseString::ERefPointType JustificationPoint(const WNxString& string) {
  const auto vertical = string.GetVerticalJust();
  const auto row = vertical == WNxString::kTop        ? WNxBaseString::kTopLeft
                   : vertical == WNxString::kMiddle   ? WNxBaseString::kMiddleLeft
                   : vertical == WNxString::kBaseline ? WNxBaseString::kBaselineLeft
                                                      : WNxBaseString::kBottomLeft;
  const int32_t column = std::clamp<int32_t>(string.GetHorizontalJust(), 0, kPointsPerRow - 1);
  return static_cast<WNxBaseString::ERefPointType>(row + column);
}

BBox Moved(const BBox& box, const OgmVector3d& offset) { return {box.min + offset, box.max + offset}; }

}  // namespace

// The members are initialized in the order of their declaration, and LayOut() needs the string and
// the parser before it. The string is held by reference, so it must outlive the layout.
QTVxStringLayout::QTVxStringLayout(const WNxString& string, ZPxSceneDoc* doc, QTVxUtilContext* context)
    : m_string(string), m_parser(MakeParser(&string, doc, context)), m_layout(LayOut()) {
  if (!context) return;
  // Drops what an earlier layout left, so a context can be used again.
  context->items.clear();
  const OgmVector3d anchor = Anchor().asVector();
  for (const QTVxLayout::Line& line : Lines()) {
    for (const StringFrag& fragment : line.frags) {
      // Stored relative to the anchor, but without the rotation and position of the string.
      context->items.push_back({fragment.type, OgmPoint3d(line.x + fragment.x, line.baseline, 0) - anchor});
    }
  }
}

ZPxSceneDoc* QTVxStringLayout::DocumentFor(const ZObRef<WNxString>& string, ZPxSceneDoc* doc) {
  return doc ? doc : ZPxSceneDoc::Of(string);
}

std::unique_ptr<QTVxLineParserContext> QTVxStringLayout::MakeParser(const ZObRef<WNxString>& string, ZPxSceneDoc* doc,
                                                                    const QTVxUtilContext* context) {
  // A factory in the context chooses the type of parser; the document is used only for the default
  // one. Either kind is initialized from the string below.
  auto parser = context && context->parserFactory ? context->parserFactory()
                                                  : std::make_unique<QTVxLineParserContext>(DocumentFor(string, doc));
  parser->InitializeFromWNxString(string);
  return parser;
}

QTVxLayout QTVxStringLayout::LayOut() {
  const StringFrag blank = StringFrag::Measure({}, QTVx::kTextFrag, m_parser->GetTextStyle(m_string.GetFont()));
  QTVxLayout::Options options{.justification = ShareOfWidth(m_string.GetHorizontalJust()),
                              .tabSpacing = m_parser->GetTabSpacing()};
  // Translates three kinds of spacing into a factor and a minimum. A multiple sets just the
  // factor. An exact spacing of 14 becomes factor 0 with minimum 14, so the fonts contribute
  // nothing, and at least 14 becomes factor 1 with the same minimum.
  if (const auto type = m_string.GetLineSpacingType(); type == WNxBaseString::kMultiple) {
    options.spacingFactor = m_string.GetLineSpacingValue();
  } else {
    options.spacingFactor = type == WNxBaseString::kExactly ? 0 : 1;
    options.minimumSpacing = m_string.GetLineSpacingValue();
  }
  // Must come before the fragments are read in the next line.
  m_parser->ParseFullString();
  return {m_parser->GetFragments(), blank, options};
}

const HWxTextStyle& QTVxStringLayout::FontOf(const StringFrag& fragment) const {
  // The reference comes from the parser that this layout owns, so use it only while the layout
  // exists.
  return m_parser->GetTextStyle(fragment.attributes.styleIndex);
}

BBox QTVxStringLayout::LocalFrame() const {
  // Without a frame the gap counts as 0, and the result equals the local box. A gap of 2 turns x
  // from 0 to 10 into -2 to 12.
  const double gap = m_string.GetBoxType() == WNxBaseString::kNoBox ? 0 : m_string.GetBoxGap();
  const BBox box = LocalBox();
  return {box.min - OgmVector3d(gap, gap, 0), box.max + OgmVector3d(gap, gap, 0)};
}

OgmPoint3d QTVxStringLayout::LocalPoint(WNxBaseString::ERefPointType type) const {
  // In the order of the rows of reference points, three points to a row. The last is 0 because the
  // first baseline is the origin of y.
  const std::array rows{m_layout.Bottom(), m_layout.LastBaseline(), LocalBox().Center().y, m_layout.Top(), 0.0};
  // A value outside the named points, such as the one for justification, is resolved from the
  // string's settings. This also keeps the index into `rows` within bounds.
  if (type < WNxBaseString::kBottomLeft || type > WNxBaseString::kFirstBaselineRight)
    type = JustificationPoint(m_string);
  // The remainder gives the column and the quotient the row: 7 is column 1 of row 2, the centre of
  // the box.
  return {m_layout.Width() * ShareOfWidth(type % kPointsPerRow), rows[type / kPointsPerRow], 0};
}

OgmMatrix3d QTVxStringLayout::Placement() const {
  // Read from right to left: the anchor goes to the origin, the text turns about it, and then it
  // moves to the position. With anchor (5, 0), position (20, 10) and a quarter turn, the local
  // origin goes to (-5, 0), (0, -5) and finally (20, 5).
  return OgmMatrix3d::translation(m_string.GetPosition().asVector()) *
         OgmMatrix3d::rotation(m_string.GetRotation(), OgmVector3d::kZAxis) *
         OgmMatrix3d::translation(-Anchor().asVector());
}

BBox QTVxStringUtil::GetLocalBBox(String string, ZPxSceneDoc* doc, QTVxUtilContext* context) {
  return string ? QTVxStringLayout(*string, doc, context).LocalBox() : BBox();
}

OgmVector3d QTVxStringUtil::GetLocalOffset(String string, RefPoint type, ZPxSceneDoc* doc, QTVxUtilContext* context) {
  // Negated, because adding the offset to the point must give the origin.
  return string ? -QTVxStringLayout(*string, doc, context).LocalPoint(type).asVector() : OgmVector3d();
}

OgmVector3d QTVxStringUtil::ComputeJustificationShift(String string, ZPxSceneDoc* doc, QTVxUtilContext* context) {
  return GetLocalOffset(string, WNxBaseString::kByJustification, doc, context);
}

BBox QTVxStringUtil::GetLocalBBoxWithLocalOffset(String string, ZPxSceneDoc* doc) {
  if (!string) return {};
  const QTVxStringLayout layout(*string, doc);
  return Moved(layout.LocalBox(), -layout.Anchor().asVector());
}

std::vector<BBox> QTVxStringUtil::GetLinesBBoxes(String string, RefPoint type, ZPxSceneDoc* doc) {
  if (!string) return {};
  const QTVxStringLayout layout(*string, doc);
  std::vector<BBox> boxes;
  for (const QTVxLayout::Line& line : layout.Lines()) {
    // The descent is a distance downwards: descent 2 and ascent 8 give a box from y = -2 to 8
    // around the baseline.
    const BBox onBaseline({0, -line.descent, 0}, {line.width, line.ascent, 0});
    // The reference point belongs to the whole text and not to the line, so the boxes keep their
    // places relative to each other.
    boxes.push_back(Moved(onBaseline, OgmPoint3d(line.x, line.baseline, 0) - layout.LocalPoint(type)));
  }
  return boxes;
}

double QTVxStringUtil::GetLineHeight(String string, int32_t index, ZPxSceneDoc* doc) {
  const auto boxes = GetLinesBBoxes(string, WNxBaseString::kFirstBaselineLeft, doc);
  // A negative index becomes a huge unsigned value and so also gives 0. The choice of reference
  // point above does not matter, as it cancels out in the height.
  return static_cast<size_t>(index) < boxes.size() ? boxes[index].Diagonal().y : 0;
}

BBox QTVxStringUtil::GetBBox(String string, ZPxSceneDoc* doc, QTVxUtilContext* context, Frame frame) {
  if (!string) return {};
  const QTVxStringLayout layout(*string, doc, context);
  // The gap is added in local coordinates, before the rotation, so it is measured along the sides
  // of the text.
  return (frame == Frame::kWith ? layout.LocalFrame() : layout.LocalBox()).Transformed(layout.Placement());
}

OgmPoint3d QTVxStringUtil::GetRefPoint(String string, RefPoint type, ZPxSceneDoc* doc) {
  if (!string) return {};
  const QTVxStringLayout layout(*string, doc);
  return layout.Placement() * layout.LocalPoint(type);
}

OgmPoint3d QTVxStringUtil::CalcInsertPoint(String string, ZPxSceneDoc* doc, QTVxUtilContext* context) {
  // The origin of the placement is where the local point (0, 0) ends up.
  return string ? QTVxStringLayout(*string, doc, context).Placement().origin() : OgmPoint3d();
}

ZObRef<WNxString> QTVxStringUtil::Resize(String string, const BBox& box, ZPxSceneDoc* doc, QTVxUtilContext* context) {
  if (!string) return nullptr;
  const auto parser = QTVxStringLayout::MakeParser(string, doc, context);
  const auto measure = [&](const TextEditorInputState& state, QTVx::EFragType type) {
    return parser->Measure(state, type);
  };
  const ZPxSceneDoc* const home = QTVxStringLayout::DocumentFor(string, doc);
  // The copy is made in the database of the document if there is one, and otherwise in the general
  // transient segment.
  const auto copy =
      ZObNew<WNxString>(home ? home->GetZObDb()->TransientSegment(ZOb::ETransacted::kNo) : ZOb::TransientSegment());
  // Copies everything first, so that only the shown text is replaced below. The original text with
  // its fields stays as it was.
  copy->Assign(*string);
  // Only the width of the box matters, so the wrapped text can be taller than the box. Wrapping
  // starts from the parser's current attributes and measures with the same parser.
  copy->SetParaValue(QTVxLayout::Wrap(parser->GetShownText(), box.Diagonal().x, parser->GetCurrentCharAttributes(),
                                      parser->GetTabSpacing(), measure));
  // Set after the new text, so that the wrapped lines count as what the copy shows.
  copy->SetParaStringValid(true);
  return copy;
}
