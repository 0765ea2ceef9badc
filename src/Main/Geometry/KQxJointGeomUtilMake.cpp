/*
 * Builds a new joint origin in a component's fragment out of the user's picks. MakeGeometry, at
 * the end, drives the rest: it takes a flag from the kind of the first pick, makes the origin
 * point, then any references, then the z axis from the first pick and the x axis from the second,
 * and joins them with MakeJointOrigin. A Making record travels through these steps and gathers
 * definition flags on the way, so the flags are complete only once both directions are made. Picks
 * are told apart by exact class, with one function per class for the point and another for the
 * direction. A step that fails ends the whole attempt with null.
 */
#include <typeinfo>

#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Main/Geometry/KQxJointGeomUtil.h"
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshOriginSelections.h"
#include "src/Scene/Selections/Sketches/KVxOriginSketchGeomSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnOriginSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxJointWorkFeatureSelections.h"

namespace {

using Geometry = ZObRef<WNxGeometry3>;
using Selection = KQxJointGeomUtil::Selection;
using GeomEnum = WNxGeometry::GeomEnum;
using enum KQxJointGeomUtil::EDefinitionFlag;

/// Where the geometry goes, what the picks lie in, and the flags that they add.
struct Making {
  ZObRef<WNxFragment> fragment;
  // Held by reference, so the path given to MakeGeometry has to outlive this record, which it does
  // as a local of that call.
  const WNxOccurrencePath& path;
  // Starts as the flag of the first pick's kind. FaceDirection and MeshFaceDirection add to it for
  // spheres, which is why they take the record as non-const, and MakeGeometry adds the flag for a
  // missing x axis pick.
  uint32_t flags = 0;

  template <class Entity>
  auto Picked(const ZObRef<WNxComponent>& component, const Entity& entity) const {
    return WNxGeomUtil::Picked(path, component, entity);
  }
};

/// A direction that could not be made; a direction made may still be null where none is needed.
using Direction = std::optional<Geometry>;

// Comparing typeid keeps a derived selection class from passing as its base. At most one class can
// match a pick, so the order of the tests in the dispatching functions below does not matter. A
// null selection gives null.
template <class Class>
const Class* Exactly(const GJxSelection* selection) {
  return selection && typeid(*selection) == typeid(Class) ? dynamic_cast<const Class*>(selection) : nullptr;
}

// The origin point.

Geometry PointOnEdge(const Making& in, const VYxPartSelectionBase& pick, const OQxEDGE& edge, const OgmPoint3d& near) {
  // Reached with a null edge when a face pick has no edge at its pick point; the null result then
  // makes MakeGeometry refuse the pick.
  if (!edge) return nullptr;
  // A point on a general curve is held as on any other edge.
  if (!oqx::is_LinearEdge(edge) && !oqx::is_EllipticalEdge(edge) && !oqx::is_IntcurveEdge(edge)) return nullptr;
  return WNxGeomUtil::MakePoint(in.fragment, in.Picked(pick.GetComponent(), edge), near);
}

// The family of the surface decides which pick point subtypes are honoured, and a subtype outside
// them falls back to a point on the edge the pick names. Flat, round and conical faces each have
// their own fallback rule, so a new subtype has to be placed in the right branch.
Geometry OriginOnFace(const Making& in, const KQxJointFaceSelection& pick) {
  const OQxFACE face = pick.Face();
  if (!face) return nullptr;
  const auto subtype = pick.FacePickPointSubType();
  const auto picked = in.Picked(pick.GetComponent(), face);
  const auto onEdge = [&] { return PointOnEdge(in, pick, pick.FacePickPointEdge(), pick.PickPoint()); };
  if (oqx::is_PlanarFace(face)) {
    if (subtype == KQxOrigin::kPlaneCenter) return WNxGeomUtil::MakeCenterPoint(in.fragment, picked);
    if (subtype == KQxOrigin::kSlotMiddle) {
      // The centroid of the edges of a slot is the middle of its centre line.
      const OQxLOOP loop = pick.FacePickPointLoop();
      return loop ? WNxGeomUtil::MakePoint(in.fragment, in.Picked(pick.GetComponent(), loop)) : nullptr;
    }
    return onEdge();
  }
  if (oqx::is_SphericalFace(face) || oqx::is_ToroidalFace(face)) {
    // A sphere or torus picked without an edge still has its centre to offer, so it falls back to
    // that. A flat or conical face in the same position gives null.
    if (subtype == KQxOrigin::kSphereCenter || subtype == KQxOrigin::kTorusCenter || !pick.FacePickPointEdge()) {
      return WNxGeomUtil::MakeCenterPoint(in.fragment, picked);
    }
    return onEdge();
  }
  if (oqx::is_CylindricalFace(face) || oqx::is_StronglyConicalFace(face) || oqx::is_ConicalFace(face)) {
    // The cone points are numbered from zero within their range, so kConeStart + 2 becomes point
    // 2. This relies on the subtypes from start to end being consecutive. The last argument tells
    // the two ranges apart, since kBoxConeStart + 2 also becomes 2.
    if (subtype >= KQxOrigin::kConeStart && subtype <= KQxOrigin::kConeEnd) {
      return WNxGeomUtil::MakeConePoint(in.fragment, picked, subtype - KQxOrigin::kConeStart, false);
    }
    if (subtype >= KQxOrigin::kBoxConeStart && subtype <= KQxOrigin::kBoxConeEnd) {
      return WNxGeomUtil::MakeConePoint(in.fragment, picked, subtype - KQxOrigin::kBoxConeStart, true);
    }
    return onEdge();
  }
  return nullptr;
}

/// The nearer end of a line, or its middle where that is nearer than either end or as near.
template <class Kind>
Kind NearestOfLine(const OgmPoint3d& start, const OgmPoint3d& end, const OgmPoint3d& pick, Kind atStart, Kind middle,
                   Kind atEnd) {
  const OgmPoint3d mid = start + (end - start).normal(OgmContext::gTol) * (start.distanceTo(end) / 2);
  const double d0 = start.distanceTo(pick), d1 = mid.distanceTo(pick), d2 = end.distanceTo(pick);
  // On a line from 0 to 10, a pick at 2 has distances 2, 3 and 8 and gives the start; at 4 they
  // are 4, 1 and 6 and give the middle; at 9 they are 9, 4 and 1 and give the end. At 2.5 the
  // start and the middle tie, and strict comparison leaves the middle.
  if (d0 < d1 || d2 < d1) return d2 <= d0 ? atEnd : atStart;
  return middle;
}

// Makes a point that refers to the sketch geometry itself, not to the picked coordinates: an end
// or the middle of a line, or the centre of a circle or ellipse. A sketch point cannot place an
// origin here, although SketchDirection accepts one for the x axis.
Geometry OriginOnSketch(const Making& in, const KVxJointSelection& pick) {
  const auto curve = ZObRef<WNxCurve2>::DynamicCast(pick.GetGeometry());
  if (!curve) return nullptr;
  const WNxSketchOccGeom& occurrence = pick.GetSketchGeomOccGeom();
  const WNxICurve2 view(occurrence);
  switch (pick.GetRdGeomType()) {
    case GeomEnum::kLine3: {
      const WNxSketchOccGeom start = view.GetStartPointSOG(), end = view.GetEndPointSOG();
      if (!start || !end) return nullptr;
      // The helper chooses among addresses, with null standing for the middle, because the middle
      // has no sketch point of its own to refer to and needs MakeMidpoint on the whole line. The
      // addresses are of the two locals above and must not leave this block.
      const WNxSketchOccGeom* const nearest = NearestOfLine<const WNxSketchOccGeom*>(
          WNxIPoint2(start).GetPosition3d(), WNxIPoint2(end).GetPosition3d(), pick.PickPoint(), &start, nullptr, &end);
      return nearest ? WNxGeomUtil::MakePoint(in.fragment, in.path, *nearest)
                     : WNxGeomUtil::MakeMidpoint(in.fragment, in.path, occurrence);
    }
    case GeomEnum::kCircle3:
    case GeomEnum::kEllipse3: {
      const WNxSketchOccGeom center = view.GetCenterSOG();
      return center ? WNxGeomUtil::MakePoint(in.fragment, in.path, center) : nullptr;
    }
    default:
      return nullptr;
  }
}

ZObRef<WNxMeshBody> MeshBodyOf(const KQxMeshBodyNodeSelection& pick) {
  return pick.GetBodyNode() ? pick.GetBodyNode()->GetMeshBody() : nullptr;
}

OQxMeshData FaceMeshData(const KQxMeshBodyNodeSelection& pick) {
  OQxMeshData mesh;
  pick.GetFaceMeshData(mesh);
  return mesh;
}

/// The point of a fitted edge nearest to `near`.
Geometry PointOnMeshEdge(const Making& in, const KQxMeshBodyNodeSelection& pick, const OQxEDGE& edge,
                         const OgmPoint3d& near) {
  // The curve is rebuilt from the edge because the point of a mesh is defined by body, curve and
  // bounding box, where a solid's point refers to the edge.
  const auto curve = edge ? oqx::make_curve3d(edge) : nullptr;
  if (!curve) return nullptr;
  return WNxGeomUtil::MakePoint(in.fragment, in.path, MeshBodyOf(pick), near, *curve, pick.GetBoundingBox());
}

/// Of a fitted sphere or torus its centre, of a flat face the centre of its area; otherwise the origin.
OgmPoint3d MeshFaceCentre(const OQxFACE& face) {
  if (const auto sphere = oqx::get_def_sphere(face)) return sphere->center;
  if (const auto torus = oqx::get_def_torus(face)) return torus->center;
  if (oqx::is_PlanarFace(face)) return oqx::planar_face_property(face).value_or(OgmPoint3d());
  return OgmPoint3d();
}

// Follows OriginOnFace for a face fitted to a mesh, with fewer choices: a flat face has no slot
// middle, and a sphere or torus gives its centre even when an edge was picked.
Geometry OriginOnMeshFace(const Making& in, const KQxJointMeshFaceSelection& pick) {
  const OQxFACE face = pick.Face();
  if (!face) return nullptr;
  const auto subtype = pick.FacePickPointSubType();
  const auto body = MeshBodyOf(pick);
  const OQxMeshData mesh = FaceMeshData(pick);
  const auto centre = [&] {
    return WNxGeomUtil::MakeCenterPoint(in.fragment, in.path, body, MeshFaceCentre(face), mesh, pick.GetBoundingBox(),
                                        pick.GetGeomType());
  };
  const auto onEdge = [&] { return PointOnMeshEdge(in, pick, pick.FacePickPointEdge(), pick.PickPoint()); };
  if (oqx::is_PlanarFace(face)) return subtype == KQxOrigin::kPlaneCenter ? centre() : onEdge();
  if (oqx::is_SphericalFace(face) || oqx::is_ToroidalFace(face)) return centre();
  if (oqx::is_CylindricalFace(face) || oqx::is_StronglyConicalFace(face) || oqx::is_ConicalFace(face)) {
    // Zero is a valid cone point, so an empty optional is what says that the subtype lies in
    // neither range.
    std::optional<uint8_t> cone;
    if (subtype >= KQxOrigin::kConeStart && subtype <= KQxOrigin::kConeEnd) cone = subtype - KQxOrigin::kConeStart;
    if (subtype >= KQxOrigin::kBoxConeStart && subtype <= KQxOrigin::kBoxConeEnd) {
      cone = subtype - KQxOrigin::kBoxConeStart;
    }
    OgmPoint3d point;
    OgmVector3d direction;
    // Comes before the axis is asked for, so that a point on an edge does not fail for a face
    // whose axis cannot be found.
    if (!cone) return onEdge();
    // Both sets of cone points of a mesh are measured along its triangles.
    if (!pick.GetAxis(point, direction)) return nullptr;
    return WNxGeomUtil::MakeConePoint(in.fragment, in.path, body, mesh, pick.GetGeomType(), OgmLine3d(point, direction),
                                      *cone, pick.GetBoundingBox());
  }
  return nullptr;
}

/// The curve of a picked edge of a mesh, when it is one.
std::unique_ptr<OgmCurve3d> MeshEdgeCurveOf(const KQxJointMeshEdgeSelection& pick) { return pick.MakeCurve(); }

// The curve comes from the pick itself, so no edge has to be rebuilt as it is for a mesh face.
Geometry OriginOnMeshEdge(const Making& in, const KQxJointMeshEdgeSelection& pick) {
  const auto curve = MeshEdgeCurveOf(pick);
  if (!curve) return nullptr;
  return WNxGeomUtil::MakePoint(in.fragment, in.path, MeshBodyOf(pick), pick.PickPoint(), *curve,
                                pick.GetBoundingBox());
}

/// What a pick on an underlay entity names: the entity in its drawing, and the geometry within it.
struct OnUnderlay {
  WNxPlwnGeomPath entity;
  int32_t index;
  ZObRef<WNxPlwnUnderlayGenerator> generator;
  // Owned by this record, since MakeOgmEntity hands over a new object; the typed pointers that
  // callers take from it are good only while the record lives.
  std::unique_ptr<OgmEntity3d> geometry;
};

std::optional<OnUnderlay> UnderlayOf(const KQxJointPlwnEntityNodeSelection& pick) {
  const auto& item = pick.GetItem();
  auto geometry = pick.MakeOgmEntity(KQxSpace::kLocal);
  // Both the drawing item and its geometry are needed: the item gives the path and index that are
  // stored, the geometry tells line, arc and point apart.
  if (!item || !geometry) return std::nullopt;
  return OnUnderlay{KQxPlwnUnderlayUtil::GetGeomPath(item),
                    static_cast<int32_t>(KQxPlwnUnderlayUtil::GetPlwnGeomDispItemIndexId(item, true)),
                    pick.GetGenerator(), std::move(geometry)};
}

Geometry OriginOnUnderlay(const Making& in, const KQxJointPlwnEntityNodeSelection& pick) {
  const auto on = UnderlayOf(pick);
  if (!on) return nullptr;
  if (const auto* const line = on->geometry->as<OgmLineSeg3d>()) {
    using Point = WNxPlwnUnderlayLinePointId;
    // Here all three answers are ids, the middle included, so the result goes straight to the
    // maker without the null marker that OriginOnSketch uses.
    const auto point = NearestOfLine<int32_t>(line->startPoint(), line->endPoint(), pick.PickPoint(),
                                              Point::kStartPoint, Point::kMidPoint, Point::kEndPoint);
    return WNxGeomUtil::MakePointFromPLWNLine(in.fragment, in.path, on->entity, on->generator, point, on->index);
  }
  // The pick point plays no part for arcs: wherever the arc was picked, the same point is asked
  // for.
  if (on->geometry->as<OgmCircArc3d>() || on->geometry->as<OgmEllipArc3d>()) {
    return WNxGeomUtil::MakePointFromPLWNEllipArc(in.fragment, in.path, on->entity, on->generator, on->index);
  }
  return nullptr;
}

// The classes handled here have to stay the same as those in KindFlag. One listed only there would
// pass the first check of MakeGeometry and then fail for want of a point.
Geometry MakeOrigin(const Making& in, const GJxSelection& first) {
  if (const auto* const face = Exactly<KQxJointFaceSelection>(&first)) return OriginOnFace(in, *face);
  if (const auto* const edge = Exactly<KQxJointEdgeSelection>(&first)) {
    return PointOnEdge(in, *edge, edge->Edge(), edge->PickPoint());
  }
  if (const auto* const sketch = Exactly<KVxJointSelection>(&first)) return OriginOnSketch(in, *sketch);
  if (const auto* const entity = Exactly<KQxJointPlwnEntityNodeSelection>(&first)) {
    return OriginOnUnderlay(in, *entity);
  }
  if (const auto* const face = Exactly<KQxJointMeshFaceSelection>(&first)) return OriginOnMeshFace(in, *face);
  if (const auto* const edge = Exactly<KQxJointMeshEdgeSelection>(&first)) return OriginOnMeshEdge(in, *edge);
  return nullptr;
}

// The directions of the z and the x axes.

Direction FaceDirection(Making& in, const KQxJointFaceSelection& pick) {
  const OQxFACE face = pick.Face();
  if (!face) return std::nullopt;
  const auto picked = in.Picked(ZObRef<WNxComponent>(pick.GetPart()), face);
  // An axis point on the pick outranks the shape of the surface: the result is then a point for
  // the axis to be taken from, not a vector. The other direction functions for faces and edges,
  // solid or mesh, test this first as well.
  if (pick.HasAxisPoint()) return Geometry(WNxGeomUtil::MakeCenterPoint(in.fragment, picked));
  if (oqx::is_PlanarFace(face)) return Geometry(WNxGeomUtil::MakeVector(in.fragment, picked));
  if (!oqx::is_SphericalFace(face)) return Geometry(WNxGeomUtil::MakeAxis(in.fragment, picked));
  // A sphere has a direction only from one of its edges; without one the origin takes a default.
  if (const OQxEDGE edge = pick.GetZDirectionDependingEdge()) {
    return Geometry(WNxGeomUtil::MakeAxis(in.fragment, in.Picked(ZObRef<WNxComponent>(pick.GetPart()), edge)));
  }
  // This is success without a direction: a filled Direction holding null, not nullopt. The flag
  // records how the sphere was picked. For a first pick with an origin, kOnFace (0x00100000) and
  // kSphereAtPickPoint (0x01000000) make 0x01100000, and without a second pick MakeGeometry adds
  // kDefaultXAxis for 0x01900000.
  in.flags |= pick.HasOrigin() ? kSphereAtPickPoint : kDefaultXAxis;
  return Geometry();
}

Direction EdgeDirection(const Making& in, const KQxJointEdgeSelection& pick) {
  const OQxEDGE edge = pick.Edge();
  if (!edge) return std::nullopt;
  const auto picked = in.Picked(pick.GetComponent(), edge);
  if (pick.HasAxisPoint()) return Geometry(WNxGeomUtil::MakePoint(in.fragment, picked, pick.AxisPoint()));
  if (oqx::is_EllipticalEdge(edge)) return Geometry(WNxGeomUtil::MakeAxis(in.fragment, picked));
  // A straight edge and a general curve both end here, so for a solid no kind of edge is turned
  // away at this point. MeshEdgeDirection is stricter.
  return Geometry(WNxGeomUtil::MakeEdge(in.fragment, picked));
}

// `first` matters for lines alone. Circles and ellipses give the same kind of line for either
// axis, and points serve in practice as x axis picks, because OriginOnSketch has already refused
// them as a first pick.
Direction SketchDirection(const Making& in, const KVxJointSelection& pick, bool first) {
  const WNxSketchOccGeom& geometry = pick.GetSketchGeomOccGeom();
  switch (pick.GetRdGeomType()) {
    case GeomEnum::kPoint3:
      if (pick.GetSubType() == KQxMeasureableSelection::ECurveSubType::kMidpoint) {
        return Geometry(WNxGeomUtil::MakeMidpoint(in.fragment, in.path, geometry));
      }
      return Geometry(WNxGeomUtil::MakePoint(in.fragment, in.path, geometry));
    case GeomEnum::kLine3:
      // The origin of a line faces out of its sketch; along a line lies an x axis.
      if (first) return Geometry(WNxGeomUtil::MakeNormalVectorFromSketchGeometry(in.fragment, in.path, geometry));
      return Geometry(WNxGeomUtil::MakeVectorFromLine2(in.fragment, in.path, geometry, false));
    case GeomEnum::kCircle3:
      return Geometry(WNxGeomUtil::MakeLineFromArc2(in.fragment, in.path, geometry));
    case GeomEnum::kEllipse3:
      return Geometry(WNxGeomUtil::MakeLineFromEllipse2(in.fragment, in.path, geometry));
    default:
      return std::nullopt;
  }
}

Direction MeshFaceDirection(Making& in, const KQxJointMeshFaceSelection& pick) {
  const OQxFACE face = pick.Face();
  if (!face) return std::nullopt;
  const auto body = MeshBodyOf(pick);
  const OQxMeshData mesh = FaceMeshData(pick);
  const BBox& box = pick.GetBoundingBox();
  if (pick.HasAxisPoint()) {
    OgmPoint3d centre;
    pick.GetCenter(centre);
    return Geometry(WNxGeomUtil::MakeCenterPoint(in.fragment, in.path, body, centre, mesh, box, pick.GetGeomType()));
  }
  if (oqx::is_PlanarFace(face)) {
    // The plane's normal belongs to the surface, and a reversed face looks the other way: a normal
    // of (0, 0, 1) on such a face is stored as (0, 0, -1). Without this the z axis would point
    // into the face.
    const OgmVector3d normal = oqx::is_ReverseFace(face) ? -oqx::plane_normal(face) : oqx::plane_normal(face);
    return Geometry(WNxGeomUtil::MakeVector(in.fragment, in.path, body, mesh, pick.GetGeomType(),
                                            oqx::plane_point(face), normal, box));
  }
  if (oqx::is_SphericalFace(face)) {
    // As for a sphere of a solid: a direction only from one of its edges.
    if (const OQxEDGE edge = pick.GetZDirectionDependingEdge()) {
      const auto curve = oqx::make_curve3d(edge);
      return Geometry(curve ? WNxGeomUtil::MakeAxis(in.fragment, in.path, body, *curve, box) : nullptr);
    }
    // The same success without a direction as in FaceDirection, with the same two flags;
    // IsDefaultedSphere has to recognise it.
    in.flags |= pick.HasOrigin() ? kSphereAtPickPoint : kDefaultXAxis;
    return Geometry();
  }
  OgmPoint3d point;
  OgmVector3d direction;
  // What is left after flat and spherical faces needs an axis from the pick, and without one there
  // is no direction at all.
  if (!pick.GetAxis(point, direction)) return std::nullopt;
  return Geometry(
      WNxGeomUtil::MakeAxis(in.fragment, in.path, body, mesh, OgmLine3d(point, direction), box, pick.GetGeomType()));
}

Direction MeshEdgeDirection(const Making& in, const KQxJointMeshEdgeSelection& pick) {
  const auto curve = MeshEdgeCurveOf(pick);
  if (!curve) return std::nullopt;
  const auto body = MeshBodyOf(pick);
  const BBox& box = pick.GetBoundingBox();
  if (pick.HasAxisPoint()) {
    return Geometry(WNxGeomUtil::MakePoint(in.fragment, in.path, body, pick.AxisPoint(), *curve, box));
  }
  // The curve is made into an edge just so that the same tests can classify it as for a solid; the
  // geometry below is still made from the curve. Anything neither elliptical nor straight is
  // refused.
  const OQxEDGE edge = oqx::make_edge(*curve);
  if (!edge) return std::nullopt;
  if (oqx::is_EllipticalEdge(edge)) return Geometry(WNxGeomUtil::MakeAxis(in.fragment, in.path, body, *curve, box));
  if (oqx::is_LinearEdge(edge)) return Geometry(WNxGeomUtil::MakeLine(in.fragment, in.path, body, *curve, box));
  return std::nullopt;
}

Direction UnderlayDirection(const Making& in, const KQxJointPlwnEntityNodeSelection& pick) {
  const auto on = UnderlayOf(pick);
  if (!on) return std::nullopt;
  // A point has no direction of its own and is stored as a point. It is dealt with before the base
  // plane normal is asked about, so that setting has no effect on it.
  if (on->geometry->as<OgmPosition3d>()) {
    return Geometry(
        WNxGeomUtil::MakeGeometryFromPLWNGeometry(in.fragment, in.path, on->entity, on->generator, on->index));
  }
  // Asked to, the direction is the normal of the plane the underlay lies on.
  const bool normal = pick.IsUseBasePlaneNormalAsDirection();
  if (on->geometry->as<OgmLineSeg3d>()) {
    return Geometry(
        WNxGeomUtil::MakeVectorFromPLWNLine(in.fragment, in.path, on->entity, on->generator, false, on->index, normal));
  }
  if (on->geometry->as<OgmCircArc3d>() || on->geometry->as<OgmEllipArc3d>()) {
    return Geometry(
        WNxGeomUtil::MakeLineFromPLWNEllipArc(in.fragment, in.path, on->entity, on->generator, on->index, normal));
  }
  return std::nullopt;
}

/// Nothing for a class of pick that cannot give the direction.
Direction MakeDirection(Making& in, const GJxSelection& pick, bool first) {
  if (const auto* const face = Exactly<KQxJointFaceSelection>(&pick)) return FaceDirection(in, *face);
  if (const auto* const edge = Exactly<KQxJointEdgeSelection>(&pick)) return EdgeDirection(in, *edge);
  if (const auto* const sketch = Exactly<KVxJointSelection>(&pick)) return SketchDirection(in, *sketch, first);
  if (const auto* const entity = Exactly<KQxJointPlwnEntityNodeSelection>(&pick)) return UnderlayDirection(in, *entity);
  if (const auto* const face = Exactly<KQxJointMeshFaceSelection>(&pick)) return MeshFaceDirection(in, *face);
  if (const auto* const edge = Exactly<KQxJointMeshEdgeSelection>(&pick)) return MeshEdgeDirection(in, *edge);
  // Work axes, planes and points can only supply an x axis. The first pick must also place the
  // origin, which MakeOrigin cannot do from them, so they are cut off here for the z axis.
  if (first) return std::nullopt;
  if (const auto* const axis = Exactly<KQxJointWorkAxisVectorSelection>(&pick)) {
    return Geometry(WNxGeomUtil::MakeVector(in.fragment, in.path, axis->GetWorkaxis()));
  }
  if (const auto* const plane = Exactly<KQxJointWorkPlaneNormalSelection>(&pick)) {
    return Geometry(WNxGeomUtil::MakeVector(in.fragment, in.path, plane->GetWorkplane()));
  }
  if (const auto* const point = Exactly<KQxJointWorkPointSelection>(&pick)) {
    return Geometry(WNxGeomUtil::MakePoint(in.fragment, in.path, point->GetWorkpoint()));
  }
  return std::nullopt;
}

/// The flag of the kind of the first pick; none for a kind that cannot place an origin.
std::optional<uint32_t> KindFlag(const GJxSelection& first) {
  // Mesh picks share the flags of their solid counterparts, so the flags say face or edge but not
  // whether it came from a mesh.
  if (Exactly<KQxJointFaceSelection>(&first)) return kOnFace;
  if (Exactly<KQxJointEdgeSelection>(&first)) return kOnEdge;
  if (Exactly<KVxJointSelection>(&first)) return kOnSketch;
  if (Exactly<KQxJointPlwnEntityNodeSelection>(&first)) return kOnUnderlay;
  if (Exactly<KQxJointMeshFaceSelection>(&first)) return kOnFace;
  if (Exactly<KQxJointMeshEdgeSelection>(&first)) return kOnEdge;
  return std::nullopt;
}

/// Whether the direction was left to a default on purpose: a sphere without an edge to give it one.
bool IsDefaultedSphere(const GJxSelection& pick) {
  // Has to repeat exactly the conditions under which FaceDirection and MeshFaceDirection return a
  // filled but null direction. If they drift apart, MakeGeometry either refuses a sphere it should
  // take or accepts an x axis that failed to be made.
  if (const auto* const mesh = Exactly<KQxJointMeshFaceSelection>(&pick)) {
    return mesh->Face() && oqx::is_SphericalFace(mesh->Face()) && !mesh->HasAxisPoint() &&
           !mesh->GetZDirectionDependingEdge();
  }
  const auto* const face = Exactly<KQxJointFaceSelection>(&pick);
  return face && face->Face() && oqx::is_SphericalFace(face->Face()) && !face->HasAxisPoint() &&
         !face->GetZDirectionDependingEdge();
}

}  // namespace

ZObRef<WNxGeometry3> KQxJointGeomUtil::MakeGeometry(const ZObRef<WNxComponent>& component,
                                                    WNxJointOriginComposer::EOriginType type, Selection first,
                                                    Selection second, Selection third, Selection fourth,
                                                    const ZObRef<WNxReal>& xOffset, const ZObRef<WNxReal>& yOffset,
                                                    const WNxOccurrencePath& path) {
  if (!first || !component) return nullptr;
  // Checked before anything is made, so an unsupported first pick is turned away without adding
  // geometry to the fragment.
  const auto kind = KindFlag(*first);
  if (!kind) return nullptr;
  Making in{component->GetFragment(), path, *kind};

  const auto origin = ZObRef<WNxPoint3>::DynamicCast(MakeOrigin(in, *first));
  if (!origin) return nullptr;

  // Both stay null for the other origin types, even when a third or fourth pick is given.
  Geometry references[2];
  if (type == WNxJointOriginComposer::kOffset || type == WNxJointOriginComposer::kMidPlane) {
    for (const auto& [pick, reference] : {std::pair{&third, &references[0]}, std::pair{&fourth, &references[1]}}) {
      // A missing reference is allowed and stays null, but a pick that is present and yields
      // nothing ends the attempt. Each pick is tied to its own slot, so a fourth pick without a
      // third still lands in the second one.
      if (!*pick) continue;
      *reference = KQxGeomUtil::MakeGeometry(component, *pick, path);
      if (!*reference) return nullptr;
    }
  }

  // Empty means failure. A filled result may still hold null for a sphere without a direction, and
  // that null goes on to MakeJointOrigin as the z axis.
  const Direction zAxis = MakeDirection(in, *first, true);
  if (!zAxis) return nullptr;

  Geometry xAxis;
  if (!second) {
    const auto* const entity = Exactly<KQxJointPlwnEntityNodeSelection>(first.Get());
    // Without an x axis pick, the flag says where the axis is to come from. A sketch circle gives
    // kOnSketch | kSketchXAxis, 0x00400000 | 0x02000000 = 0x02400000. The assembly underlay flag
    // needs a first pick that is an underlay entity; an ordinary underlay gets kDefaultXAxis like
    // faces and edges.
    in.flags |= *kind == kOnSketch                         ? kSketchXAxis
                : entity && entity->IsOnAssemblyUnderlay() ? kAssemblyUnderlayXAxis
                                                           : kDefaultXAxis;
  } else {
    const Direction made = MakeDirection(in, *second, false);
    // A pick for the x axis that gives none is refused, rather than left out without a word.
    if (!made || (!*made && !IsDefaultedSphere(*second))) return nullptr;
    xAxis = *made;
  }
  // Comes last because the direction functions may have added to the flags, for the x axis pick as
  // well as for the first.
  return WNxGeomUtil::MakeJointOrigin(in.fragment, path, in.flags, type, origin, references[0], references[1], xOffset,
                                      yOffset, xAxis, *zAxis);
}
