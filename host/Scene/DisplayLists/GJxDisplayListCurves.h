/*
 * Defines the display items that are single curves. GJxDisplayListCurve draws and measures through
 * GetCurve, without knowing the kind of curve. The template GJxDisplayListCurveOf stores the curve
 * by value, replaces it and copies the item, and the concrete classes add little more than named
 * access. New geometry goes through SetCurve, which drops what was derived from the old one.
 */
#pragma once

#include "host/Geometry/OgmCurve2d.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

/// An item that is one bounded curve.
class GJxDisplayListCurve : public GJxDisplayListItem {
  ZOB_CLASS(GJxDisplayListCurve, GJxDisplayListItem);

 public:
  virtual const OgmCurve3d& GetCurve() const = 0;
  // Asked of the curve at each call; only the lists above keep a box.
  BBox BoundingBox() const override { return GetCurve().boundBlock(); }

 protected:
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) override;
  void GeometryChanged() const override;

 private:
  /// Made when first drawn.
  mutable std::vector<OgmPoint3d> m_chords;
};

/// Holds the curve of an item class. One of the plane lies at z = 0.
template <class Item, class Curve>
class GJxDisplayListCurveOf : public GJxDisplayListCurve {
 public:
  // The concrete classes inherit this constructor, and CopyGeometry relies on it to make an `Item`
  // from a curve alone.
  explicit GJxDisplayListCurveOf(Curve curve) : m_curve(std::move(curve)) {}

  const OgmCurve3d& GetCurve() const final {
    // The curves of the plane are not OgmCurve3d themselves, so they hand out their counterpart in
    // space.
    if constexpr (std::is_base_of_v<OgmCurve2d, Curve>) {
      return m_curve.curve3d();
    } else {
      return m_curve;
    }
  }

 protected:
  // The curve is replaced before the change is reported. Assigning m_curve directly would leave
  // the old chords and the old boxes of the lists above in use.
  void SetCurve(const Curve& curve) {
    m_curve = curve;
    GeometryChanged();
  }
  // `Item` is the concrete class, so the copy of a circle is a circle again. Identifier, flags,
  // attributes and proxy are added by Clone.
  ZObRef<GJxDisplayListItem> CopyGeometry(ZObSegment& segment) const override { return ZObNew<Item>(segment, m_curve); }

  Curve m_curve;
};

class GJxDisplayListLine : public GJxDisplayListCurveOf<GJxDisplayListLine, OgmLineSeg3d> {
  // The template in between has no ZOB_CLASS of its own, so GJxDisplayListCurve is named as the
  // base here and in the classes below.
  ZOB_CLASS(GJxDisplayListLine, GJxDisplayListCurve);

 public:
  using GJxDisplayListCurveOf::GJxDisplayListCurveOf;
  GJxDisplayListLine(const OgmPoint3d& start, const OgmPoint3d& end) : GJxDisplayListCurveOf({start, end}) {}

  const OgmLineSeg3d& GetLine() const { return m_curve; }
  void SetLine(const OgmLineSeg3d& line) { SetCurve(line); }
  OgmPoint3d GetStartPt() const { return m_curve.startPoint(); }
  OgmPoint3d GetEndPt() const { return m_curve.endPoint(); }
  // Builds a new segment with the other end kept: a line from x = 0 to x = 4 whose start is set to
  // x = 1 runs from 1 to 4.
  void SetStartPt(const OgmPoint3d& start) { SetLine({start, GetEndPt()}); }
  void SetEndPt(const OgmPoint3d& end) { SetLine({GetStartPt(), end}); }

 private:
  // Needs only the two end points, so the chords of the base class stay empty.
  void OnDraw(GJxGraphicsContext& graphics, GJxPrimAttrCtx&) override;
};

class GJxDisplayListArc : public GJxDisplayListCurveOf<GJxDisplayListArc, OgmCircArc3d> {
  ZOB_CLASS(GJxDisplayListArc, GJxDisplayListCurve);

 public:
  using GJxDisplayListCurveOf::GJxDisplayListCurveOf;

  const OgmCircArc3d& GetArc() const { return m_curve; }
  void SetArc(const OgmCircArc3d& arc) { SetCurve(arc); }
};

// Holds the same curve class as GJxDisplayListArc. That the arc is closed is up to the maker of
// the item; GenItem tests it with isClosed().
class GJxDisplayListCircle : public GJxDisplayListCurveOf<GJxDisplayListCircle, OgmCircArc3d> {
  ZOB_CLASS(GJxDisplayListCircle, GJxDisplayListCurve);

 public:
  using GJxDisplayListCurveOf::GJxDisplayListCurveOf;

  const OgmCircArc3d& GetCircle() const { return m_curve; }
  void SetCircle(const OgmCircArc3d& circle) { SetCurve(circle); }
};

class GJxDisplayListEllipArc : public GJxDisplayListCurveOf<GJxDisplayListEllipArc, OgmEllipArc3d> {
  ZOB_CLASS(GJxDisplayListEllipArc, GJxDisplayListCurve);

 public:
  using GJxDisplayListCurveOf::GJxDisplayListCurveOf;

  const OgmEllipArc3d& GetArc() const { return m_curve; }
  void SetArc(const OgmEllipArc3d& arc) { SetCurve(arc); }
};

// Differs from GJxDisplayListEllipArc in its class alone; here too the maker sees to it that the
// arc is closed.
class GJxDisplayListEllipse : public GJxDisplayListCurveOf<GJxDisplayListEllipse, OgmEllipArc3d> {
  ZOB_CLASS(GJxDisplayListEllipse, GJxDisplayListCurve);

 public:
  using GJxDisplayListCurveOf::GJxDisplayListCurveOf;

  const OgmEllipArc3d& GetEllipse() const { return m_curve; }
  void SetEllipse(const OgmEllipArc3d& ellipse) { SetCurve(ellipse); }
};

class GJxDisplayListSpline3d : public GJxDisplayListCurveOf<GJxDisplayListSpline3d, OgmNurbCurve3d> {
  ZOB_CLASS(GJxDisplayListSpline3d, GJxDisplayListCurve);

 public:
  using GJxDisplayListCurveOf::GJxDisplayListCurveOf;

  const OgmNurbCurve3d& GetSpline() const { return m_curve; }
  void SetSpline(const OgmNurbCurve3d& spline) { SetCurve(spline); }
};

// The first of three items for curves of the plane. GenItem makes none of them, as it takes curves
// in space; GetArc gives the plane curve and GetCurve the one in space.
class GJxDisplayListArc2 : public GJxDisplayListCurveOf<GJxDisplayListArc2, OgmCircArc2d> {
  ZOB_CLASS(GJxDisplayListArc2, GJxDisplayListCurve);

 public:
  using GJxDisplayListCurveOf::GJxDisplayListCurveOf;

  const OgmCircArc2d& GetArc() const { return m_curve; }
  void SetArc(const OgmCircArc2d& arc) { SetCurve(arc); }
};

class GJxDisplayListEllipArc2 : public GJxDisplayListCurveOf<GJxDisplayListEllipArc2, OgmEllipArc2d> {
  ZOB_CLASS(GJxDisplayListEllipArc2, GJxDisplayListCurve);

 public:
  using GJxDisplayListCurveOf::GJxDisplayListCurveOf;

  const OgmEllipArc2d& GetArc() const { return m_curve; }
  void SetArc(const OgmEllipArc2d& arc) { SetCurve(arc); }
};

class GJxDisplayListSpline2d : public GJxDisplayListCurveOf<GJxDisplayListSpline2d, OgmNurbCurve2d> {
  ZOB_CLASS(GJxDisplayListSpline2d, GJxDisplayListCurve);

 public:
  using GJxDisplayListCurveOf::GJxDisplayListCurveOf;

  const OgmNurbCurve2d& GetSpline() const { return m_curve; }
  void SetSpline(const OgmNurbCurve2d& spline) { SetCurve(spline); }
};
