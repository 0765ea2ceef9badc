/*
 * Turns sketch geometry into display list items. GenItem finds the concrete type by casting and
 * hands over to the builder for it, which makes the drawable in the list's segment and, when
 * asked, ties it to its geometry by a model proxy. A null result stands for geometry with nothing
 * to draw, be it missing, suppressed, unbounded or without a curve. Beside the builders there are
 * an override of an item's colour and line style, two tests on documents, and lookups of the
 * dimensions related to a line or a curve.
 */
#include "host/Foundation/OZxDocument.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Scene/Sketches/KQxDisplayListBuilder.h"

namespace KQxDisplayListBuilder {

namespace {

constexpr float kPointScale = 4.0f;
constexpr double kCenterMarkPixels = 10.0;
// Equals the reach of the mark's outermost strokes, which GenItemCenterPoint draws out to 0.4 from
// the point.
constexpr double kCenterMarkSize = 0.4;

OgmPoint3d At(const OgmPoint2d& point) { return {point.x, point.y, 0}; }

bool InInactiveSketch(const WNxGeometry2& geometry) {
  const auto sketch = geometry.GetPlanarSketch();
  // Geometry without a sketch does not count as inactive, so it is drawn.
  return sketch && !sketch->IsActive();
}

/// A point that its curve hides: the centre of an arc handle or of an arc whose centre is hidden, the tip of a
/// spline handle outside the edited sketch, or an end of an arc handle that is not active.
bool IsSuppressed(const WNxPoint2& point) {
  // In each list of uses only the first one decides, and the test for an empty list must come
  // before front().
  const auto centerUses = point.GetCenterUses();
  if (!centerUses.empty()) {
    const auto& first = centerUses.front();
    if (first.IsKindOf<WNxArcHandle2>()) return true;
    if (first.IsKindOf<WNxArc2>() && first->IsGeomFlagOn(WNxGeometry2::kHiddenCenterFlag)) return true;
  }
  if (point.IsSplineHandleTip() && InInactiveSketch(point)) return true;
  const auto curveUses = point.GetCurveUses();
  if (curveUses.empty()) return false;
  const auto& first = curveUses.front();
  // An active handle keeps its end points. Ends are compared by identity, so another point at the
  // same position is not mistaken for one.
  return first.IsKindOf<WNxArcHandle2>() && !first->IsGeomFlagOn(WNxGeometry2::kActiveHandleFlag) &&
         (first->GetStartPoint().Get() == &point || first->GetEndPoint().Get() == &point);
}

template <class Entity>
Item SplineItem(const List& list, const ZObRef<Entity>& entity, const std::optional<OgmNurbCurve2d>& curve,
                bool bindProxy) {
  // Splines, reference splines and offset curves share this step and differ only in how they get
  // their curve. An empty optional adds nothing to the list.
  if (!curve) return nullptr;
  const auto item = ZObNew<GJxDisplayListSpline2d>(list->Segment(), *curve);
  return AddItem<KQxCurve2ModelProxy>(list, item, entity, bindProxy);
}

}  // namespace

// Colour and line style are overridden independently, each only where the attribute switches it
// on. Without the attribute the item stays as it is.
void ApplyGraphicsOverride(GJxDisplayListItem& item, const WNxObject& geometry) {
  const auto own = geometry.FindAttribute<WNxGeom2GraphicsAttr>();
  if (!own) return;
  if (own->IsColorOn()) item.PushAttribute(new GJxColorMaterialPrimAttr(own->GetColor(), 1));
  // Each switch counts as 0 or 1 and multiplies its flag, so pattern and scale without weight give
  // kPattern | kScale. If all three are off, no style attribute is pushed.
  const uint32_t aspects = own->IsLinePatternOn() * GJxLineStylePrimAttr::kPattern |
                           own->IsLineWeightOn() * GJxLineStylePrimAttr::kWeight |
                           own->IsLineScaleOn() * GJxLineStylePrimAttr::kScale;
  if (aspects == 0) return;
  // The kernel's line styles are the host's own: they need no conversion.
  auto* const style = new GJxLineStylePrimAttr(own->GetLinestyle(), 1);
  // The line style above was passed in whole, so the aspects must tell which parts of it are
  // overridden.
  style->SetAspects(aspects);
  style->SetClientId(own->GetClientId());
  item.PushAttribute(style);
}

bool DisplayListUsesNodeIds(const List& list) {
  // The document is looked for first, because a false from IsDocumentOfType4 can also mean that
  // none was found, and the negation below would turn that into true.
  if (!list || !QHxDocUtil::DocumentOf(list)) return false;
  return !IsDocumentOfType4(list);
}

bool IsDocumentOfType4(const ZObRefBase& object) {
  // An object that offers no document interface gives false as well, so false alone does not prove
  // a document of another type.
  const auto* const document = GetInterface<OZxDocument>(object);
  return document && document->GetDocumentType() == OZxDocument::kDrawing;
}

// The casts are tried in turn and the first that fits decides. Handles pass the casts to line and
// arc, so those branches drop the handles of an inactive sketch; GenItemLine and GenItemArc do not
// repeat that test when called directly. Geometry that fits no cast gives nullptr.
Item GenItem(const List& list, const ZObRef<WNxGeometry>& geometry, bool bindProxy) {
  if (!list || !geometry) return nullptr;
  if (const auto point = ZObRef<WNxPoint2>::DynamicCast(geometry)) return GenItemPoint(list, point, bindProxy);
  if (const auto line = ZObRef<WNxLine2>::DynamicCast(geometry)) {
    if (line.IsKindOf<WNxHandle2>() && InInactiveSketch(*line)) return nullptr;
    return GenItemLine(list, line, bindProxy);
  }
  if (const auto arc = ZObRef<WNxArc2>::DynamicCast(geometry)) {
    if (arc.IsKindOf<WNxArcHandle2>() && InInactiveSketch(*arc)) return nullptr;
    return GenItemArc(list, arc, bindProxy);
  }
  if (const auto ellipse = ZObRef<WNxEllipticArc2>::DynamicCast(geometry)) {
    return GenItemEllipse2(list, ellipse, bindProxy);
  }
  if (const auto spline = ZObRef<WNxSpline2>::DynamicCast(geometry)) return GenItemSpline2(list, spline, bindProxy);
  if (const auto spline = ZObRef<WNxRefSpline>::DynamicCast(geometry)) return GenItemSpline2(list, spline, bindProxy);
  if (const auto offset = ZObRef<WNxOffsetCurve2>::DynamicCast(geometry)) {
    return GenItemOffsetCurve2(list, offset, bindProxy);
  }
  return nullptr;
}

Item GenItemPoint(const List& list, const ZObRef<WNxPoint2>& point, bool bindProxy) {
  if (!list || !point || IsSuppressed(*point)) return nullptr;
  const auto item = ZObNew<GJxDisplayListPoint>(list->Segment(), At(point->GetPosition()), -1);
  item->SetScaleFactor(kPointScale);
  return AddItem<KQxPoint2ModelProxy>(list, item, point, bindProxy);
}

// IsSuppressed is not asked here, so a centre that GenItemPoint leaves out can still get its mark.
Item GenItemCenterPoint(const List& list, const ZObRef<WNxPoint2>& point, bool bindProxy) {
  if (!list || !point) return nullptr;
  const auto [x, y] = point->GetPosition();
  const auto item = ZObNew<GJxDisplayListPolyLineSet>(list->Segment());
  GJxDisplayListPolyLineSet::Polylines polylines;
  // For a point at (5, 3) the horizontal arm has strokes at y 3 from x 4.6 to 4.8, 4.9 to 5.1 and
  // 5.2 to 5.4, and the vertical arm does the same along y. The first entry spells out std::pair
  // so that the braced ones take its type.
  for (const auto& [from, to] : {std::pair(OgmPoint2d(x - 0.1, y), OgmPoint2d(x + 0.1, y)),
                                 {OgmPoint2d(x, y - 0.1), OgmPoint2d(x, y + 0.1)},
                                 {OgmPoint2d(x - 0.4, y), OgmPoint2d(x - 0.2, y)},
                                 {OgmPoint2d(x + 0.2, y), OgmPoint2d(x + 0.4, y)},
                                 {OgmPoint2d(x, y - 0.4), OgmPoint2d(x, y - 0.2)},
                                 {OgmPoint2d(x, y + 0.2), OgmPoint2d(x, y + 0.4)}}) {
    polylines.push_back({At(from), At(to)});
  }
  item->SetPolylines(std::move(polylines));
  // The strokes are in sketch coordinates, so the anchor is the point itself and not the origin.
  item->PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kCenterMarkPixels, At({x, y}), kCenterMarkSize, 1));
  // Unlike the others, the mark has its proxy before it joins the list.
  if (bindProxy) item->BindModelProxy(MakeSmart<KQxPoint2ModelProxy>(point));
  list->Add(item, ItemIdentifier(list, *point));
  return item;
}

Item GenItemLine(const List& list, const ZObRef<WNxLine2>& line, bool bindProxy) {
  // IsBounded guards the two end points, which are read below without a null test.
  if (!list || !line || !line->IsBounded()) return nullptr;
  const auto item = ZObNew<GJxDisplayListLine>(list->Segment(), At(line->GetStartPoint()->GetPosition()),
                                               At(line->GetEndPoint()->GetPosition()));
  return AddItem<KQxCurve2ModelProxy>(list, item, line, bindProxy);
}

Item GenItemArc(const List& list, const ZObRef<WNxArc2>& arc, bool bindProxy) {
  if (!list || !arc) return nullptr;
  const auto curve = arc->GetArc();
  if (!curve) return nullptr;
  const auto item = ZObNew<GJxDisplayListArc2>(list->Segment(), *curve);
  return AddItem<KQxCurve2ModelProxy>(list, item, arc, bindProxy);
}

Item GenItemEllipse2(const List& list, const ZObRef<WNxEllipticArc2>& arc, bool bindProxy) {
  if (!list || !arc) return nullptr;
  const auto curve = arc->GetEllipArc();
  if (!curve) return nullptr;
  const auto item = ZObNew<GJxDisplayListEllipArc2>(list->Segment(), *curve);
  return AddItem<KQxCurve2ModelProxy>(list, item, arc, bindProxy);
}

Item GenItemSpline2(const List& list, const ZObRef<WNxSpline2>& spline, bool bindProxy) {
  if (!list || !spline) return nullptr;
  return SplineItem(list, spline, spline->GetNurb(), bindProxy);
}

Item GenItemSpline2(const List& list, const ZObRef<WNxRefSpline>& spline, bool bindProxy) {
  // The kernel lends its curve; the item keeps a copy of its own, so nothing outlives the call.
  if (!list || !spline) return nullptr;
  // The curve is copied into the optional to fit SplineItem, so the empty case does not arise
  // here.
  return SplineItem(list, spline, std::optional(spline->GetNurb()), bindProxy);
}

Item GenItemOffsetCurve2(const List& list, const ZObRef<WNxOffsetCurve2>& curve, bool bindProxy) {
  if (!list || !curve) return nullptr;
  return SplineItem(list, curve, curve->GetNurb(), bindProxy);
}

// Both ends of the line must have a distance dimension, and the first one at the start is
// returned. With a dimension at one end only, the result is null.
ZObRef<WNxConstraint2> FindHandleDistanceDimension2(const ZObRef<WNxLine2>& line) {
  const auto sketch = line ? line->GetPlanarSketch() : nullptr;
  if (!sketch || !line->GetStartPoint() || !line->GetEndPoint()) return nullptr;
  const auto atStart = sketch->GetRelatedConstraints<WNxDistanceDimension2>(line->GetStartPoint());
  const auto atEnd = sketch->GetRelatedConstraints<WNxDistanceDimension2>(line->GetEndPoint());
  return atStart.empty() || atEnd.empty() ? nullptr : ZObRef<WNxConstraint2>(atStart.front());
}

ZObRef<WNxConstraint2> FindRadiusDimension2(const ZObRef<WNxGeometry2>& geometry) {
  const auto sketch = geometry ? geometry->GetPlanarSketch() : nullptr;
  if (!sketch) return nullptr;
  const auto radii = sketch->GetRelatedConstraints<WNxRadius2>(geometry);
  // If several radius dimensions relate to the geometry, the first one listed is taken.
  return radii.empty() ? nullptr : ZObRef<WNxConstraint2>(radii.front());
}

}  // namespace KQxDisplayListBuilder
