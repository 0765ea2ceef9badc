/*
 * Turns a selection into kernel geometry placed in a component's fragment. A table pairs a test on
 * the selection's class with a function that makes the matching plane, line, point, vector or
 * other geometry, and the first row that accepts the selection decides the result. The rows cover
 * body entities, sketch geometry, work features, component interfaces, underlay entities and mesh
 * entities. A placed sketch block is handled before the table, since its result also depends on
 * the layout type, which rows are not given. Null comes back when no row accepts the class or when
 * the chosen row lacks the data it needs.
 */
#include <functional>
#include <typeinfo>

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxGroupSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxCacheWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using Geometry = ZObRef<WNxGeometry3>;
using EOriginWorkGeom = WNxGeomUtil::EOriginWorkGeom;

/// Where new geometry goes, and the way from there to what was picked.
struct Place {
  ZObRef<WNxFragment> fragment;
  // Held by reference, so a place must not outlive the path it was built from; it is meant for the
  // length of one call.
  const WNxOccurrencePath& path;

  // Joins the path, the selection's component and the picked entity into the one argument that the
  // makers for body entities take.
  template <class Entity>
  auto Picked(const VYxPartSelectionBase& selection, const Entity& entity) const {
    return WNxGeomUtil::Picked(path, selection.GetComponent(), entity);
  }
};

/// One way of making geometry: for the selections that `accepts`, by `make`.
struct Row {
  // Both functions take the base selection class, which lets rows for unrelated classes share one
  // table. The cast to the real class happens inside the second function, so it may be called only
  // after this one has returned true.
  std::function<bool(const GJxSelection&)> accepts;
  std::function<Geometry(const GJxSelection&, const Place&)> make;
};

/// The classes compare exactly, so that a subclass that picks something else does not pass for its base.
template <class... Classes>
bool IsExactly(const GJxSelection& selection) {
  // Applied to a reference, typeid gives the class of the actual object, so a derived class
  // matches only if it is listed itself. That is why cached variants are named beside their plain
  // classes in the table.
  return ((typeid(selection) == typeid(Classes)) || ...);
}

// The object is cast to the first class whichever of the listed classes matched. The others must
// therefore derive from it, or the reference cast throws.
template <class Class, class... Others>
Row Exactly(auto make) {
  return {IsExactly<Class, Others...>, [make](const GJxSelection& selection, const Place& in) {
            return Geometry(make(dynamic_cast<const Class&>(selection), in));
          }};
}

/// Also for the cached and view variants of the class.
template <class Class>
Row KindOf(auto make) {
  // The test uses the selection type system and the maker uses a C++ cast, so the two hierarchies
  // have to agree for the classes used here.
  return {[](const GJxSelection& selection) { return selection.IsKindOf(Class::SelectionTypeID()); },
          [make](const GJxSelection& selection, const Place& in) {
            return Geometry(make(dynamic_cast<const Class&>(selection), in));
          }};
}

ZObRef<WNxMeshBody> MeshBodyOf(const KQxMeshBodyNodeSelection& pick) {
  const auto& node = pick.GetBodyNode();
  // A pick without a body node gives a null body; several mesh rows check for that before they
  // make anything.
  return node ? node->GetMeshBody() : nullptr;
}

OQxMeshData FaceMeshData(const KQxMeshBodyNodeSelection& pick) {
  OQxMeshData mesh;
  // The pick fills the mesh passed to it, and the helper hands it back as a value so that it can
  // stand directly in an argument list.
  pick.GetFaceMeshData(mesh);
  return mesh;
}

/// The curve of the edge that a direction on a mesh was taken from; null without one.
std::unique_ptr<OgmCurve3d> MeshCurveOf(const KQxMeshVectorSelectionBase& vector) {
  // The representation comes back as a general geometry object, and the cast keeps it only if it
  // is a curve.
  return OgmCast<OgmCurve3d>(vector.AllocOgmRep());
}

/// A plane, cylinder, cone or sphere on the facets of a picked face of a mesh, as the face's surface is.
Geometry MeshFaceGeometry(const KQxMeshFaceSelection& face, const Place& in) {
  // The surface's actual class chooses the maker, and the facets, body and bounding box go along
  // with it unchanged. A face without a surface, or with one of another kind such as a torus,
  // gives null.
  const auto surface = face.AllocOgmSurface();
  if (!surface) return nullptr;
  OQxMeshData mesh;
  face.GetFaceMeshData(mesh);
  const auto body = MeshBodyOf(face);
  const BBox& box = face.GetBoundingBox();
  if (const auto* const plane = dynamic_cast<const OgmPlane*>(surface.get())) {
    return WNxGeomUtil::MakePlane(in.fragment, in.path, body, mesh, *plane, box);
  }
  if (const auto* const cylinder = dynamic_cast<const OgmCylinder*>(surface.get())) {
    return WNxGeomUtil::MakeCylinder(in.fragment, in.path, body, mesh, *cylinder, box);
  }
  if (const auto* const cone = dynamic_cast<const OgmCone*>(surface.get())) {
    return WNxGeomUtil::MakeCone(in.fragment, in.path, body, mesh, *cone, box);
  }
  if (const auto* const sphere = dynamic_cast<const OgmSphere*>(surface.get())) {
    return WNxGeomUtil::MakeSphere(in.fragment, in.path, body, mesh, *sphere, box);
  }
  return nullptr;
}

/// A plane or the direction of an axis of a placed block, by the type of the constraint that it is for.
Geometry MakeLayoutGeometry(const KQxSketchRigidSetInstSelection& block, const Place& in, int32_t layoutType) {
  const WNxSketchOccPath& instances = block.GetInstancePath();
  // Types 0, 1 and 2 give the XY, XZ and YZ planes of the block and 3 gives the direction of its Z
  // axis. A block picked with type 1, for example, becomes its XZ plane; any other number gives
  // null.
  switch (layoutType) {
    case 0:
      return WNxGeomUtil::MakePlane(in.fragment, in.path, instances, EOriginWorkGeom::kXYPlane);
    case 1:
      return WNxGeomUtil::MakePlane(in.fragment, in.path, instances, EOriginWorkGeom::kXZPlane);
    case 2:
      return WNxGeomUtil::MakePlane(in.fragment, in.path, instances, EOriginWorkGeom::kYZPlane);
    case 3:
      return WNxGeomUtil::MakeVector(in.fragment, in.path, instances, EOriginWorkGeom::kZAxis);
    default:
      return nullptr;
  }
}

/// Makes the geometry of a pick on an underlay entity with `make` (fragment, occurrence, drawing path, generator, item
/// index); nothing without an item.
template <class T>
ZObRef<WNxGeometry3> FromUnderlay(const T& entity, const Place& in, auto make) {
  const auto& item = entity.GetItem();
  // This check comes first because the drawing path and the item index below are both derived from
  // the item.
  if (!item) return nullptr;
  return make(in.fragment, in.path, KQxPlwnUnderlayUtil::GetGeomPath(item), entity.GetGenerator(),
              static_cast<int32_t>(KQxPlwnUnderlayUtil::GetPlwnGeomDispItemIndexId(item, true)));
}

/// The point or curve of a whole entity of an underlay.
template <class T>
ZObRef<WNxGeometry3> UnderlayGeometry(const T& entity, const Place& in) {
  // The kernel function already takes the five arguments in the order they are passed, so it needs
  // no wrapper.
  return FromUnderlay(entity, in, WNxGeomUtil::MakeGeometryFromPLWNGeometry);
}

/// The stored point of a line by what the pick names. The two number their points differently; a type that is none
/// of the three is the middle.
int32_t StoredLinePoint(KQxPlwnLinePointSelection::ELinePointType type) {
  using Stored = WNxPlwnUnderlayLinePointId;
  switch (type) {
    case KQxPlwnLinePointSelection::kStart:
      return Stored::kStartPoint;
    case KQxPlwnLinePointSelection::kEnd:
      return Stored::kEndPoint;
    default:
      return Stored::kMidPoint;
  }
}

// The table is built on the first call and shared afterwards, so its functions must keep no state
// between picks. Where a class is accepted by two rows, the earlier one wins. A new selection
// class needs a row or a place in an existing one, because exact rows do not take subclasses.
const std::vector<Row>& Rows() {
  using namespace WNxGeomUtil;
  static const std::vector<Row> rows{
      Exactly<VYxFaceSelection, VYxCacheFaceSelection>([](const VYxFaceSelectionBase& face, const Place& in) {
        return MakeFace(in.fragment, in.Picked(face, face.Face()));
      }),
      Exactly<VYxEdgeSelection, VYxCacheEdgeSelection>([](const VYxEdgeSelectionBase& edge, const Place& in) {
        return MakeEdge(in.fragment, in.Picked(edge, edge.Edge()));
      }),
      Exactly<VYxAxisSelection>([](const VYxAxisSelection& axis, const Place& in) {
        // This axis is taken from a face, whereas the axis of a circular edge has a row of its own
        // further down that passes the edge.
        return MakeAxis(in.fragment, in.Picked(axis, axis.Face()));
      }),
      KindOf<VYxVertexSelection>([](const VYxVertexSelection& vertex, const Place& in) {
        // At the end of its edge, so that it is found again as that end; a vertex picked by itself has no edge.
        if (vertex.WhichVertex() == VYxVertexSelection::EWhichVertex::kNeither || !vertex.Edge()) {
          // The vertex itself is the entity here, so no point has to be given to tell one end from
          // the other.
          return MakePoint(in.fragment, in.Picked(vertex, vertex.Vertex()));
        }
        // The edge alone would not say which end is meant, so the point goes with it, in local
        // space.
        return MakePoint(in.fragment, in.Picked(vertex, vertex.Edge()), vertex.MakePoint(KQxSpace::kLocal));
      }),
      KindOf<VYxEdgeMidpointSelection>([](const VYxEdgeMidpointSelection& middle, const Place& in) {
        // Works like a vertex at the end of an edge: the edge is the entity and the local point
        // marks the place on it.
        return MakePoint(in.fragment, in.Picked(middle, middle.Edge()), middle.MakePoint(KQxSpace::kLocal));
      }),
      Exactly<VYxEdgeCenterPointSelection>([](const VYxEdgeCenterPointSelection& center, const Place& in) {
        return MakeCenterPoint(in.fragment, in.Picked(center, center.Edge()));
      }),
      Exactly<VYxFaceNormalSelection, VYxCachedFaceNormalSelection>(
          [](const VYxFaceNormalSelection& normal, const Place& in) {
            return MakeVector(in.fragment, in.Picked(normal, normal.Face()));
          }),
      KindOf<VYxEdgeVectorSelection>([](const VYxEdgeVectorSelection& vector, const Place& in) {
        return MakeVector(in.fragment, in.Picked(vector, vector.Edge()));
      }),
      Exactly<VYxAxisVectorSelection>([](const VYxAxisVectorSelection& axis, const Place& in) {
        return MakeVector(in.fragment, in.Picked(axis, axis.Face()));
      }),
      Exactly<VYxEdgeAxisVectorSelection>([](const VYxEdgeAxisVectorSelection& axis, const Place& in) {
        // The result is a circle and not a vector, unlike the neighbouring rows for directions, so
        // code that uses it must be ready for that type.
        return MakeCircle(in.fragment, in.Picked(axis, axis.Edge()));
      }),
      Exactly<KQxWorkPlaneNormalSelection>([](const KQxWorkPlaneNormalSelection& normal, const Place& in) {
        // Work features are passed with the occurrence path alone; they do not go through the
        // joining of component and entity that body picks need.
        return MakeVector(in.fragment, in.path, normal.GetWorkplane());
      }),
      Exactly<KQxWorkAxisVectorSelection>([](const KQxWorkAxisVectorSelection& axis, const Place& in) {
        return MakeVector(in.fragment, in.path, axis.GetWorkaxis());
      }),
      Exactly<VYxCenterPointSelection>([](const VYxCenterPointSelection& center, const Place& in) {
        return MakeCenterPoint(in.fragment, in.Picked(center, center.Face()));
      }),
      Exactly<KVxPointSelection>([](const KVxPointSelection& point, const Place& in) {
        return MakePoint(in.fragment, in.path, point.GetSketchGeomOccGeom());
      }),
      Exactly<KVxMidPointSelection>([](const KVxMidPointSelection& middle, const Place& in) {
        // The whole sketch curve is handed over rather than a computed point, and the maker is
        // told by its name to take the middle.
        return MakeMidpoint(in.fragment, in.path, middle.GetSketchGeomOccGeom());
      }),
      Exactly<KVxCurveSelection>([](const KVxCurveSelection& curve, const Place& in) {
        return MakeCurve(in.fragment, in.path, curve.GetSketchGeomOccGeom());
      }),
      Exactly<KQxWorkplaneSelection, KQxCacheWorkplaneSelection>(
          [](const KQxWorkplaneSelection& plane, const Place& in) {
            return MakePlane(in.fragment, in.path, plane.GetWorkplane());
          }),
      Exactly<KQxWorkaxisSelection, KQxCacheWorkaxisSelection>([](const KQxWorkaxisSelection& axis, const Place& in) {
        return MakeLine(in.fragment, in.path, axis.GetWorkaxis());
      }),
      Exactly<KQxWorkpointSelection, KQxCacheWorkpointSelection>(
          [](const KQxWorkpointSelection& point, const Place& in) {
            return MakePoint(in.fragment, in.path, point.GetWorkpoint());
          }),
      Exactly<KVxLineVectorSelection>([](const KVxLineVectorSelection& line, const Place& in) {
        return MakeVectorFromLine2(in.fragment, in.path, line.GetSketchGeomOccGeom(), false);
      }),
      Exactly<KVxCircleNormalSelection>([](const KVxCircleNormalSelection& circle, const Place& in) {
        return MakeVectorFromArc2(in.fragment, in.path, circle.GetSketchGeomOccGeom());
      }),
      Exactly<KVxCircleAxisSelection>([](const KVxCircleAxisSelection& circle, const Place& in) {
        const WNxSketchOccGeom& arc = circle.GetSketchGeomOccGeom();
        // The geometry is first tested as an arc; a sketch entity that is not one gives null.
        return WNxIArc2(arc) ? MakeLineFromArc2(in.fragment, in.path, arc) : nullptr;
      }),
      Exactly<VYxEdgeCircleAxisSelection>([](const VYxEdgeCircleAxisSelection& axis, const Place& in) {
        return MakeAxis(in.fragment, in.Picked(axis, axis.Edge()));
      }),
      Exactly<KQxCompInterfaceSelection>([](const KQxCompInterfaceSelection& glyph, const Place& in) {
        WNxInterfaceId id;
        const OZxQueryCompInterface* query = nullptr;
        // The call must succeed and also supply the query, since both are needed below. The empty
        // reference is spelled out because this lambda's return type is deduced, and a bare null
        // pointer would conflict with the other return.
        if (!glyph.GetInterfaceId(id, &query) || !query) return ZObRef<WNxGeometry3>();
        return WNxInterfaceGeom::MakeGeometry(in.fragment, in.path, *query, id);
      }),
      Exactly<K3xPointSelection>([](const K3xPointSelection& point, const Place& in) {
        return MakePoint(in.fragment, in.path, point.GetPoint());
      }),
      Exactly<VYxLoopSelection>([](const VYxLoopSelection& loop, const Place& in) {
        // A picked loop is represented by a point, made from the loop entity itself.
        return MakePoint(in.fragment, in.Picked(loop, loop.Loop()));
      }),
      Exactly<KQxPlwnEntityNodeSelection, KQxPlwnComplexEntitySegmentSelection>(
          UnderlayGeometry<KQxPlwnEntityNodeSelection>),
      Exactly<KQxPlwnLinePointSelection>([](const KQxPlwnLinePointSelection& point, const Place& in) {
        return FromUnderlay(point, in,
                            [&](auto fragment, const auto& path, const auto& entity, auto generator, int32_t index) {
                              // The point's number goes before the item index. Both are plain
                              // integers, so swapping them would still compile and pick the wrong
                              // thing.
                              return MakePointFromPLWNLine(fragment, path, entity, generator,
                                                           StoredLinePoint(point.GetLinePointType()), index);
                            });
      }),
      Exactly<KQxPlwnLineVectorSelection>([](const KQxPlwnLineVectorSelection& vector, const Place& in) {
        return FromUnderlay(
            vector, in, [&](auto fragment, const auto& path, const auto& entity, auto generator, int32_t index) {
              // The flip comes from the selection, so the stored vector points the way the user's
              // pick does.
              return MakeVectorFromPLWNLine(fragment, path, entity, generator, vector.IsFlipped(), index);
            });
      }),
      Exactly<KQxPlwnEllipArcCenterPointSelection>(
          [](const KQxPlwnEllipArcCenterPointSelection& centre, const Place& in) {
            // The centre has no flip or point number to add, so the kernel function can be passed
            // as it is.
            return FromUnderlay(centre, in, MakePointFromPLWNEllipArc);
          }),
      Exactly<KQxPlwnEllipArcAxisSelection>([](const KQxPlwnEllipArcAxisSelection& axis, const Place& in) {
        return FromUnderlay(axis, in,
                            [](auto fragment, const auto& path, const auto& entity, auto generator, int32_t index) {
                              return MakeLineFromPLWNEllipArc(fragment, path, entity, generator, index);
                            });
      }),
      Exactly<KQxPlwnEllipArcNormalSelection>([](const KQxPlwnEllipArcNormalSelection& normal, const Place& in) {
        return FromUnderlay(
            normal, in, [&](auto fragment, const auto& path, const auto& entity, auto generator, int32_t index) {
              // As for a line's direction, the selection's flip is passed ahead of the item index.
              return MakeVectorFromPLWNEllipArc(fragment, path, entity, generator, normal.IsFlipped(), index);
            });
      }),
      Exactly<KQxPlwnPointSelection>(UnderlayGeometry<KQxPlwnPointSelection>),
      Exactly<KQxMeshFaceSelection>(MeshFaceGeometry),
      Exactly<KQxMeshVertexSelection>([](const KQxMeshVertexSelection& vertex, const Place& in) -> Geometry {
        const auto body = MeshBodyOf(vertex);
        const auto position = OgmCast<OgmPosition3d>(vertex.AllocOgmRep());
        // Without the body there is nothing to tie the point to, and a representation that is not
        // a position has no coordinates to read. The declared return type lets null be returned
        // here.
        if (!body || !position) return nullptr;
        return WNxGeomUtil::MakePoint(in.fragment, in.path, body, position->point3d());
      }),
      Exactly<KQxMeshEdgeSelection>([](const KQxMeshEdgeSelection& edge, const Place& in) -> Geometry {
        const auto curve = edge.MakeCurve();
        // Only straight mesh edges become lines; a circular edge gives null here and is served
        // through its centre and axis selections instead.
        if (edge.GetGeomType() != OQxGeometryType::kLine || !curve) return nullptr;
        return WNxGeomUtil::MakeLine(in.fragment, in.path, MeshBodyOf(edge), *curve, edge.GetBoundingBox());
      }),
      Exactly<KQxMeshAxisSelection>([](const KQxMeshAxisSelection& axis, const Place& in) -> Geometry {
        OgmPoint3d point;
        OgmVector3d direction;
        // The point and direction are filled in by the call and may be read only when it returns
        // true.
        if (!axis.GetAxis(point, direction)) return nullptr;
        return WNxGeomUtil::MakeAxis(in.fragment, in.path, MeshBodyOf(axis), FaceMeshData(axis),
                                     OgmLine3d(point, direction), axis.GetBoundingBox(), axis.GetGeomType());
      }),
      Exactly<KQxMeshEdgeCenterPointSelection>([](const KQxMeshEdgeCenterPointSelection& centre,
                                                  const Place& in) -> Geometry {
        const auto type = centre.GetGeomType();
        const auto curve = centre.MakeCurve();
        // Only circles and ellipses have a centre to offer, so a straight edge gives null even
        // when it has a curve.
        if ((type != OQxGeometryType::kCircle && type != OQxGeometryType::kEllipse) || !curve) return nullptr;
        // The final argument is what separates this from the midpoint row: both pass a curve and
        // its box to the same maker, with true here for the centre and false there for the middle.
        return WNxGeomUtil::MakePoint(in.fragment, in.path, MeshBodyOf(centre), *curve, centre.GetBoundingBox(), true);
      }),
      Exactly<KQxMeshEdgeAxisVectorSelection>(
          [](const KQxMeshEdgeAxisVectorSelection& axis, const Place& in) -> Geometry {
            const auto curve = MeshCurveOf(axis);
            if (!curve) return nullptr;
            // As with the axis direction of a body edge, a circle is made here and not a vector.
            return WNxGeomUtil::MakeCircle(in.fragment, in.path, MeshBodyOf(axis), *curve, axis.GetBoundingBox());
          }),
      Exactly<KQxMeshFaceNormalSelection>([](const KQxMeshFaceNormalSelection& normal, const Place& in) {
        // A normal has a direction but no position of its own, so the origin stands in for the
        // point. The row for an axis direction passes the axis's real point in the same place.
        return WNxGeomUtil::MakeVector(in.fragment, in.path, MeshBodyOf(normal), FaceMeshData(normal),
                                       normal.GetGeomType(), OgmPoint3d::kOrigin, normal.GetNormal(),
                                       normal.GetBoundingBox());
      }),
      Exactly<KQxMeshAxisVectorSelection>([](const KQxMeshAxisVectorSelection& axis, const Place& in) -> Geometry {
        OgmPoint3d point;
        OgmVector3d direction;
        if (!axis.GetAxis(point, direction)) return nullptr;
        // Unlike the plain mesh axis, which is passed as one line, the point and direction go in
        // separately here.
        return WNxGeomUtil::MakeVector(in.fragment, in.path, MeshBodyOf(axis), FaceMeshData(axis), axis.GetGeomType(),
                                       point, direction, axis.GetBoundingBox());
      }),
      Exactly<KQxMeshEdgeVectorSelection>([](const KQxMeshEdgeVectorSelection& vector, const Place& in) -> Geometry {
        const auto curve = MeshCurveOf(vector);
        if (!curve) return nullptr;
        return WNxGeomUtil::MakeVector(in.fragment, in.path, MeshBodyOf(vector), *curve, vector.GetBoundingBox());
      }),
      Exactly<KQxMeshEdgeMidPointSelection>(
          [](const KQxMeshEdgeMidPointSelection& middle, const Place& in) -> Geometry {
            const auto body = MeshBodyOf(middle);
            const auto curve = middle.MakeCurve();
            if (!body || !curve) return nullptr;
            return WNxGeomUtil::MakePoint(in.fragment, in.path, body, *curve, middle.GetBoundingBox(), false);
          }),
      Exactly<KQxMeshCenterPointSelection>([](const KQxMeshCenterPointSelection& centre, const Place& in) -> Geometry {
        const auto body = MeshBodyOf(centre);
        OgmPoint3d point;
        // The centre is asked for only when there is a body, and the point is used only if that
        // call succeeds.
        if (!body || !centre.GetCenter(point)) return nullptr;
        return WNxGeomUtil::MakeCenterPoint(in.fragment, in.path, body, point, FaceMeshData(centre),
                                            centre.GetBoundingBox(), centre.GetGeomType());
      }),
      Exactly<KQxMeshEdgeCircleAxisSelection>(
          [](const KQxMeshEdgeCircleAxisSelection& axis, const Place& in) -> Geometry {
            const auto curve = axis.MakeCurve();
            if (!curve) return nullptr;
            // This axis is made from the edge's curve, while the axis of a mesh face is made from
            // facets and a computed line.
            return WNxGeomUtil::MakeAxis(in.fragment, in.path, MeshBodyOf(axis), *curve, axis.GetBoundingBox());
          }),
  };
  return rows;
}

}  // namespace

ZObRef<WNxGeometry3> KQxGeomUtil::MakeGeometry(const ZObRef<WNxComponent>& component, Selection selection,
                                               const WNxOccurrencePath& path, int32_t layoutType) {
  if (!selection || !component) return nullptr;
  // Refers to the caller's path, which stays alive for the whole call; nothing here keeps the
  // place afterwards.
  const Place place{component->GetFragment(), path};
  // The cast alone would also accept subclasses, so the exact test follows it, and a subclass goes
  // on to the table like any other selection.
  if (const auto* const block = dynamic_cast<const KQxSketchRigidSetInstSelection*>(selection.Get());
      block && IsExactly<KQxSketchRigidSetInstSelection>(*block)) {
    return MakeLayoutGeometry(*block, place, layoutType);
  }
  for (const Row& row : Rows()) {
    // The search ends at the first row that accepts, even if its maker returns null; later rows
    // are not tried as a fallback.
    if (row.accepts(*selection)) return row.make(*selection, place);
  }
  return nullptr;
}
