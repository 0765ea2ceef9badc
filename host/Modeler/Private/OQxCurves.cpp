/*
 * Converts curves and surfaces between the host's geometry classes and the Open CASCADE kernel.
 * Towards the kernel, `BoundedCurveOf` picks a converter by class and returns a kernel curve with
 * the parameter range in use. The other way, `make_curve3d` and `make_surface` keep lines,
 * circles, ellipses and the common analytic surfaces exact, and turn the rest into NURBS cut to
 * the range of the edge or face. Where the two sides measure parameters differently, the range is
 * converted along with the shape.
 */
#include "host/Modeler/Private/OQxCurves.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmNurbCurve3d.h"
#include "host/Geometry/OgmNurbSurface.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"

namespace {

/// Where an unbounded line is cut off.
constexpr double kFarAway = 1e5;

template <class Element>
NCollection_Array1<Element> ArrayOf(const std::vector<Element>& elements) {
  // The kernel's arrays are indexed from 1, with the upper bound included.
  NCollection_Array1<Element> array(1, elements.size());
  std::copy(elements.begin(), elements.end(), array.begin());
  return array;
}

OQxBoundedCurve KernelLine(const OgmLinearEnt3d& line) {
  const double speed = line.span().length();
  if (speed <= oqx::get_resabs()) return {};
  const OgmInterval range = line.getInterval();
  // The kernel's line has a unit direction, so its parameter is a length, while the host's counts
  // in spans. With a span 2 long, the interval 0 to 3 becomes 0 to 6.
  return {new Geom_Line(ToKernel(line.pointOnLine()), ToKernel(line.span())),
          range.isBoundedBelow() ? range.lowerBound() * speed : -kFarAway,
          range.isBoundedAbove() ? range.upperBound() * speed : kFarAway};
}

OQxBoundedCurve KernelArc(const OgmArc3d& arc) {
  const double a = arc.majorRadius(), b = arc.minorRadius();
  if (std::min(a, b) <= oqx::get_resabs()) return {};
  const auto axes = [&](const OgmVector3d& x) {
    return gp_Ax2(ToKernel(arc.center()), ToKernel(arc.normal()), ToKernel(x));
  };
  if (arc.isCircular()) return {new Geom_Circle(axes(arc.majorAxis()), a), arc.startAng(), arc.endAng()};
  if (a > b) return {new Geom_Ellipse(axes(arc.majorAxis()), a, b), arc.startAng(), arc.endAng()};
  // The kernel measures from the longer axis.
  return {new Geom_Ellipse(axes(arc.minorAxis()), b, a), arc.startAng() - kHalfPi, arc.endAng() - kHalfPi};
}

OQxBoundedCurve KernelSpline(const OgmSplineEnt3d& spline) {
  std::vector<double> knots;
  std::vector<int> multiplicities;
  // The kernel wants distinct knots with a count for each: 0, 0, 0, 1, 2, 2, 2 becomes 0, 1, 2
  // with counts 3, 1, 3. The comparison is exact, so knots that differ only by rounding stay
  // separate.
  for (const double knot : spline.knots()) {
    if (knots.empty() || knot != knots.back()) {
      knots.push_back(knot);
      multiplicities.push_back(0);
    }
    ++multiplicities.back();
  }
  std::vector<gp_Pnt> poles;
  for (const OgmPoint3d& point : spline.controlPoints()) poles.push_back(ToKernel(point));
  const std::vector<double> weights = spline.isRational() ? spline.weights() : std::vector(poles.size(), 1.0);
  return {
      new Geom_BSplineCurve(ArrayOf(poles), ArrayOf(weights), ArrayOf(knots), ArrayOf(multiplicities), spline.degree()),
      spline.startParam(), spline.endParam()};
}

std::vector<double> VectorOf(const TColStd_Array1OfReal& array) { return {array.begin(), array.end()}; }

std::unique_ptr<OgmCurve3d> NurbsOf(const TopoDS_Edge& edge) {
  double first = 0, last = 0;
  const Handle(Geom_Curve) basis = BRep_Tool::Curve(edge, first, last);
  const auto spline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(basis, first, last));
  // A periodic spline leaves out the poles and knots that repeat. The host's form needs them
  // written out, as `KnotSequence` then does with each knot repeated by its multiplicity.
  spline->SetNotPeriodic();
  std::vector<OgmPoint3d> points;
  for (const gp_Pnt& pole : spline->Poles()) points.push_back(ToOgm(pole));
  return std::make_unique<OgmNurbCurve3d>(spline->Degree(), VectorOf(spline->KnotSequence()), std::move(points),
                                          spline->Weights() ? VectorOf(*spline->Weights()) : std::vector<double>());
}

std::unique_ptr<OgmSurface> NurbsOf(const TopoDS_Face& face) {
  const BRepAdaptor_Surface range(face);
  // Planes, cylinders and cones have no end of their own, so the surface is cut to the face's
  // parameter range before it can become a spline.
  const auto spline = GeomConvert::SurfaceToBSplineSurface(
      new Geom_RectangularTrimmedSurface(BRep_Tool::Surface(face), range.FirstUParameter(), range.LastUParameter(),
                                         range.FirstVParameter(), range.LastVParameter()));
  spline->SetUNotPeriodic();
  spline->SetVNotPeriodic();
  std::vector<OgmPoint3d> points;
  std::vector<double> weights;
  // The poles count from 1 and are written with V running fastest: (1,1), (1,2), and so on, then
  // (2,1). The weights must follow the same order as the points.
  for (int u = 1; u <= spline->NbUPoles(); ++u) {
    for (int v = 1; v <= spline->NbVPoles(); ++v) {
      points.push_back(ToOgm(spline->Pole(u, v)));
      if (spline->Weights()) weights.push_back(spline->Weight(u, v));
    }
  }
  return std::make_unique<OgmNurbSurface>(spline->UDegree(), spline->VDegree(), VectorOf(spline->UKnotSequence()),
                                          VectorOf(spline->VKnotSequence()), std::move(points), std::move(weights));
}

struct Frame {
  explicit Frame(const gp_Ax3& axes)
      : origin(ToOgm(axes.Location())), x(ToOgm(axes.XDirection())), z(ToOgm(axes.Direction())) {}

  OgmPoint3d origin;
  OgmVector3d x, z;
};

/// With whichever normal the surface has by nature.
std::unique_ptr<OgmSurface> SurfaceOf(const OQxFACE& face, const BRepAdaptor_Surface& surface) {
  switch (oqx::get_geometry_type(face)) {
    case OQxGeometryType::kPlane: {
      const Frame frame(surface.Plane().Position());
      // The second axis is worked out from the other two because a kernel frame may be
      // left-handed; this way the two axes always span a normal along `z`.
      return std::make_unique<OgmPlane>(frame.origin, frame.x, frame.z.crossProduct(frame.x));
    }
    case OQxGeometryType::kCylinder: {
      const Frame frame(surface.Cylinder().Position());
      return std::make_unique<OgmCylinder>(surface.Cylinder().Radius(), frame.origin, frame.z, frame.x);
    }
    case OQxGeometryType::kEllipticalCylinder: {
      const gp_Elips base = surface.BasisCurve()->Ellipse();
      const Frame frame(base.Position());
      // The axis comes from the extrusion, since the normal of the base ellipse may point the
      // opposite way.
      return std::make_unique<OgmEllipCone>(0, frame.origin, base.MajorRadius(), base.MinorRadius(),
                                            ToOgm(surface.Direction()), frame.x);
    }
    case OQxGeometryType::kCone: {
      // Based where the face is, since the kernel's base may be the apex or lie beyond it.
      const gp_Cone cone = surface.Cone();
      const auto [base, axis] = *oqx::get_face_axis(face);
      const double slant = (surface.FirstVParameter() + surface.LastVParameter()) / 2;
      // This is the radius at the middle of the face's V range, so `base` has to lie at that same
      // height. A reference radius of 2, a half angle of 30 degrees and V from 0 to 4 give 2 + 2 *
      // 0.5 = 3. With V from -10 to -6 the result is -2: the face lies beyond the apex, where the
      // cone narrows as V grows, so the angle changes sign and the radius is made positive.
      const double radius = cone.RefRadius() + slant * std::sin(cone.SemiAngle());
      return std::make_unique<OgmCone>(cone.SemiAngle() * Sign(radius), base, std::abs(radius), axis,
                                       Frame(cone.Position()).x);
    }
    case OQxGeometryType::kSphere: {
      const Frame frame(surface.Sphere().Position());
      return std::make_unique<OgmSphere>(surface.Sphere().Radius(), frame.origin, frame.z, frame.x);
    }
    case OQxGeometryType::kTorus: {
      const gp_Torus torus = surface.Torus();
      const Frame frame(torus.Position());
      return std::make_unique<OgmTorus>(torus.MajorRadius(), torus.MinorRadius(), frame.origin, frame.z, frame.x);
    }
    default:
      return NurbsOf(ShapeOf(face));
  }
}

}  // namespace

// The result is empty for other classes of curve, and for a line or arc whose span or smaller
// radius is within the modeller's tolerance.
OQxBoundedCurve BoundedCurveOf(const OgmCurve3d& curve) {
  if (const auto* line = curve.as<OgmLinearEnt3d>()) return KernelLine(*line);
  if (const auto* arc = curve.as<OgmArc3d>()) return KernelArc(*arc);
  if (const auto* spline = curve.as<OgmSplineEnt3d>()) return KernelSpline(*spline);
  return {};
}

namespace oqx {

std::unique_ptr<OgmCurve3d> make_curve3d(const OQxEDGE& edge) {
  return Asking(edge, [&]() -> std::unique_ptr<OgmCurve3d> {
    const BRepAdaptor_Curve curve(ShapeOf(edge));
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    if (is_LinearEdge(edge)) return std::make_unique<OgmLineSeg3d>(ToOgm(curve.Value(first)), ToOgm(curve.Value(last)));
    // Circles have to pass this test as well, or they would come out as splines. Past it,
    // `get_def_ellipse` must have a value, and `first` and `last` are angles from the major axis.
    if (!is_EllipticalEdge(edge)) return NurbsOf(ShapeOf(edge));
    const auto [center, normal, major, a, b] = get_def_ellipse(edge).value();
    if (is_CircularEdge(edge)) return std::make_unique<OgmCircArc3d>(center, normal, major, a, first, last);
    return std::make_unique<OgmEllipArc3d>(center, major, normal.crossProduct(major), a, b, first, last);
  });
}

std::unique_ptr<OgmSurface> make_surface(const OQxFACE& face) {
  return Asking(face, [&] {
    const BRepAdaptor_Surface range(ShapeOf(face));
    auto surface = SurfaceOf(face, range);
    const OgmPoint3d middle = ToOgm(range.Value((range.FirstUParameter() + range.LastUParameter()) / 2,
                                                (range.FirstVParameter() + range.LastVParameter()) / 2));
    // The surface's own normal may oppose the face's, for example on a reversed face. The two are
    // compared at the middle of the parameter range, and a negative product means they point to
    // opposite sides.
    if (surface->normalNear(middle).dotProduct(face_normal(face, middle)) < 0) surface->reverseNormal();
    return surface;
  });
}

}  // namespace oqx
