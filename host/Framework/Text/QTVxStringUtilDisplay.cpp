/*
 * Turns strings into display list items. A QTVxStringLayout gives the fragments of the lines in
 * local coordinates, a matrix takes them into the plane of the string, and a Pen adds them in the
 * string's colour under the item id of the caller. Runs and stacks go through one loop, while text
 * on an arc is placed character by character. The frame and the background find their corners in
 * the same way, but the background bypasses the Pen because it has a colour of its own. Nothing is
 * kept between calls.
 */
#include "host/Foundation/Styles/NZxLayerStyle.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Text/QTVxStringLayout.h"
#include "host/Framework/Text/QTVxStringUtil.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

namespace {

/// Above the baseline, in heights of the letters.
constexpr double kUnderlineHeight = -0.15;
constexpr double kStrikeThroughHeight = 0.4;

/// Adds items in the colour of a string.
class Pen {
 public:
  // The colour is settled once, here, and the same attribute object is then pushed on each item
  // that this pen adds.
  Pen(const WNxString& string, GJxDisplayList& list, const QTVxStringUtil::DrawOptions& options)
      : m_list(list), m_itemId(options.itemId) {
    // A layer in the options replaces the string's own, but it only affects the colour if the
    // string is coloured by layer; otherwise the string's stored colour is used.
    const auto layer = options.layer ? options.layer : XLxTextStyleWrapper(&string).GetLayer();
    m_color = MakeSmart<GJxColorMaterialPrimAttr>(
        HWxMaterial(layer && string.IsColorByLayer() ? layer->Color() : string.GetColor()));
  }

  template <class T>
  ZObRef<T> Add(auto&&... args) const {
    // The item is created in the segment of the list that will hold it. The arguments are passed
    // on as lvalues, so the caller's objects are not moved from.
    const auto item = ZObNew<T>(m_list.Segment(), args...);
    item->PushAttribute(m_color);
    m_list.Add(item, m_itemId);
    return item;
  }

  ZObRef<GJxDisplayListText> Text(const std::u16string& text, int32_t font, const OgmPoint3d& position,
                                  const OgmVector3d& direction) const {
    const auto item = Add<GJxDisplayListText>(text, position, direction);
    item->SetStyleID(font);
    return item;
  }

 private:
  GJxDisplayList& m_list;
  int32_t m_itemId;
  SmartPtr<GJxPrimitiveAttr> m_color;
};

/// The stack goes into a list of its own, whose transform makes its letters smaller.
void DrawStack(const WNxString& string, GJxDisplayList& list, const QTVxStringUtil::DrawOptions& options,
               const StringFrag& fragment, const HWxTextStyle& font, const OgmMatrix3d& placement) {
  // The positions below are divided by the scale, so zero must not get past this line.
  const double scale = fragment.attributes.stackScale;
  if (scale <= 0) return;
  const QTVxStackLayout stack(fragment.text, fragment.attributes, font);
  const auto group = ZObNew<GJxDisplayList>(list.Segment());
  // The scaling applies first and the placement after it, so the list's own coordinates are those
  // of the unscaled letters.
  group->SetTransform(placement * OgmMatrix3d::scaling(scale));
  list.Add(group, options.itemId);

  const Pen pen(string, *group, options);
  // Cancels the scaling of the group for positions, so that only the letters shrink. With a scale
  // of 0.5, x = 3 is stored as 6, and the transform brings it back to 3.
  const auto at = [scale](double x, double y) { return OgmPoint3d(x / scale, y / scale, 0); };
  for (const QTVxStackLayout::Half& half : {stack.upper, stack.lower}) {
    if (!half.text.empty()) pen.Text(half.text, fragment.attributes.styleIndex, at(half.x, half.baseline), {});
  }
  if (stack.style == QTVx::kHorizontalStack) {
    // The bar runs over the full width of the stack, halfway between its top and bottom.
    const double middle = (stack.Top() + stack.Bottom()) / 2;
    pen.Add<GJxDisplayListLine>(at(0, middle), at(stack.width, middle));
  } else if (stack.style == QTVx::kDiagonalStack) {
    // The font measures the slash at full size, so the width is scaled to match the stack's
    // measures. A slash 4 wide at scale 0.5 takes 2, and the line rises over those 2 units to end
    // where the lower half begins.
    const double slashWidth = font.GetTextWidth(u"/") * scale;
    pen.Add<GJxDisplayListLine>(at(stack.lower.x - slashWidth, stack.Bottom()), at(stack.lower.x, stack.Top()));
  }
}

// Expects a placement whose origin is the start of the run on its baseline. The rules are computed
// in the run's own coordinates and both ends are transformed, so they turn with the text. For a
// font height of 10 the underline lies 1.5 below the baseline and the strike-through 4 above it.
void DrawRun(const Pen& pen, const StringFrag& fragment, const HWxTextStyle& font, const OgmMatrix3d& placement) {
  pen.Text(fragment.text, fragment.attributes.styleIndex, placement.origin(), placement.xAxis());
  const auto rule = [&](double share) {
    const double y = share * font.GetHeight();
    pen.Add<GJxDisplayListLine>(placement * OgmPoint3d(0, y, 0), placement * OgmPoint3d(fragment.width, y, 0));
  };
  if (font.IsUnderline()) rule(kUnderlineHeight);
  if (font.IsStrikeThrough()) rule(kStrikeThroughHeight);
}

/// The place `length` along the string's arc, with the x axis for its direction.
OgmMatrix3d PlaceOnArc(const WNxString& string, double length) {
  // A straight string is handled apart because the radius is 1 / curvature. Otherwise the place is
  // turned about a centre on the y axis: with curvature 0.5 the centre is (0, 2), and a length of
  // 3.14 gives an angle of 1.57, which takes the origin to about (2, 2). A negative curvature puts
  // the centre below and bends the text downwards.
  const double curvature = string.GetCurvature();
  const OgmMatrix3d along = curvature == 0
                                ? OgmMatrix3d::translation({length, 0, 0})
                                : OgmMatrix3d::rotation(length * curvature, OgmVector3d::kZAxis, {0, 1 / curvature, 0});
  // Read from right to left: along the arc, then the string's rotation, then its position.
  return OgmMatrix3d::translation(string.GetPosition().asVector()) *
         OgmMatrix3d::rotation(string.GetRotation(), OgmVector3d::kZAxis) * along;
}

/// A surrogate pair is one character.
size_t CharacterLength(std::u16string_view text) {
  // The top six bits mark the second half of a pair, which covers 0xDC00 to 0xDFFF. Only the
  // second unit is tested, and a lone last unit counts as one character.
  constexpr char16_t kTagMask = 0xFC00, kLowSurrogate = 0xDC00;
  return text.size() > 1 && (text[1] & kTagMask) == kLowSurrogate ? 2 : 1;
}

std::vector<OgmPoint3d> CornersOrFrame(const WNxString& string, std::span<const OgmPoint3d> corners, ZPxSceneDoc* doc,
                                       QTVxUtilContext* context) {
  // Corners from the caller are used as they are, so they must already be in the plane of the
  // string. No layout is made in this case, and the context stays unfilled.
  if (!corners.empty()) return {corners.begin(), corners.end()};
  const QTVxStringLayout layout(string, doc, context);
  const auto [low, high] = layout.LocalFrame();
  // The corners go around the frame, so that neighbours in the vector share an edge. Both the
  // outline and the triangle fan depend on this order.
  std::vector<OgmPoint3d> frame{low, {high.x, low.y, 0}, high, {low.x, high.y, 0}};
  for (OgmPoint3d& corner : frame) corner.transformBy(layout.Placement());
  return frame;
}

}  // namespace

bool QTVxStringUtil::GetDisplayList(String string, List list, ZPxSceneDoc* doc, const DrawOptions& options) {
  if (!string || !list) return false;
  const QTVxStringLayout layout(*string, doc, options.context);
  const OgmMatrix3d placement = layout.Placement();
  const Pen pen(*string, *list, options);
  for (const QTVxLayout::Line& line : layout.Lines()) {
    for (const StringFrag& fragment : line.frags) {
      // The fragment's offset is applied in local coordinates, before the rotation and position of
      // the string.
      const OgmMatrix3d start = placement * OgmMatrix3d::translation({line.x + fragment.x, line.baseline, 0});
      if (fragment.type == QTVx::kStackFrag) {
        DrawStack(*string, *list, options, fragment, layout.FontOf(fragment), start);
      } else if (fragment.type != QTVx::kTabFrag && !fragment.text.empty()) {
        DrawRun(pen, fragment, layout.FontOf(fragment), start);
      }
    }
  }
  return true;
}

bool QTVxStringUtil::GetGeometryTextDisplayList(String string, List list, ZPxSceneDoc* doc, int32_t itemId) {
  if (!string || !list) return false;
  const QTVxStringLayout layout(*string, doc);
  // Takes the place of the translation in Placement(): the anchor is subtracted here, since
  // PlaceOnArc() only knows the position and rotation of the string.
  const OgmPoint3d anchor = layout.Anchor();
  const Pen pen(*string, *list, {.itemId = itemId});
  for (const QTVxLayout::Line& line : layout.Lines()) {
    for (const StringFrag& fragment : line.frags) {
      if (fragment.type == QTVx::kTabFrag) continue;
      double x = line.x + fragment.x - anchor.x;
      for (std::u16string_view rest = fragment.text; !rest.empty(); rest.remove_prefix(CharacterLength(rest))) {
        const std::u16string character(rest.substr(0, CharacterLength(rest)));
        const double width = layout.FontOf(fragment).GetTextWidth(character);
        // The middle of the character is what is put on the arc, to match the hotspot set below.
        // Characters 4 and 6 wide that start at x = 0 are centred at 2 and 7.
        const OgmMatrix3d place = PlaceOnArc(*string, x + width / 2);
        pen.Text(character, fragment.attributes.styleIndex, place * OgmPoint3d(0, line.baseline - anchor.y, 0),
                 place.xAxis())
            ->SetHotspot(GJxDisplayListText::kLowerCenter);
        x += width;
      }
    }
  }
  return true;
}

bool QTVxStringUtil::GetTextBoxDisplayList(String string, List list, std::span<const OgmPoint3d> corners,
                                           const DrawOptions& options) {
  if (!string || !list) return false;
  // Having no frame counts as success; false is kept for a missing string or list.
  if (string->GetBoxType() == WNxBaseString::kNoBox) return true;
  const auto frame = CornersOrFrame(*string, corners, ZPxSceneDoc::Of(list), options.context);
  const Pen pen(*string, *list, options);
  // The modulo closes the outline: with four corners the last line goes from corner 3 back to
  // corner 0.
  for (size_t i = 0; i < frame.size(); ++i) pen.Add<GJxDisplayListLine>(frame[i], frame[(i + 1) % frame.size()]);
  return true;
}

bool QTVxStringUtil::GetTextBackgroundFillDisplayList(String string, List list, std::span<const OgmPoint3d> corners) {
  if (!string || !list) return false;
  if (!string->UseBackgroundColor()) return true;
  GJxDisplayListMesh::Data fill;
  fill.points = CornersOrFrame(*string, corners, ZPxSceneDoc::Of(list), nullptr);
  fill.colors = {string->GetBackgroundColor()};
  // The triangles all start from the first corner, so corners given by the caller should go around
  // a convex outline.
  fill.style = GJxDisplayListMesh::kTriangleFan;
  // Put before the items already in the list, so this may be called after the text was added.
  list->AddFront(ZObNew<GJxDisplayListMesh>(list->Segment(), std::move(fill)));
  return true;
}

ZObRef<GJxDisplayListText> QTVxStringUtil::GenItemText(String string, List list, std::u16string text, int32_t font,
                                                       const OgmPoint3d& position, const OgmVector3d& direction) {
  // Empty options mean item id 0 and the string's own layer.
  return string && list ? Pen(*string, *list, {}).Text(text, font, position, direction) : nullptr;
}
