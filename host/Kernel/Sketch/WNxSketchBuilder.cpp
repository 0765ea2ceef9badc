/*
 * Adds points and curves to one planar sketch, with the constraints that tie them together. Each
 * drawing method first turns its places into points, sharing a given point or adding a new one,
 * and only then builds curves on those points. Curves that meet therefore hold the same point
 * object instead of two at one position. Most curves go through AddCurve, which ties them to their
 * ends and centre.
 */
#include "host/Kernel/Sketch/WNxSketchBuilder.h"

// Asks the finished curve for its centre and ends and skips those that are null, so one body
// serves lines, arcs, ellipses, splines and handles.
template <class Curve, class... Args>
ZObRef<Curve> WNxSketchBuilder::AddCurve(const Args&... args) const {
  const auto curve = m_sketch->Add<Curve>(args...);
  if (curve->GetCenter()) m_sketch->Add<WNxConcentric2>(curve, curve->GetCenter());
  for (const auto& end : {curve->GetStartPoint(), curve->GetEndPoint()}) {
    if (end) m_sketch->Add<WNxCoincident2>(curve, end);
  }
  return curve;
}

// A given point wins over the position. A place made from a null point counts as a position, so a
// new point is added.
ZObRef<WNxPoint2> WNxSketchBuilder::Point(const Place& place) const {
  return place.point ? place.point : m_sketch->Add<WNxPoint2>(place.position);
}

ZObRefVect<WNxPoint2> WNxSketchBuilder::Points(const std::vector<Place>& places) const {
  ZObRefVect<WNxPoint2> points;
  for (const Place& place : places) points.push_back(Point(place));
  return points;
}

ZObRef<WNxLine2> WNxSketchBuilder::Line(const Place& start, const Place& end) const {
  const auto points = Points({start, end});
  return AddCurve<WNxLine2>(points[0], points[1]);
}

ZObRefVect<WNxLine2> WNxSketchBuilder::Polygon(const std::vector<Place>& corners) const {
  const auto points = Points(corners);
  ZObRefVect<WNxLine2> lines;
  // The points already exist, so neighbouring lines share them. The modulo closes the loop: with 4
  // corners, the line at i = 3 ends at (3 + 1) % 4 = 0.
  for (size_t i = 0; i < points.size(); ++i) lines.push_back(Line(points[i], points[(i + 1) % points.size()]));
  return lines;
}

ZObRefVect<WNxLine2> WNxSketchBuilder::Rectangle(const OgmPoint2d& corner, const OgmPoint2d& opposite) const {
  // This corner order makes the even lines horizontal and the odd ones vertical, as the loop below
  // expects. From (0,0) to (4,3) the corners are (0,0), (4,0), (4,3), (0,3).
  const auto lines = Polygon({corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}});
  for (size_t i = 0; i < lines.size(); i += 2) {
    m_sketch->Add<WNxHorizontal2>(lines[i]);
    m_sketch->Add<WNxVertical2>(lines[i + 1]);
  }
  return lines;
}

ZObRef<WNxArc2> WNxSketchBuilder::Circle(const Place& center, double radius) const {
  return AddCurve<WNxArc2>(Point(center), radius);
}

ZObRef<WNxArc2> WNxSketchBuilder::Arc(const Place& center, const Place& start, const Place& end) const {
  const auto points = Points({center, start, end});
  return AddCurve<WNxArc2>(points[0], points[1], points[2]);
}

ZObRef<WNxEllipticArc2> WNxSketchBuilder::Ellipse(const Place& center, const OgmVector2d& major,
                                                  double minorRadius) const {
  return AddCurve<WNxEllipticArc2>(Point(center), major, minorRadius);
}

ZObRef<WNxSpline2> WNxSketchBuilder::Spline(const std::vector<Place>& places, WNxFitMethod method) const {
  const auto points = Points(places);
  if (method != WNxFitMethod::kControlPolygon) {
    const auto spline = m_sketch->Add<WNxSpline2>(points, method);
    // The points of a fitted spline are made dependent on it one by one, in place of the end
    // constraints of AddCurve.
    for (const auto& point : spline->GetSplinePoints()) m_sketch->Add<WNxDependent2>(spline, point);
    return spline;
  }
  const auto spline = AddCurve<WNxSpline2>(points, method);
  // Collected as the common base type, so that the lines can join the points in one list.
  auto polygon = ZObOfKind<WNxGeometry2>(spline->GetSplinePoints());
  // Joins successive points without closing: 4 places give 3 lines.
  for (size_t i = 1; i < points.size(); ++i) polygon.push_back(Line(points[i - 1], points[i]));
  m_sketch->Add<WNxControlPolygon2>(spline, polygon);
  return spline;
}

ZObRef<WNxHandle2> WNxSketchBuilder::Handle(ZObRef<WNxSpline2> spline, size_t fitIndex) const {
  const auto tangents = spline->GetTangents();
  if (fitIndex >= tangents.size()) return nullptr;
  const auto point = spline->GetAssociatedPoint(fitIndex);
  // A fit point that already has a handle keeps it; no second one is added.
  if (const auto handle = spline->GetHandleAt(point)) return handle;
  // The tips lie one tangent to either side, with the fit point midway: point (2,1) and tangent
  // (1,0) give (1,1) and (3,1).
  const auto tips = Points({point->GetPosition() - tangents[fitIndex], point->GetPosition() + tangents[fitIndex]});
  const auto handle = AddCurve<WNxHandle2>(spline, point, tips[0], tips[1]);
  m_sketch->Add<WNxMidPoint2>(handle, point);
  m_sketch->Add<WNxDependent2>(spline, handle);
  return handle;
}

ZObRef<WNxRigidSetInstance2> WNxSketchBuilder::Instance(ZObRef<WNxSketchRigidSetDef> definition,
                                                        const OgmMatrix2d& transform) const {
  const auto instance = m_sketch->GetFragment()->New<WNxRigidSetInstance2>(definition, transform);
  if (m_sketch->AddGeometry(instance).IsOk()) return instance;
  // The instance was created in the fragment before the sketch refused it, so it is deleted here
  // or it would stay there without a sketch.
  ZOb::Delete(instance);
  return nullptr;
}
