/*
 * Cuts a tree of display lists to the crop rectangle, editing the lists in place.
 * `KQxClipPlwnDisplayList` starts a `ListClipper` on the outermost list, and each nested list gets
 * one of its own, whose boundary is the parent's seen through the transform of that list. Leaves
 * are therefore tested in their own coordinates. The clippers share one observer, which hands
 * identifiers and attributes on to new pieces and remembers the complex lists from which a leaf
 * was removed. It empties those when it is destroyed, after the walk.
 */
#include "src/Scene/Underlays/KQxPlwnUnderlayClipper.h"

#include "host/Geometry/OgmSplineTrim.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"
#include "host/Scene/DisplayLists/GJxDisplayListText.h"
#include "src/Scene/Underlays/KQxPlwnCropBoundary.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"

namespace {

using KQxPlwnUnderlayUtil::Item;
using KQxPlwnUnderlayUtil::List;
using Polyline = KQxPlwnCropBoundary::Polyline;

/// Follows the edits of a clipping, so that what remains can still be told by its index.
class KQxPlwnUnderlayClippingObserver {
 public:
  KQxPlwnUnderlayClippingObserver() = default;
  // A copy would empty the same lists again from its own destructor.
  KQxPlwnUnderlayClippingObserver(const KQxPlwnUnderlayClippingObserver&) = delete;
  // Emptying has to wait until here, because clippers further up the walk may still be editing
  // these lists. A list can be noted more than once, as each removed leaf adds it again.
  ~KQxPlwnUnderlayClippingObserver() {
    for (const List& list : m_touchedComplexLists) {
      if (list) list->RemoveAll();
    }
  }

  /// Before a list is edited. One that has been clipped before keeps its numbers.
  static void NumberLeaves(const GJxDisplayList& list) {
    int32_t place = 0;
    for (const Item& item : list.GetItemList()) {
      // Empty items and nested lists count as well, so the number is the place in the full list:
      // in a line, a list and an arc, the line gets 1 and the arc 3. `GeometryCollector` finds a
      // leaf by this number less one.
      ++place;
      // An identifier of 1 or more stems from an earlier numbering. Places may have shifted since,
      // so numbering anew would point to other leaves.
      if (item && !item.IsKindOf<GJxDisplayList>() && item->GetItemID() < 1) item->SetItemID(place);
    }
  }

  void OnRemoving(const Item& item) {
    const auto line = ZObRef<GJxDisplayListLine>::DynamicCast(item);
    // A line without length draws nothing of the entity, so losing it does not condemn the complex
    // list.
    if (line && WNxPlwnUnderlayUtil::IsDegenerateCurve(line->GetLine())) return;
    if (const List complex = KQxPlwnUnderlayUtil::IsItemFromComplexDisplayList(item->GetParent())) {
      m_touchedComplexLists.push_back(complex);
    }
  }

  // The piece takes the identity of its source, as its own place in the list no longer tells where
  // it came from. Of the attributes, just the four types listed here are carried over.
  static void OnNewElement(GJxDisplayListItem& piece, const GJxDisplayListItem& source) {
    using namespace GJxPrimitiveAttrType;
    piece.SetItemID(source.GetItemID());
    piece.SetModelProxy(source.GetModelProxy());
    piece.SetFlag(GJxDisplayListItem::kClipped);
    if (!source.GetAttributes()) return;
    for (const auto type : {kEnableDepthModify, kColorMaterial, kLineStyle, kVisibility}) {
      if (GJxPrimitiveAttr* const attribute = source.GetAttributes()->Find(type)) piece.PushAttribute(attribute);
    }
  }

 private:
  std::vector<List> m_touchedComplexLists;
};

// Five points for four corners: the first is repeated so that the closing side is tested too. An
// empty box gives a single point, which has no segments and so counts as uncut; a text without
// extent stays.
Polyline OutlineOf(const BBox& box) {
  if (box.IsEmpty()) return {OgmPoint3d()};
  const OgmPoint3d first{box.min.x, box.min.y, 0};
  return {first, {box.max.x, box.min.y, 0}, {box.max.x, box.max.y, 0}, {box.min.x, box.max.y, 0}, first};
}

/// Clips the items of one list. Each function answers whether it changed anything.
class ListClipper {
 public:
  // A list without a transform shares the space of its parent, so the boundary passes through
  // unchanged.
  ListClipper(GJxDisplayList& list, const KQxPlwnCropBoundary& outer, KQxPlwnUnderlayClippingObserver& observer)
      : m_list(list),
        m_boundary(outer.SeenThrough(list.GetTransform().value_or(OgmMatrix3d()))),
        m_observer(observer) {}

  bool ClipAll() {
    m_observer.NumberLeaves(m_list);
    bool changed = false;
    // Walks a copy, since `Clip` adds and removes items of the list. New pieces are thus not
    // clipped again, and the copy's references keep removed items alive for the rest of the loop.
    for (const Item& item : std::vector(m_list.GetItemList())) changed |= Clip(item.Get());
    m_list.Compact();
    return changed;
  }

 private:
  // The order of the tests matters: a line must be caught before the general curve, because
  // `ClipCurve` makes no pieces for lines. Items of a kind not named here are left as they are.
  bool Clip(GJxDisplayListItem* item) {
    if (auto* const list = ZObCast<GJxDisplayList>(item)) return ListClipper(*list, m_boundary, m_observer).ClipAll();
    if (auto* const point = ZObCast<GJxDisplayListPoint>(item))
      return RemoveIf(!m_boundary.Contains(point->GetPoint()), item);
    if (auto* const line = ZObCast<GJxDisplayListLine>(item)) return ClipLine(*line);
    if (auto* const curve = ZObCast<GJxDisplayListCurve>(item)) return ClipCurve(*curve);
    // The outline must be inside as a whole. If the crop lies entirely within a large text, the
    // outline is outside and the text goes.
    if (ZObCast<GJxDisplayListText>(item)) return RemoveIf(m_boundary.Clip(OutlineOf(item->BoundingBox())).cut, item);
    // The points are taken in sequence as a polyline. As the rectangle is convex, a mesh whose
    // points are all inside has nothing outside.
    if (auto* const mesh = ZObCast<GJxDisplayListMesh>(item))
      return RemoveIf(m_boundary.Clip(mesh->GetPoints()).cut, item);
    if (auto* const set = ZObCast<GJxDisplayListPolyLineSet>(item)) return ClipPolylineSet(*set);
    auto* const polyline = ZObCast<GJxDisplayListPolyLine>(item);
    return polyline && ClipPolyline(*polyline);
  }

  bool RemoveIf(bool remove, const Item& item) {
    // The observer reads the parent of the item, so it must be told before the item leaves the
    // list.
    if (remove) m_observer.OnRemoving(item);
    return remove && m_list.Remove(item);
  }

  template <class Piece>
  void AddPiece(const GJxDisplayListItem& source, auto&& geometry) {
    m_observer.OnNewElement(*m_list.AddNew<Piece>(std::forward<decltype(geometry)>(geometry)), source);
  }

  // Shortens the line in place rather than replacing it, so identifier and attributes stay. With a
  // crop from 2 to 5 in x, a line along x from 0 to 10 through its middle becomes one from 2 to 5.
  bool ClipLine(GJxDisplayListLine& item) {
    const OgmLineSeg3d line = item.GetLine();
    // Without length there is no parameter range to split, so such a line is judged as a point.
    if (WNxPlwnUnderlayUtil::IsDegenerateCurve(line)) return RemoveIf(!m_boundary.Contains(line.startPoint()), &item);
    const auto [pieces, cut] = m_boundary.Clip(line);
    // Covers both ends of the scale: nothing left removes the line, while an uncut one passes
    // false and stays.
    if (pieces.empty() || !cut) return RemoveIf(cut, &item);
    // A straight line meets a convex area in one stretch, so the first start and the last end
    // bound all that remains.
    item.SetLine({line.evalPoint(pieces.front().lowerBound()), line.evalPoint(pieces.back().upperBound())});
    item.SetFlag(GJxDisplayListItem::kClipped);
    return true;
  }

  bool ClipCurve(const GJxDisplayListCurve& item) {
    const OgmCurve3d& curve = item.GetCurve();
    const auto [pieces, cut] = m_boundary.Clip(curve);
    if (!cut) return false;
    for (const OgmInterval& piece : pieces) {
      // Takes the arc by value, so the angles are set on a copy and the source stays whole for the
      // next piece. The parameter of an arc is its angle, and a piece joined across the seam may
      // end beyond 2π.
      const auto trimmed = [&](auto arc) {
        arc.setAngles(piece.lowerBound(), piece.upperBound());
        return arc;
      };
      if (const auto* const arc = curve.as<OgmCircArc3d>()) AddPiece<GJxDisplayListArc>(item, trimmed(*arc));
      if (const auto* const arc = curve.as<OgmEllipArc3d>()) AddPiece<GJxDisplayListEllipArc>(item, trimmed(*arc));
      if (const auto* const spline = curve.as<OgmSplineEnt3d>())
        AddPiece<GJxDisplayListSpline3d>(item, OgmTrimmed(*spline, piece));
    }
    // Comes after the loop, since each piece still reads the curve and the attributes of the
    // source.
    return RemoveIf(true, &item);
  }

  /// One that was not cut stays unless nothing of it is left, as of one that is a single point.
  bool ClipPolyline(const GJxDisplayListPolyLine& item) {
    if (item.GetPoints().empty()) return false;
    const auto [pieces, cut] = m_boundary.Clip(item.GetPoints());
    if (!cut && !pieces.empty()) return false;
    for (const Polyline& piece : pieces) AddPiece<GJxDisplayListPolyLine>(item, piece);
    return RemoveIf(true, &item);
  }

  // The pieces of all polylines go into one new set, so one identifier still covers them. A single
  // cut replaces the whole set; with none cut, it stays unless nothing is left of any polyline.
  bool ClipPolylineSet(const GJxDisplayListPolyLineSet& item) {
    if (item.GetPolylines().empty()) return false;
    std::vector<Polyline> kept;
    bool anyCut = false;
    for (const Polyline& polyline : item.GetPolylines()) {
      const auto [pieces, cut] = m_boundary.Clip(polyline);
      kept.insert(kept.end(), pieces.begin(), pieces.end());
      anyCut |= cut;
    }
    if (!anyCut && !kept.empty()) return false;
    if (!kept.empty()) AddPiece<GJxDisplayListPolyLineSet>(item, std::move(kept));
    return RemoveIf(true, &item);
  }

  GJxDisplayList& m_list;
  // In the coordinates of `m_list`, not of its parent.
  KQxPlwnCropBoundary m_boundary;
  KQxPlwnUnderlayClippingObserver& m_observer;
};

}  // namespace

bool KQxClipPlwnDisplayList(GJxDisplayList& list, const KQxPlwnCropBoundary& boundary) {
  KQxPlwnUnderlayClippingObserver observer;
  return ListClipper(list, boundary, observer).ClipAll();
}
