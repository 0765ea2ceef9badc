/*
 * Measures bodies and their parts: boxes, areas, volumes, centroids, inertia, distances,
 * containment and ray hits. Integrals come from the kernel's property objects, whose mass is a
 * length, an area or a volume depending on what was integrated. Minimum distances between
 * entities, nearest points and rays near edges or vertices all rest on DistanceBetween. Ray tests
 * first reject entities by their boxes, which are kept in the entities' records, and then ask the
 * kernel for exact hits.
 */
#include "host/Modeler/oqxMeasure.h"

#include <algorithm>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <IntCurvesFace_Intersector.hxx>
#include <gp_Lin.hxx>

#include "host/Modeler/OQxMeshData.h"
#include "host/Modeler/Private/OQxShapes.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"

namespace {

/// The relative error allowed in integrals.
constexpr double kIntegrationPrecision = 1e-10;

// Null entities are skipped. As one compound, the rest are integrated together, so each part
// counts by its own area or length.
TopoDS_Compound Together(const auto& entities) {
  std::vector<TopoDS_Shape> shapes;
  for (const OQxENTITY& entity : entities) {
    if (entity) shapes.push_back(ShapeOf(entity));
  }
  return CompoundOf(shapes);
}

GProp_GProps SurfaceProperties(const TopoDS_Shape& shape) {
  GProp_GProps properties;
  BRepGProp::SurfaceProperties(shape, properties, kIntegrationPrecision);
  return properties;
}

GProp_GProps VolumeProperties(const OQxBODY& body) {
  GProp_GProps properties;
  BRepGProp::VolumeProperties(ShapeOf(body), properties, kIntegrationPrecision);
  return properties;
}

/// `a` and `b` applied to the inertia tensor about the centroid.
double Moment(const GProp_GProps& properties, const OgmVector3d& a, const OgmVector3d& b) {
  // With `a` and `b` the same unit vector this is the moment about that axis. With two
  // perpendicular ones it is the product of inertia negated, hence the minus sign in
  // planar_faces_properties.
  return ToKernel(a).XYZ().Dot(ToKernel(b).XYZ().Multiplied(properties.MatrixOfInertia()));
}

/// The kernel takes a solid as full only when it is given alone.
std::vector<TopoDS_Shape> PiecesOf(const OQxENTITY& entity) {
  if (oqx::is_SolidBody(OQxBODY(entity))) return entity.Data()->shapes->of[OQxEntityType::kLump];
  // A null entity has no pieces, so LeastDistance finds nothing for it.
  return entity ? std::vector{ShapeOf(entity)} : std::vector<TopoDS_Shape>();
}

std::vector<TopoDS_Shape> PiecesOf(const OQxBODY& body, const OQxMeshData& mesh) {
  std::vector<TopoDS_Shape> triangles;
  for (uint32_t facet = 0; facet < mesh.TriangleCount(); ++facet) {
    const auto [a, b, c] = mesh.Triangle(facet);
    // A triangle without area has no plane, so no face could be made of it.
    if ((b - a).crossProduct(c - a).isZeroLength()) continue;
    BRepBuilderAPI_MakePolygon outline(ToKernel(a), ToKernel(b), ToKernel(c), /*Close=*/true);
    triangles.push_back(BRepBuilderAPI_MakeFace(outline.Wire(), /*OnlyPlane=*/true).Face());
  }
  std::vector<TopoDS_Shape> pieces = PiecesOf(body);
  // The triangles form one piece, so the kernel searches them together instead of once for each
  // triangle.
  if (!triangles.empty()) pieces.push_back(CompoundOf(triangles));
  return pieces;
}

std::optional<OQxDistance> DistanceBetween(const TopoDS_Shape& first, const TopoDS_Shape& second) {
  const BRepExtrema_DistShapeShape search(first, second);
  if (!search.IsDone() || search.NbSolution() == 0) return std::nullopt;
  // There may be several solutions, all at the least distance; the first supplies the points. The
  // last value says whether the shapes touch within the tolerance.
  return OQxDistance{search.Value(), ToOgm(search.PointOnShape1(1)), ToOgm(search.PointOnShape2(1)),
                     search.Value() <= oqx::get_resabs()};
}

std::optional<OQxDistance> LeastDistance(const std::vector<TopoDS_Shape>& first,
                                         const std::vector<TopoDS_Shape>& second) {
  std::optional<OQxDistance> least;
  for (const TopoDS_Shape& a : first) {
    for (const TopoDS_Shape& b : second) {
      const auto found = DistanceBetween(a, b);
      // The strict comparison keeps the earliest pair among equal distances.
      if (found && (!least || found->distance < least->distance)) least = found;
    }
  }
  return least;
}

struct Ray {
  OgmPoint3d origin;
  OgmVector3d direction;

  OQxRayHit HitAt(const OQxENTITY& entity, const OgmPoint3d& point) const {
    // The parameter counts in lengths of `direction`, which need not be a unit vector: for (0, 0,
    // 2) and a point 6 along z it is 2 * 6 / 4 = 3.
    return {entity, direction.dotProduct(point - origin) / direction.lengthSqrd(), point};
  }

  /// How far along the ray the entity's box ends; nothing when the ray misses the sphere around the box.
  std::optional<double> Reach(const OQxENTITY& entity, double radius) const {
    const BBox box = oqx::get_entity_box(entity);
    const double size = box.Diagonal().length() / 2 + radius + oqx::get_resabs();
    const OgmVector3d toCenter = box.Center() - origin;
    // The distance along the ray to the centre, plus the radius of the sphere. With the centre 10
    // ahead and a size of 2 the reach is 12; a line that passes the centre at 3 misses, and a
    // reach of zero or less means that the sphere lies behind the origin.
    const double reach = toCenter.dotProduct(direction.normal()) + size;
    if (reach <= oqx::get_resabs() || toCenter.crossProduct(direction.normal()).length() > size) return std::nullopt;
    return reach;
  }

  void Pierce(const OQxFACE& face, std::vector<OQxRayHit>& hits) const {
    // A face has to be hit itself, so the ray's radius plays no part here.
    const auto reach = Reach(face, 0);
    if (!reach) return;
    IntCurvesFace_Intersector intersector(ShapeOf(face), oqx::get_resabs());
    // gp_Lin makes its direction a unit vector, so these limits are lengths and not ray
    // parameters. Starting slightly behind the origin keeps a hit on a face that the origin lies
    // on.
    intersector.Perform(gp_Lin(ToKernel(origin), ToKernel(direction)), -oqx::get_resabs(), *reach);
    for (int i = 1; i <= intersector.NbPnt(); ++i) hits.push_back(HitAt(face, ToOgm(intersector.Pnt(i))));
  }

  void Graze(const OQxENTITY& entity, double radius, std::vector<OQxRayHit>& hits) const {
    const auto reach = Reach(entity, radius);
    if (!reach) return;
    // Reach returns more than the point tolerance, so the two ends differ and the edge can be
    // made.
    const TopoDS_Edge path = BRepBuilderAPI_MakeEdge(ToKernel(origin), ToKernel(origin + direction.normal() * *reach));
    const auto closest = DistanceBetween(path, ShapeOf(entity));
    // `path` is the first shape, so the reported point lies on the ray, up to `radius` away from
    // the entity.
    if (closest && closest->distance <= radius) hits.push_back(HitAt(entity, closest->onFirst));
  }
};

}  // namespace

namespace oqx {

BBox get_entity_box(const OQxENTITY& entity) {
  return Asking(entity, [&] {
    // A reference into the entity's record, so the box worked out at the first call is kept for
    // later ones.
    auto& box = RecordOf(entity).box;
    if (!box) box = BoxOf(ShapeOf(entity));
    return *box;
  });
}

double entity_area(const OQxENTITY& entity) {
  return Asking(entity, [&] { return SurfaceProperties(ShapeOf(entity)).Mass(); });
}

double body_volume(const OQxBODY& body) {
  return Asking(is_SolidBody(body), [&] { return VolumeProperties(body).Mass(); });
}

std::optional<OQxMassProperties> get_mass_properties(const OQxBODY& body) {
  return Asking(is_SolidBody(body), [&] {
    const GProp_GProps solid = VolumeProperties(body);
    OQxMassProperties properties{solid.Mass(), entity_area(body), ToOgm(solid.CentreOfMass())};
    const gp_Mat inertia = solid.MatrixOfInertia();
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) properties.inertia[row][column] = inertia(row + 1, column + 1);
    }
    return std::optional(properties);
  });
}

std::optional<OgmPoint3d> planar_face_property(const OQxFACE& face) {
  // The centroid need not lie on the face: for a ring it is in the hole. average_point gives a
  // point that does.
  return Asking(is_PlanarFace(face),
                [&] { return std::optional(ToOgm(SurfaceProperties(ShapeOf(face)).CentreOfMass())); });
}

std::optional<OQxRegionProperties> planar_faces_properties(std::span<const OQxFACE> faces, const OgmMatrix3d& frame) {
  return Asking(!faces.empty() && std::ranges::all_of(faces, is_PlanarFace), [&] {
    const GProp_GProps surface = SurfaceProperties(Together(faces));
    const OgmVector3d xAxis = frame.xAxis().normal(), yAxis = frame.yAxis().normal();
    const double ixx = Moment(surface, xAxis, xAxis), iyy = Moment(surface, yAxis, yAxis);
    const double ixy = -Moment(surface, xAxis, yAxis);

    OQxRegionProperties region{surface.Mass(), ToOgm(surface.CentreOfMass())};
    const OgmVector3d offset = region.centroid - frame.origin();
    const double x = offset.dotProduct(xAxis), y = offset.dotProduct(yAxis);
    // The moments so far are about the centroid, and the parallel axis theorem moves them to the
    // frame's origin. With area 4 and a centroid at x = 3, y = 0, iyy grows by 4 * 9 = 36 while
    // ixx and ixy stay.
    region.ixx = ixx + region.area * y * y;
    region.iyy = iyy + region.area * x * x;
    region.ixy = ixy + region.area * x * y;
    region.polar = region.ixx + region.iyy;

    // Rounding must not turn the axes of a symmetric region.
    const bool isPrincipal = std::abs(ixy) <= get_resabs() * (ixx + iyy);
    // The angle lies between -45 and 45 degrees from the frame's x axis. When ixx equals iyy but
    // ixy is not small, the quotient is infinite and the result is 45 degrees either way.
    region.principalAngle = isPrincipal ? 0 : std::atan(2 * ixy / (iyy - ixx)) / 2;
    for (int i = 0; i < 2; ++i) {
      const double angle = region.principalAngle + i * kHalfPi;
      region.principalAxes[i] = xAxis * std::cos(angle) + yAxis * std::sin(angle);
      // Taken from the tensor at the centroid, so these moments, unlike ixx and iyy in the region,
      // do not depend on the frame's origin.
      region.principalMoments[i] = Moment(surface, region.principalAxes[i], region.principalAxes[i]);
      region.radiiOfGyration[i] = std::sqrt(region.principalMoments[i] / region.area);
    }
    return std::optional(region);
  });
}

std::optional<OgmPoint3d> wire_centroid(std::span<const OQxEDGE> edges) {
  return Asking(!edges.empty(), [&]() -> std::optional<OgmPoint3d> {
    GProp_GProps properties;
    BRepGProp::LinearProperties(Together(edges), properties);
    // Without any length the centroid has no meaning.
    if (properties.Mass() <= 0) return std::nullopt;
    return ToOgm(properties.CentreOfMass());
  });
}

std::optional<OgmPoint3d> wire_centroid(const OQxENTITY& loopOrWire) {
  return wire_centroid(get_all_edges(loopOrWire));
}

std::optional<OgmPoint3d> average_point(const OQxFACE& face) {
  return Asking(face, [&]() -> std::optional<OgmPoint3d> {
    // The centroid of a curved or pierced face may lie off it, so the nearest point of the face is
    // taken instead.
    const auto nearest = find_nearest_point_on_entity(face, ToOgm(SurfaceProperties(ShapeOf(face)).CentreOfMass()));
    if (!nearest) return std::nullopt;
    return nearest->point;
  });
}

std::optional<OQxNearestPoint> find_nearest_point_on_entity(const OQxENTITY& entity, const OgmPoint3d& point) {
  return Asking(entity, [&]() -> std::optional<OQxNearestPoint> {
    // Wrapped in a compound, a solid does not count as full, so a point inside it gets its
    // distance to the boundary and not zero.
    const auto closest = DistanceBetween(CompoundOf({ShapeOf(entity)}), BRepBuilderAPI_MakeVertex(ToKernel(point)));
    if (closest) return OQxNearestPoint{closest->onFirst, closest->distance};
    // The kernel finds nothing from the centre of a whole sphere or torus, where all points are as near.
    const auto points = tessellate_face(get_face(entity), get_display_tolerance(entity)).points;
    if (points.empty()) return std::nullopt;
    // This answer is a node of the display mesh, so it is only as fine as that mesh.
    const OgmPoint3d nearest = std::ranges::min(points, {}, [&](const auto& p) { return p.distanceTo(point); });
    return OQxNearestPoint{nearest, nearest.distanceTo(point)};
  });
}

OQxContainment point_face_containment(const OQxFACE& face, const OgmPoint3d& point) {
  return Asking(face, [&] {
    const auto foot = find_normal_point_to_face(face, point);
    // The classifier judges the point by its projection on the surface, so a point that hovers
    // over the face has to be ruled out first.
    if (!foot || foot->distanceTo(point) > get_resabs()) return OQxContainment::kOutside;
    const TopAbs_State state = BRepClass_FaceClassifier(ShapeOf(face), ToKernel(point), get_resabs()).State();
    if (state != TopAbs_ON) return state == TopAbs_IN ? OQxContainment::kInside : OQxContainment::kOutside;
    // The kernel's boundary also runs along seams and through poles, which lie inside the face.
    const auto isOnEdge = [&](const OQxEDGE& edge) {
      const auto nearest = find_nearest_point_on_entity(edge, point);
      return nearest && nearest->distance <= get_resabs();
    };
    return std::ranges::any_of(get_all_edges(face), isOnEdge) ? OQxContainment::kOnBoundary : OQxContainment::kInside;
  });
}

std::optional<OQxDistance> compute_minimum_distance(const OQxENTITY& first, const OQxENTITY& second) {
  // Needs no check beforehand: a null entity has no pieces, and the answer is then empty.
  return Asking(true, [&] { return LeastDistance(PiecesOf(first), PiecesOf(second)); });
}

std::optional<OQxDistance> compute_minimum_distance(const OQxBODY& first, const OQxMeshData& firstMesh,
                                                    const OQxBODY& second, const OQxMeshData& secondMesh) {
  return Asking(true, [&] { return LeastDistance(PiecesOf(first, firstMesh), PiecesOf(second, secondMesh)); });
}

std::vector<OQxRayHit> ray_test_all(const OgmPoint3d& origin, const OgmVector3d& direction, double radius,
                                    const OQxENTITY& entity) {
  // A zero direction is refused because HitAt divides by its squared length.
  return Asking(entity && !direction.isZeroLength(), [&] {
    const Ray ray{origin, direction};
    std::vector<OQxRayHit> hits;
    // Anything with faces is pierced through them, and `radius` is then ignored. An entity without
    // faces is tested by its edges, or by its vertices if it is a vertex or has no edge.
    if (is_FACE(entity) || OQxLUMP(entity) || get_lump(OQxBODY(entity))) {
      for (const OQxFACE& face : get_all_faces(entity)) ray.Pierce(face, hits);
    } else if (is_VERTEX(entity) || !get_edge(entity)) {
      for (const OQxVERTEX& vertex : get_all_vertices(entity)) ray.Graze(vertex, radius, hits);
    } else {
      for (const OQxEDGE& edge : get_all_edges(entity)) ray.Graze(edge, radius, hits);
    }
    // Has to come before the removal of repeats, which compares neighbours only. Hits at the same
    // parameter keep the order in which their entities were visited.
    std::ranges::stable_sort(hits, {}, &OQxRayHit::parameter);
    // A seam is met from both its sides.
    const auto repeats = std::ranges::unique(hits, [](const OQxRayHit& a, const OQxRayHit& b) {
      // The entity is compared too, so a ray through the common edge of two faces keeps a hit for
      // each.
      return a.entity == b.entity && a.point.distanceTo(b.point) <= get_resabs();
    });
    hits.erase(repeats.begin(), repeats.end());
    return hits;
  });
}

std::optional<OQxRayHit> ray_test_entity(const OgmPoint3d& origin, const OgmVector3d& direction, double radius,
                                         const OQxENTITY& entity) {
  const auto hits = ray_test_all(origin, direction, radius, entity);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<OgmPoint3d> intersect_Edge_Face(const OQxEDGE& edge, const OQxFACE& face) {
  return Asking(edge && face, [&] {
    std::vector<OgmPoint3d> points;
    const BRepExtrema_DistShapeShape search(ShapeOf(edge), ShapeOf(face));
    // The solutions are the places of least distance, so they are meeting points only if that
    // distance is within the tolerance.
    if (!search.IsDone() || search.Value() > get_resabs()) return points;
    for (int i = 1; i <= search.NbSolution(); ++i) {
      const OgmPoint3d point = ToOgm(search.PointOnShape1(i));
      const auto isSame = [&](const OgmPoint3d& other) { return other.distanceTo(point) <= get_resabs(); };
      // The kernel may report one place several times, for instance once for an edge and once for
      // its vertex.
      if (std::ranges::none_of(points, isSame)) points.push_back(point);
    }
    // Orders the points from the start of the edge to its end, also when the edge is reversed.
    std::ranges::sort(points, {}, [&](const OgmPoint3d& point) { return edge_rel_param(edge, point); });
    return points;
  });
}

}  // namespace oqx
