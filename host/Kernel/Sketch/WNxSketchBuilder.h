#pragma once

#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSpline2.h"

/// Draws in a planar sketch as the user's commands do: each curve comes with the constraints that tie it to its points.
class WNxSketchBuilder {
 public:
  /// A point of the sketch to share, or the position for a new one.
  struct Place {
    Place(ZObRef<WNxPoint2> point) : point(point) {}
    Place(const OgmPoint2d& position) : position(position) {}
    Place(double x, double y) : position(x, y) {}

    ZObRef<WNxPoint2> point;
    OgmPoint2d position;
  };

  explicit WNxSketchBuilder(ZObRef<WNxPlanarSketch> sketch) : m_sketch(sketch) {}

  const ZObRef<WNxPlanarSketch>& Sketch() const { return m_sketch; }

  ZObRef<WNxPoint2> Point(const Place& place) const;
  ZObRef<WNxLine2> Line(const Place& start, const Place& end) const;
  /// Lines from corner to corner, and back to the first.
  ZObRefVect<WNxLine2> Polygon(const std::vector<Place>& corners) const;
  /// Four lines, held horizontal and vertical in turn, from `corner` on.
  ZObRefVect<WNxLine2> Rectangle(const OgmPoint2d& corner, const OgmPoint2d& opposite) const;
  ZObRef<WNxArc2> Circle(const Place& center, double radius) const;
  /// Counter-clockwise.
  ZObRef<WNxArc2> Arc(const Place& center, const Place& start, const Place& end) const;
  ZObRef<WNxEllipticArc2> Ellipse(const Place& center, const OgmVector2d& major, double minorRadius) const;
  ZObRef<WNxSpline2> Spline(const std::vector<Place>& places, WNxFitMethod method = WNxFitMethod::kSmooth) const;
  /// The handle at a fit point; a new one leaves the spline as it is. Null where there can be none.
  ZObRef<WNxHandle2> Handle(ZObRef<WNxSpline2> spline, size_t fitIndex) const;
  /// Null, with an error posted, when the block contains this sketch.
  ZObRef<WNxRigidSetInstance2> Instance(ZObRef<WNxSketchRigidSetDef> definition,
                                        const OgmMatrix2d& transform = {}) const;

 private:
  ZObRefVect<WNxPoint2> Points(const std::vector<Place>& places) const;
  /// Adds a curve, and ties it to its ends and its centre.
  template <class Curve, class... Args>
  ZObRef<Curve> AddCurve(const Args&... args) const;

  ZObRef<WNxPlanarSketch> m_sketch;
};
