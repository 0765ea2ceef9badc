/*
 * Answers questions about the geometry of vertices, edges and faces, and turns edges and faces
 * into points and triangles. Edge queries go through EdgeCurve, which maps fractions along the
 * edge to parameters of the kernel's curve and accounts for reversed edges. Face queries read the
 * underlying surface and correct its normal for the face's orientation. Triangles come from a
 * meshed copy of the whole body, kept with the body's shapes and remade when another tolerance is
 * asked for.
 */
#include "host/Modeler/oqxGeometry.h"

#include <algorithm>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Poly_Triangulation.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeAnalysis_Surface.hxx>

#include "host/Modeler/Private/OQxShapes.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"

namespace {

constexpr double kLengthPrecision = 1e-9;
/// The most that a tessellation turns from one piece to the next.
constexpr double kFacetAngle = kPi / 9;

/// The curve of an edge, addressed by fractions in the direction of the edge.
class EdgeCurve : public BRepAdaptor_Curve {
 public:
  // The adaptor follows the curve and ignores the edge's orientation, so the reversal is kept here
  // and applied to fractions and tangents.
  explicit EdgeCurve(const OQxEDGE& edge) : BRepAdaptor_Curve(ShapeOf(edge)), m_reversed(oqx::is_ReverseEdge(edge)) {}

  /// From a fraction of the edge to one of the curve, and back.
  double Directed(double fraction) const { return m_reversed ? 1 - fraction : fraction; }
  // For a reversed edge over the parameters 2 to 6, the fraction 0.25 becomes 0.75 and gives 2 +
  // 0.75 * 4 = 5.
  double ParameterAt(double fraction) const { return std::lerp(FirstParameter(), LastParameter(), Directed(fraction)); }
  OgmPoint3d PointAt(double fraction) const { return ToOgm(Value(ParameterAt(fraction))); }
  OgmVector3d TangentAt(double fraction) const {
    return ToOgm(DN(ParameterAt(fraction), 1)).normal() * (m_reversed ? -1 : 1);
  }
  // Measured from the curve's first parameter, which is the end of a reversed edge; callers put
  // the quotient through Directed().
  double LengthTo(double parameter) const {
    return GCPnts_AbscissaPoint::Length(*this, FirstParameter(), parameter, kLengthPrecision);
  }
  double Length() const { return LengthTo(LastParameter()); }

  double NearestParameter(const OgmPoint3d& point) const {
    gp_Pnt foot;
    double parameter = 0;
    ShapeAnalysis_Curve().Project(*this, ToKernel(point), kLengthPrecision, foot, parameter);
    // The projection may land on the curve beyond the edge; then one of the ends is nearest.
    const std::array choices{FirstParameter(), std::clamp(parameter, FirstParameter(), LastParameter()),
                             LastParameter()};
    // At equal distances the earlier choice is kept, so on a closed edge, whose ends coincide, the
    // first parameter wins over the last.
    return std::ranges::min(choices, {}, [&](double choice) { return ToOgm(Value(choice)).distanceTo(point); });
  }

 private:
  bool m_reversed;
};

/// Points along edges, each run in its own direction.
std::vector<OgmPoint3d> SamplesOf(const std::vector<OQxEDGE>& edges) {
  constexpr size_t kSamplesOnACurve = 33;
  std::vector<OgmPoint3d> points;
  for (const OQxEDGE& edge : edges) {
    const auto samples = oqx::sample_edge(edge, oqx::is_LinearEdge(edge) ? 2 : kSamplesOnACurve);
    points.insert(points.end(), samples.begin(), samples.end());
  }
  return points;
}

std::optional<OQxPlane> PlaneThrough(const std::vector<OQxEDGE>& edges) {
  const std::vector<OgmPoint3d> points = SamplesOf(edges);
  if (points.empty()) return std::nullopt;
  const OgmPoint3d first = points.front();
  const auto distance = [&](const OgmPoint3d& point) { return point.distanceTo(first); };
  // The point farthest from the first gives a direction, and the point farthest from that line
  // gives the normal. Such wide spans keep rounding from tilting the plane.
  const OgmVector3d reach = (std::ranges::max(points, {}, distance) - first).normal();
  const auto across = [&](const OgmPoint3d& point) { return reach.crossProduct(point - first); };
  const OgmVector3d widest = across(std::ranges::max(points, {}, [&](const auto& p) { return across(p).length(); }));
  // `reach` is a unit vector, so this length is a distance from the line. If it is within the
  // tolerance, the points are in a line and many planes would fit.
  if (widest.length() <= oqx::get_resabs()) return std::nullopt;

  const OgmVector3d normal = widest.normal();
  const auto strays = [&](const OgmPoint3d& point) {
    return std::abs(normal.dotProduct(point - first)) > oqx::get_resabs();
  };
  if (std::ranges::any_of(points, strays)) return std::nullopt;
  // Sums twice the signed area. With the normal along z, the square (0,0), (1,0), (1,1), (0,1)
  // gives 0 + 1 + 1 = 2 and keeps the normal; the opposite order gives -2 and flips it. The
  // closing step is left out because it ends at `first` and would add zero.
  double winding = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    winding += normal.dotProduct((points[i - 1] - first).crossProduct(points[i] - first));
  }
  return OQxPlane{first, normal * Sign(winding)};
}

/// At a pole or an apex the derivatives give no normal, so the one just inside the face stands in.
OgmVector3d NormalAt(const BRepGProp_Face& face, const gp_Pnt2d& uv) {
  constexpr double kStepInward = 1e-7;
  gp_Pnt point;
  gp_Vec normal;
  // The kernel already allows for the face's orientation here, so a caller must not flip the
  // result for a reversed face.
  face.Normal(uv.X(), uv.Y(), point, normal);
  if (normal.Magnitude() <= oqx::get_resnor()) {
    double u0, u1, v0, v1;
    face.Bounds(u0, u1, v0, v1);
    // Moves a ten-millionth of the way to the middle of the bounds: on a face whose v spans 0 to
    // 2, from v = 0 to 1e-7.
    face.Normal(std::lerp(uv.X(), (u0 + u1) / 2, kStepInward), std::lerp(uv.Y(), (v0 + v1) / 2, kStepInward), point,
                normal);
  }
  return ToOgm(normal).normal({0, 0});
}

// Meshes the whole body at once, so that neighbouring faces share the points on their common edge.
// One mesh is kept for each body: asking for another tolerance replaces it, and a reference
// returned earlier is then no longer valid. Alternating between two tolerances meshes the body
// anew each time.
const TopoDS_Face& MeshedCopyOf(const OQxFACE& face, double tolerance) {
  OQxShapes& shapes = *face.Data()->shapes;
  if (shapes.meshTolerance != tolerance) {
    // The copy has its own topology but shares curves and surfaces, so the triangles are stored on
    // the copy and not on the body's own faces.
    BRepBuilderAPI_Copy copy(ShapeOf(oqx::get_body(face)), /*copyGeom=*/false);
    BRepMesh_IncrementalMesh(copy.Shape(), tolerance, /*isRelative=*/false, 2 * kFacetAngle);
    shapes.meshedFaces.clear();
    // Filled in the order of the original faces, which lets face.Index() pick the copy.
    for (const TopoDS_Shape& original : shapes.of[OQxEntityType::kFace]) {
      shapes.meshedFaces.push_back(copy.ModifiedShape(original));
    }
    shapes.meshTolerance = tolerance;
  }
  return TopoDS::Face(shapes.meshedFaces[face.Index()]);
}

OQxAxis AxisOf(const gp_Ax1& axis) { return {ToOgm(axis.Location()), ToOgm(axis.Direction())}; }

/// The axis, its point moved level with the middle of the face.
OQxAxis CenteredAxis(const gp_Ax1& line, const BRepAdaptor_Surface& surface) {
  OQxAxis axis = AxisOf(line);
  const double middle = (surface.FirstVParameter() + surface.LastVParameter()) / 2;
  const OgmPoint3d onFace = ToOgm(surface.Value(surface.FirstUParameter(), middle));
  // Takes a surface point at the middle of the face's v range and slides the axis point level with
  // it. For an axis along z from the origin and a cylinder from height 2 to 6, the point becomes
  // (0, 0, 4).
  axis.point += axis.direction * axis.direction.dotProduct(onFace - axis.point);
  return axis;
}

}  // namespace

namespace oqx {

OgmPoint3d get_position(const OQxVERTEX& vertex) {
  return Asking(vertex, [&] { return ToOgm(BRep_Tool::Pnt(TopoDS::Vertex(ShapeOf(vertex)))); });
}

OgmPoint3d edge_rel_param_position(const OQxEDGE& edge, double fraction) {
  return Asking(edge, [&] { return EdgeCurve(edge).PointAt(fraction); });
}

OgmVector3d edge_rel_param_direction(const OQxEDGE& edge, double fraction) {
  return Asking(edge, [&] { return EdgeCurve(edge).TangentAt(fraction); });
}

OgmPoint3d edge_length_position(const OQxEDGE& edge, double fraction) {
  return Asking(edge, [&] {
    const EdgeCurve curve(edge);
    // The kernel measures from the start of the curve: at fraction 0.3 of a reversed edge of
    // length 10 it must go 0.7 * 10 = 7.
    const GCPnts_AbscissaPoint found(kLengthPrecision, curve, curve.Length() * curve.Directed(fraction),
                                     curve.FirstParameter());
    return ToOgm(curve.Value(found.Parameter()));
  });
}

double edge_rel_param(const OQxEDGE& edge, const OgmPoint3d& point) {
  return Asking(edge, [&] {
    const EdgeCurve curve(edge);
    const double first = curve.FirstParameter();
    // Undoes ParameterAt(). Directed() is its own inverse, since 1 - (1 - x) = x.
    return curve.Directed((curve.NearestParameter(point) - first) / (curve.LastParameter() - first));
  });
}

double edge_length_param(const OQxEDGE& edge, const OgmPoint3d& point) {
  return Asking(edge, [&] {
    const EdgeCurve curve(edge);
    return curve.Directed(curve.LengthTo(curve.NearestParameter(point)) / curve.Length());
  });
}

double edge_length(const OQxEDGE& edge) {
  return Asking(edge, [&] { return EdgeCurve(edge).Length(); });
}

double loop_length(const OQxLOOP& loop) {
  double length = 0;
  for (const OQxEDGE& edge : get_all_edges(loop)) length += edge_length(edge);
  return length;
}

std::optional<OQxEllipse> get_def_ellipse(const OQxEDGE& edge) {
  return Asking(is_EllipticalEdge(edge), [&]() -> std::optional<OQxEllipse> {
    const EdgeCurve curve(edge);
    const auto asEllipse = [](const gp_Circ& circle) {
      return gp_Elips(circle.Position(), circle.Radius(), circle.Radius());
    };
    const gp_Elips ellipse = is_CircularEdge(edge) ? asEllipse(curve.Circle()) : curve.Ellipse();
    // The normal follows the curve's own axis and is not turned for a reversed edge, unlike the
    // one from PlaneThrough.
    return OQxEllipse{ToOgm(ellipse.Location()), ToOgm(ellipse.Axis().Direction()), ToOgm(ellipse.XAxis().Direction()),
                      ellipse.MajorRadius(), ellipse.MinorRadius()};
  });
}

std::optional<OQxPlane> is_planar_edge(const OQxEDGE& edge) {
  auto plane = PlaneThrough({edge});
  // The centre replaces the first sample as the point of the plane; the normal still follows the
  // direction of the edge.
  if (const auto ellipse = get_def_ellipse(edge); plane && ellipse) plane->point = ellipse->center;
  return plane;
}

std::optional<OQxPlane> is_planar_wire(const OQxBODY& wire) {
  return is_WireBody(wire) ? PlaneThrough(get_all_edges(wire)) : std::nullopt;
}

OgmPoint3d plane_point(const OQxFACE& face) {
  return Asking(is_PlanarFace(face),
                [&] { return ToOgm(BRepAdaptor_Surface(ShapeOf(face), false).Plane().Location()); });
}

OgmVector3d plane_normal(const OQxFACE& face) {
  return Asking(is_PlanarFace(face), [&] {
    const gp_Ax3 axes = BRepAdaptor_Surface(ShapeOf(face), false).Plane().Position();
    // In a left-handed frame the surface normal, x cross y, is opposite to the main direction. A
    // left-handed frame and a reversed face therefore cancel out, and just one of the two turns
    // the sign.
    return ToOgm(axes.Direction()) * (axes.Direct() != is_ReverseFace(face) ? 1 : -1);
  });
}

OgmVector3d face_normal(const OQxFACE& face, const OgmPoint3d& near) {
  if (is_PlanarFace(face)) return plane_normal(face);
  return Asking(face, [&] {
    ShapeAnalysis_Surface surface(BRep_Tool::Surface(ShapeOf(face)));
    return NormalAt(BRepGProp_Face(ShapeOf(face)), surface.ValueOfUV(ToKernel(near), get_resabs()));
  });
}

std::optional<OQxAxis> get_face_axis(const OQxFACE& face) {
  return Asking(face, [&]() -> std::optional<OQxAxis> {
    // Limited to the face, unlike the adaptors made with false, because CenteredAxis needs the
    // face's own v range.
    const BRepAdaptor_Surface surface(ShapeOf(face));
    switch (get_geometry_type(face)) {
      case OQxGeometryType::kCylinder:
        return CenteredAxis(surface.Cylinder().Axis(), surface);
      case OQxGeometryType::kEllipticalCylinder:
        return CenteredAxis({surface.BasisCurve()->Ellipse().Location(), surface.Direction()}, surface);
      case OQxGeometryType::kCone:
        return CenteredAxis(surface.Cone().Axis(), surface);
      case OQxGeometryType::kSphere:
        return AxisOf(surface.Sphere().Position().Axis());
      case OQxGeometryType::kTorus:
        return AxisOf(surface.Torus().Axis());
      default:
        return std::nullopt;
    }
  });
}

std::optional<double> get_radius_of_cylindrical_face(const OQxFACE& face) {
  if (get_geometry_type(face) != OQxGeometryType::kCylinder) return std::nullopt;
  return BRepAdaptor_Surface(ShapeOf(face), false).Cylinder().Radius();
}

std::optional<OQxSphere> get_def_sphere(const OQxFACE& face) {
  if (!is_SphericalFace(face)) return std::nullopt;
  const gp_Sphere sphere = BRepAdaptor_Surface(ShapeOf(face), false).Sphere();
  return OQxSphere{ToOgm(sphere.Location()), sphere.Radius()};
}

std::optional<OQxTorus> get_def_torus(const OQxFACE& face) {
  if (!is_ToroidalFace(face)) return std::nullopt;
  const gp_Torus torus = BRepAdaptor_Surface(ShapeOf(face), false).Torus();
  return OQxTorus{ToOgm(torus.Location()), ToOgm(torus.Axis().Direction()), torus.MajorRadius(), torus.MinorRadius()};
}

std::optional<OgmPoint3d> find_normal_point_to_face(const OQxFACE& face, const OgmPoint3d& point) {
  return Asking(face, [&]() -> std::optional<OgmPoint3d> {
    const GeomAPI_ProjectPointOnSurf projection(ToKernel(point), BRep_Tool::Surface(ShapeOf(face)));
    if (projection.NbPoints() == 0) return std::nullopt;
    return ToOgm(projection.NearestPoint());
  });
}

double get_display_tolerance(const OQxENTITY& entity) {
  constexpr double kPartOfTheDiagonal = 1e-3;
  // A body with a diagonal of 50 gets 0.05. The size is the body's and not the entity's, so all
  // its faces get the same tolerance and share one mesh in MeshedCopyOf.
  return std::max(get_entity_box(get_body(entity)).Diagonal().length() * kPartOfTheDiagonal, get_resabs());
}

OQxFacets tessellate_face(const OQxFACE& face, double tolerance) {
  return Asking(face && tolerance > 0, [&] {
    OQxFacets facets;
    TopLoc_Location location;
    const auto mesh = BRep_Tool::Triangulation(MeshedCopyOf(face, tolerance), location);
    if (mesh.IsNull()) return facets;
    const BRepGProp_Face surface(ShapeOf(face));
    for (int node = 1; node <= mesh->NbNodes(); ++node) {
      facets.points.push_back(ToOgm(mesh->Node(node).Transformed(location)));
      // The normal comes from the exact surface and not from the triangles. The copy shares that
      // surface, so its parameters hold for the original face.
      facets.normals.push_back(NormalAt(surface, mesh->UVNode(node)));
    }
    for (int triangle = 1; triangle <= mesh->NbTriangles(); ++triangle) {
      int a, b, c;
      mesh->Triangle(triangle).Get(a, b, c);
      // The kernel's triangles follow the surface and not the face's orientation: on a reversed
      // face nodes 1, 2, 3 become indices 0, 2, 1.
      if (is_ReverseFace(face)) std::swap(b, c);
      for (const int node : {a, b, c}) facets.indices.push_back(node - 1);
    }
    return facets;
  });
}

std::vector<OgmPoint3d> tessellate_edge(const OQxEDGE& edge, double tolerance, size_t maxPoints) {
  return Asking(edge, [&] {
    const GCPnts_TangentialDeflection steps(EdgeCurve(edge), kFacetAngle, std::max(tolerance, get_resabs()));
    // Here the limit wins over the tolerance. The comparison is between a signed and an unsigned
    // count, hence cmp_greater.
    if (std::cmp_greater(steps.NbPoints(), maxPoints)) return sample_edge(edge, maxPoints);
    std::vector<OgmPoint3d> points;
    for (int step = 1; step <= steps.NbPoints(); ++step) points.push_back(ToOgm(steps.Value(step)));
    // These steps follow the curve, while sample_edge above already runs in the direction of the
    // edge.
    if (is_ReverseEdge(edge)) std::ranges::reverse(points);
    return points;
  });
}

std::vector<OgmPoint3d> sample_edge(const OQxEDGE& edge, size_t count) {
  // Fewer than two points are refused, which also keeps the divisor below from being zero. A count
  // of 3 gives the fractions 0, 0.5 and 1.
  return Asking(edge && count >= 2, [&] {
    const EdgeCurve curve(edge);
    std::vector<OgmPoint3d> points;
    for (size_t step = 0; step < count; ++step)
      points.push_back(curve.PointAt(static_cast<double>(step) / (count - 1)));
    return points;
  });
}

}  // namespace oqx
