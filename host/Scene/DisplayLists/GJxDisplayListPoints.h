/*
 * Holds the display items for markers and polylines, which keep their points and turn them into
 * draw calls when they are drawn. A marker item may refer to an index set, which selects and
 * orders its points at that time and leaves the stored list alone. The item for a single point is
 * a marker set that starts with one entry, and it takes its drawing and its box from there. The
 * polyline items ignore index sets and draw their points in the stored order.
 */
#pragma once

#include <optional>

#include "host/Graphics/HWxPrimitive.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

/// Numbers of corners, which items may share. A number need not name a corner that exists.
class GJxIndexSet : public CountedObj {
 public:
  // The numbers stay as given here, since the class has no setter. Items can thus share a set
  // without one changing what another draws.
  explicit GJxIndexSet(std::vector<int32_t> indices = {}) : m_indices(std::move(indices)) {}

  size_t Size() const { return m_indices.size(); }
  /// Nothing past the last position.
  std::optional<int32_t> Get(size_t position) const {
    return position < m_indices.size() ? std::optional(m_indices[position]) : std::nullopt;
  }

 private:
  std::vector<int32_t> m_indices;
};

/// Markers at points.
class GJxDisplayListPointSet : public GJxDisplayListItem {
  ZOB_CLASS(GJxDisplayListPointSet, GJxDisplayListItem);

 public:
  explicit GJxDisplayListPointSet(std::vector<OgmPoint3d> points = {}, int32_t symbol = GJxMarkerStyle::kDefault)
      : m_points(std::move(points)), m_symbol(symbol) {}

  const std::vector<OgmPoint3d>& GetPoints() const { return m_points; }
  // Leaves the index set in place, so its numbers then pick from the new points.
  void SetPoints(std::vector<OgmPoint3d> points);
  /// Which of the points are drawn, and in which order; null for all in theirs. Numbers that name no point are passed
  /// over.
  const SmartPtr<GJxIndexSet>& GetCoordinateIndexSet() const { return m_indices; }
  // Refers to the given set and does not duplicate its numbers. An empty set has the same effect
  // as null.
  void SetCoordinateIndexSet(SmartPtr<GJxIndexSet> indices) { m_indices = std::move(indices); }
  /// The points that are drawn.
  std::vector<OgmPoint3d> GetIndexedPoints() const;
  int32_t GetMarkerSymbol() const { return m_symbol; }
  void SetMarkerSymbol(int32_t symbol) { m_symbol = symbol; }
  /// For the default symbol, its width in pixels.
  float GetScaleFactor() const { return m_scale; }
  void SetScaleFactor(float scale) { m_scale = scale; }
  /// Whether a symbol that is a picture takes the current colour.
  bool IsMarkerColorable() const { return m_colorable; }
  void SetMarkerColorable(bool colorable) { m_colorable = colorable; }

  BBox BoundingBox() const override;

 protected:
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) override;
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;
  // For `CopyGeometry` of derived classes: copies the fields of this class into `copy`, which the
  // caller has made in the target segment, and returns it. Fields that a derived class adds are
  // not covered and must be passed on by that class.
  ZObRef<GJxDisplayListItem> CopyInto(const ZObRef<GJxDisplayListPointSet>& copy) const;

 private:
  std::vector<OgmPoint3d> m_points;
  SmartPtr<GJxIndexSet> m_indices;
  int32_t m_symbol;
  float m_scale = 1;
  bool m_colorable = false;
};

// A marker set made with one point. The setter for whole lists is inherited, so the count of one
// is a convention and not enforced.
class GJxDisplayListPoint : public GJxDisplayListPointSet {
  ZOB_CLASS(GJxDisplayListPoint, GJxDisplayListPointSet);

 public:
  explicit GJxDisplayListPoint(const OgmPoint3d& point = {}, int32_t symbol = GJxMarkerStyle::kDefault)
      : GJxDisplayListPointSet({point}, symbol) {}

  // Throws `std::out_of_range` if the inherited `SetPoints` has left the list empty.
  const OgmPoint3d& GetPoint() const { return GetPoints().at(0); }
  // Replaces the whole list, and reports the change by way of `SetPoints`.
  void SetPoint(const OgmPoint3d& point) { SetPoints({point}); }

 private:
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;
};

// Points joined in order by one open strip; a closed outline needs its first point again at the
// end.
class GJxDisplayListPolyLine : public GJxDisplayListItem {
  ZOB_CLASS(GJxDisplayListPolyLine, GJxDisplayListItem);

 public:
  explicit GJxDisplayListPolyLine(std::vector<OgmPoint3d> points = {}) : m_points(std::move(points)) {}

  const std::vector<OgmPoint3d>& GetPoints() const { return m_points; }
  void SetPoints(std::vector<OgmPoint3d> points);

  BBox BoundingBox() const override;

 private:
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) override;
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;

  std::vector<OgmPoint3d> m_points;
};

// Several separate strips in one item, with one box around them all.
class GJxDisplayListPolyLineSet : public GJxDisplayListItem {
  ZOB_CLASS(GJxDisplayListPolyLineSet, GJxDisplayListItem);

 public:
  using Polylines = std::vector<std::vector<OgmPoint3d>>;

  explicit GJxDisplayListPolyLineSet(Polylines polylines = {}) : m_polylines(std::move(polylines)) {}

  const Polylines& GetPolylines() const { return m_polylines; }
  void SetPolylines(Polylines polylines);
  // Appends at the end, so the places of the earlier polylines, by which a pattern preview finds
  // their members, do not shift.
  void AddPolyline(std::vector<OgmPoint3d> points);

  BBox BoundingBox() const override;

 private:
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) override;
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override;

  Polylines m_polylines;
};
