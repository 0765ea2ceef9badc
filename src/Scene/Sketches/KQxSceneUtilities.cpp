/*
 * Builds the display lists of texts: the laid-out text, its background fill and the eight grips
 * around its box. Each text gets a group of its own, whose contents carry the text's proxy. Fill
 * and grips start from the raw box corners, let GenTextMinMaxPoints shift or replace them, and
 * only then turn the points with the text. Measuring sets the text's rotation to zero for the
 * length of the call and then restores it.
 */
#include "src/Scene/Sketches/KQxSceneUtilities.h"

#include <array>

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Text/QTVxStringUtil.h"
#include "host/Kernel/Text/WNxString.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/DisplayLists/XLxSceneUtilities.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "host/Text/GJxTextStyleManager.h"
#include "src/Main/Scenes/KQxSceneDoc.h"

namespace KQxSceneUtilities {

namespace {

/// A turn smaller than this leaves grips and fills where they are.
constexpr double kRotationTolerance = 0.0001;
/// A box narrower than this holds no laid-out text.
constexpr double kNarrowestBox = 0.5;

/// Runs `measure` on the text as it stands unturned, and turns it back.
template <class Measure>
auto Unturned(WNxString& text, Measure measure) {
  // The text itself is changed while `measure` runs, but only if it is turned. The result is held
  // as a value before the rotation returns.
  const double rotation = text.GetRotation();
  if (rotation != 0) text.SetRotation(0);
  auto result = measure();
  if (rotation != 0) text.SetRotation(rotation);
  return result;
}

/// Turns the points about the z axis through the text's position, when the text is turned at all.
template <size_t N>
void TurnWithText(const WNxString& text, std::array<OgmPoint3d, N>& points) {
  // The points must come from the unturned box. They are turned in place, so a second call would
  // turn them twice.
  const double rotation = text.GetRotation();
  if (std::abs(rotation) <= kRotationTolerance) return;
  for (OgmPoint3d& point : points) point.rotateBy(rotation, OgmVector3d::kZAxis, text.GetPosition());
}

/// The text's items with a proxy of it, in a group that carries it too, added to the list.
Item Finish(const List& list, const List& group, const Text& text) {
  // SetModelProxyOnChildren leaves the list it is given untouched, so the group gets the proxy
  // separately. Whatever should carry it must be in the group by now.
  const SmartPtr<GJxModelProxy> proxy = MakeSmart<KQxStringProxy>(text);
  SetModelProxyOnChildren(group, proxy);
  group->SetModelProxy(proxy);
  list->Add(group, 0);
  return group;
}

/// Lays a multi-line text out in a copy wrapped to the box, turned and placed as the text is.
void LayOutInBox(WNxString& text, const List& group, const OgmPoint3d& lowerLeft, const OgmPoint3d& upperRight,
                 ZPxSceneDoc* doc) {
  // Growing the box from one corner to the other gives the same box whichever corner has the
  // greater y.
  BBox box(lowerLeft);
  box.Extend(upperRight);
  // Wrapping is done without rotation, so that text and box share their axes; the copy gets its
  // turn and position afterwards. If there is no copy, the group stays empty.
  const Text resized = Unturned(text, [&] { return QTVxStringUtil::Resize(&text, box, doc); });
  if (!resized) return;
  resized->SetRotation(text.GetRotation());
  resized->SetPosition(text.GetPosition());
  QTVxStringUtil::GetDisplayList(resized, group, doc, {});
  // The copy belongs to this function and must last until its display list has been made.
  ZOb::Delete(resized);
}

}  // namespace

Item GenItemText(const List& list, const Text& text, const OgmPoint3d& lowerLeft, const OgmPoint3d& upperRight,
                 ZPxSceneDoc* doc) {
  if (!list || !text) return nullptr;
  const auto group = ZObNew<GJxDisplayList>(list->Segment());
  switch (text->GetTextType()) {
    case WNxString::kBoxedText:
    case WNxString::kPointText: {
      // A box from x 1 to 1.3 is too narrow, and corners swapped in x give a negative width. In
      // both cases the text is drawn as it stands, without wrapping.
      const bool fits = lowerLeft.x < upperRight.x && upperRight.x - lowerLeft.x >= kNarrowestBox;
      if (text->IsSingleLineText() || !fits) {
        QTVxStringUtil::GetDisplayList(text, group, doc, {});
      } else {
        LayOutInBox(*text, group, lowerLeft, upperRight, doc);
      }
      // The fill needs the raw corners, since it applies the shift for justification itself. It
      // joins the group before Finish, so it gets the proxy too.
      if (text->GetTextType() == WNxString::kBoxedText) {
        GenTextBackgroundFill(group, text, lowerLeft, upperRight, doc);
      }
      break;
    }
    case WNxString::kGeometryText:
      QTVxStringUtil::GetGeometryTextDisplayList(text, group, doc, 0);
      break;
  }
  return Finish(list, group, text);
}

// Without box corners there is neither wrapping nor a background fill.
Item GenItemText(const List& list, const Text& text, ZPxSceneDoc* doc) {
  if (!list || !text) return nullptr;
  const auto group = ZObNew<GJxDisplayList>(list->Segment());
  switch (text->GetTextType()) {
    case WNxString::kGeometryText:
      QTVxStringUtil::GetGeometryTextDisplayList(text, group, doc, 0);
      break;
    case WNxString::kBoxedText:
    case WNxString::kPointText:
      QTVxStringUtil::GetDisplayList(text, group, doc, {});
      break;
  }
  return Finish(list, group, text);
}

void GenTextBackgroundFill(const List& list, const Text& text, OgmPoint3d lowerLeft, OgmPoint3d upperRight,
                           ZPxSceneDoc* doc) {
  if (!list || !text || !text->UseBackgroundColor()) return;
  GenTextMinMaxPoints(text, lowerLeft, upperRight, doc);
  const double minX = std::min(lowerLeft.x, upperRight.x);
  const double maxX = std::max(lowerLeft.x, upperRight.x);
  const double minY = std::min(lowerLeft.y, upperRight.y);
  const double maxY = std::max(lowerLeft.y, upperRight.y);
  // The corners run counter-clockwise from the lower right.
  std::array<OgmPoint3d, 4> corners{{{maxX, minY, 0}, {maxX, maxY, 0}, {minX, maxY, 0}, {minX, minY, 0}}};
  TurnWithText(*text, corners);
  QTVxStringUtil::GetTextBackgroundFillDisplayList(text, list, corners);
}

// Changes the corners in place, so calling it twice on the same pair would apply the shift twice.
// The result holds for the unturned text, and callers turn their points afterwards.
void GenTextMinMaxPoints(const Text& text, OgmPoint3d& lowerLeft, OgmPoint3d& upperRight, ZPxSceneDoc* doc) {
  if (!text) return;
  if (text->HasTextBoxGeom()) {
    const double width = upperRight.x - lowerLeft.x;
    const double height = upperRight.y - lowerLeft.y;
    double left = 0;
    if (text->GetHorizontalJust() == WNxString::kCenter) left = width / 2;
    if (text->GetHorizontalJust() == WNxString::kRight) left = width;
    double up = 0;
    if (text->GetVerticalJust() == WNxString::kMiddle) up = height / 2;
    if (text->GetVerticalJust() == WNxString::kBottom || text->GetVerticalJust() == WNxString::kBaseline) up = height;
    // In a box 4 wide and 2 high, right and middle justification give left 4 and up 1, so both
    // corners move by (-4, 1) and the size stays the same.
    const OgmVector3d step(-left, up, 0);
    lowerLeft += step;
    upperRight += step;
  }
  // A box that is wide enough is kept. Otherwise the measured extents replace both corners, shift
  // included, and an empty measurement puts both at the origin.
  if (lowerLeft.x + kNarrowestBox < upperRight.x) return;
  const BBox measured = Unturned(*text, [&] { return QTVxStringUtil::GetBBox(text, doc); });
  lowerLeft = measured.IsEmpty() ? OgmPoint3d() : measured.min;
  upperRight = measured.IsEmpty() ? OgmPoint3d() : measured.max;
  if (text->GetVerticalJust() == WNxString::kBaseline && text->GetSketch()) {
    const OgmVector3d offset =
        Unturned(*text, [&] { return QTVxStringUtil::GetLocalOffset(text, text->GetRefPointType(), doc); });
    lowerLeft.y += offset.y;
  }
}

void GenTextHotPoints(const List& list, const Text& text, OgmPoint3d lowerLeft, OgmPoint3d upperRight,
                      ZPxSceneDoc* doc) {
  if (!list || !text) return;
  GenTextMinMaxPoints(text, lowerLeft, upperRight, doc);
  const double minX = std::min(lowerLeft.x, upperRight.x);
  const double maxX = std::max(lowerLeft.x, upperRight.x);
  const double minY = std::min(lowerLeft.y, upperRight.y);
  const double maxY = std::max(lowerLeft.y, upperRight.y);
  const double midX = (lowerLeft.x + upperRight.x) / 2;
  const double midY = (lowerLeft.y + upperRight.y) / 2;
  // Starting at the lower left, corners and edge middles alternate clockwise, so opposite grips
  // are four apart: a final box from (0, 0) to (4, 2) has grip 1 at (0, 1) and grip 5 at (4, 1).
  std::array<OgmPoint3d, 8> points{{{lowerLeft.x, lowerLeft.y, 0},
                                    {minX, midY, 0},
                                    {minX, maxY, 0},
                                    {midX, maxY, 0},
                                    {upperRight.x, upperRight.y, 0},
                                    {maxX, midY, 0},
                                    {maxX, minY, 0},
                                    {midX, minY, 0}}};
  TurnWithText(*text, points);
  const SmartPtr<GJxModelProxy> proxy = MakeSmart<KQxStringProxy>(text);
  for (size_t i = 0; i < points.size(); ++i) {
    const auto grip = XLxSceneUtilities::GenItemHotPoint(list, points[i], 0);
    // The id is the index in `points`, so reordering that array changes which id a grip gets.
    grip->SetItemID(static_cast<int32_t>(i));
    grip->SetModelProxy(proxy);
  }
}

ZObRef<GJxDisplayListText> GenItemText(const List& list, std::u16string string, int32_t styleId,
                                       const OgmPoint3d& position, const OgmVector3d& direction) {
  if (!list) return nullptr;
  const auto item = ZObNew<GJxDisplayListText>(list->Segment(), std::move(string), position, direction);
  item->SetStyleID(styleId);
  // Items of a document's scene draw in the fonts of the document that is being worked in.
  if (list->Segment().IsTransacted()) {
    // If the active document is of another kind, the item still joins the list, only without this
    // attribute.
    if (auto* const doc = dynamic_cast<KQxSceneDoc*>(QHxDocUtil::GetActiveDocument())) {
      item->PushAttribute(new GJxTextStyleManagerPrimAttr(&doc->GetTextStyleManager(), 1));
    }
  }
  list->Add(item, 0);
  return item;
}

// Descends into nested lists and skips null entries, but does not set the proxy on `list` itself.
void SetModelProxyOnChildren(const List& list, const SmartPtr<GJxModelProxy>& proxy) {
  if (!list) return;
  // Runs over a copy of the item list, so the loop does not depend on the list's own container
  // while its items change.
  for (const Item& item : std::vector<Item>(list->GetItemList())) {
    if (!item) continue;
    item->SetModelProxy(proxy);
    if (const auto inner = ZObRef<GJxDisplayList>::DynamicCast(item)) SetModelProxyOnChildren(inner, proxy);
  }
}

}  // namespace KQxSceneUtilities
