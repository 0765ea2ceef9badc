#pragma once

// The shape of a mesh body never changes, so these keep what was picked on it: the triangles of a face with what was
// fitted to them, or the curve fitted to an edge. Each recompute gives the geometry again from that, and turns sick
// when the body is gone or sick.

#include "host/Geometry/BBox.h"
#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Parts/WNxMeshBody.h"
#include "host/Modeler/OQxENTITY.h"

/// Something picked on a mesh body, which is its first input.
class WNxMeshObjectId : public WNxGeometryConstraint {
  ZOB_CLASS(WNxMeshObjectId, WNxGeometryConstraint);

 public:
  ZObRef<WNxMeshBody> GetMeshBody() const { return Input<WNxMeshBody>(0); }
  /// Of what was picked; empty when the pick gave none.
  const BBox& GetBoundingBox() const { return m_box; }

 protected:
  WNxMeshObjectId() = default;
  /// `occurrence` is the one in which it was picked, in an assembly.
  WNxMeshObjectId(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> output, ZObRef<WNxMeshBody> body,
                  const WNxOccurrence& occurrence, const BBox& box);

 private:
  HBxResult Define(WNxSpace space) final;
  /// Writes the geometry; an error when what was kept does not give it.
  virtual HBxResult Give(WNxGeometry3& output, WNxSpace space) const = 0;

  ZObField<BBox> m_box;
  ZOB_FIELDS(m_box);
};

/// A face of a mesh: its triangles, and the kind of surface that was fitted to them.
class WNxMeshFaceId : public WNxMeshObjectId {
  ZOB_CLASS(WNxMeshFaceId, WNxMeshObjectId);

 public:
  /// The triangles of the face alone.
  const OQxMeshData& GetMeshData() const { return m_mesh; }
  /// Plane, cylinder, cone or sphere, as a face of a solid would be.
  OQxGeometryType GetFaceGeomType() const { return m_faceType; }

 protected:
  WNxMeshFaceId() = default;
  /// An empty `box` is that of the triangles.
  WNxMeshFaceId(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> output, OQxMeshData mesh, OQxGeometryType type,
                ZObRef<WNxMeshBody> body, const WNxOccurrence& occurrence, const BBox& box);

 private:
  ZObField<OQxMeshData> m_mesh;
  ZObField<OQxGeometryType> m_faceType;
  ZOB_FIELDS(m_mesh, m_faceType);
};

/// An edge of a mesh, as the curve fitted to it.
class WNxMeshEdgeId : public WNxMeshObjectId {
  ZOB_CLASS(WNxMeshEdgeId, WNxMeshObjectId);

 public:
  const OgmShared<OgmCurve3d>& GetOgmCurve() const { return m_curve; }

 protected:
  WNxMeshEdgeId() = default;
  WNxMeshEdgeId(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> output, OgmShared<OgmCurve3d> curve,
                ZObRef<WNxMeshBody> body, const WNxOccurrence& occurrence, const BBox& box)
      : WNxMeshObjectId(fragment, output, body, occurrence, box), m_curve(std::move(curve)) {}

 private:
  ZObField<OgmShared<OgmCurve3d>> m_curve;
  ZOB_FIELDS(m_curve);
};

/// The fitted surface itself, which the output, a state of the matching class, holds when the id is made.
template <class Surface>
class WNxMeshSurfaceId : public WNxMeshFaceId {
 public:
  WNxMeshSurfaceId() = default;
  WNxMeshSurfaceId(ZObRef<WNxFragment> fragment, ZObRef<Surface> surface, OQxMeshData mesh, ZObRef<WNxMeshBody> body,
                   const WNxOccurrence& occurrence = {}, const BBox& box = {});

  ZObRef<Surface> GetSurfaceState() const { return Output<Surface>(); }

 protected:
  /// In the native space. Each class declares it among its fields.
  ZObField<OgmShared<OgmSurface>> m_surface;

 private:
  HBxResult Give(WNxGeometry3& output, WNxSpace space) const final;
};

#define WNX_MESH_SURFACE_ID(Class, Surface, Getter)               \
  class Class : public WNxMeshSurfaceId<Surface> {                \
    ZOB_CLASS(Class, WNxMeshFaceId);                              \
                                                                  \
   public:                                                        \
    using WNxMeshSurfaceId::WNxMeshSurfaceId;                     \
    ZObRef<Surface> Getter() const { return GetSurfaceState(); } \
                                                                  \
   private:                                                       \
    ZOB_FIELDS(m_surface);                                        \
  }

/// Of any kind, for a surface whose state the factory chose.
WNX_MESH_SURFACE_ID(WNxMeshFaceSurfaceId, WNxSurface, GetSurface);
WNX_MESH_SURFACE_ID(WNxMeshFacePlaneId, WNxPlane, GetPlane);
WNX_MESH_SURFACE_ID(WNxMeshFaceCylinderId, WNxCylinder, GetCylinder);
WNX_MESH_SURFACE_ID(WNxMeshFaceConeId, WNxCone, GetCone);
WNX_MESH_SURFACE_ID(WNxMeshFaceSphereId, WNxSphere, GetSphere);

/// An axis or a direction that the pick found on a face: a point and a direction.
class WNxMeshFaceRayId : public WNxMeshFaceId {
  ZOB_CLASS(WNxMeshFaceRayId, WNxMeshFaceId);

 public:
  /// Where the axis of a face of revolution passes.
  const OgmPoint3d& GetPoint() const { return m_point; }
  const OgmVector3d& GetDirection() const { return m_direction; }

 protected:
  WNxMeshFaceRayId() = default;
  WNxMeshFaceRayId(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> output, OQxMeshData mesh, OQxGeometryType type,
                   const OgmPoint3d& point, const OgmVector3d& direction, ZObRef<WNxMeshBody> body,
                   const WNxOccurrence& occurrence, const BBox& box)
      : WNxMeshFaceId(fragment, output, std::move(mesh), type, body, occurrence, box),
        m_point(point),
        m_direction(direction) {}

 private:
  ZObField<OgmPoint3d> m_point;
  ZObField<OgmVector3d> m_direction;
  ZOB_FIELDS(m_point, m_direction);
};

/// Declares one of the two: `Class(fragment, output, mesh, type, point, direction, body, occurrence, box)`.
#define WNX_MESH_FACE_RAY_ID(Class, Geometry, Getter)                                                               \
  class Class : public WNxMeshFaceRayId {                                                                           \
    ZOB_CLASS(Class, WNxMeshFaceRayId);                                                                             \
                                                                                                                    \
   public:                                                                                                          \
    Class(ZObRef<WNxFragment> fragment, ZObRef<Geometry> output, OQxMeshData mesh, OQxGeometryType type,            \
          const OgmPoint3d& point, const OgmVector3d& direction, ZObRef<WNxMeshBody> body,                          \
          const WNxOccurrence& occurrence = {}, const BBox& box = {})                                               \
        : WNxMeshFaceRayId(fragment, output, std::move(mesh), type, point, direction, body, occurrence, box) {}     \
    ZObRef<Geometry> Getter() const { return Output<Geometry>(); }                                                  \
                                                                                                                    \
   private:                                                                                                         \
    Class() = default;                                                                                              \
    HBxResult Give(WNxGeometry3& output, WNxSpace space) const override;                                            \
  }

/// The axis of a face of revolution, as the pick found it.
WNX_MESH_FACE_RAY_ID(WNxMeshFaceLineId, WNxLine3, GetLine);
/// The outward normal of a planar face, or the axis of a face of revolution, as the pick found it.
WNX_MESH_FACE_RAY_ID(WNxMeshFaceVectorId, WNxVector3, GetVector);

/// A point on the axis of a cylindrical or conical face: level with either end of its triangles, or halfway between.
class WNxMeshFaceConePointId : public WNxMeshFaceRayId {
  ZOB_CLASS(WNxMeshFaceConePointId, WNxMeshFaceRayId);

 public:
  /// In the direction of the axis, as for the faces of solids.
  enum EConePointType : uint8_t { kStart = 0, kMiddle = 1, kEnd = 2 };

  /// `point` and `direction` are those of the axis that the pick found.
  WNxMeshFaceConePointId(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> output, OQxMeshData mesh,
                         OQxGeometryType type, const OgmPoint3d& point, const OgmVector3d& direction,
                         EConePointType cone, ZObRef<WNxMeshBody> body, const WNxOccurrence& occurrence = {},
                         const BBox& box = {})
      : WNxMeshFaceRayId(fragment, output, std::move(mesh), type, point, direction, body, occurrence, box),
        m_type(cone) {}

  ZObRef<WNxPoint3> GetPoint3() const { return Output<WNxPoint3>(); }
  EConePointType GetConePointType() const { return m_type; }

 private:
  WNxMeshFaceConePointId() = default;
  HBxResult Give(WNxGeometry3& output, WNxSpace space) const override;

  ZObField<EConePointType> m_type;
  ZOB_FIELDS(m_type);
};

/// The centre of a face, as the pick found it.
class WNxMeshFacePointId : public WNxMeshFaceId {
  ZOB_CLASS(WNxMeshFacePointId, WNxMeshFaceId);

 public:
  WNxMeshFacePointId(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, OQxMeshData mesh, OQxGeometryType type,
                     const OgmPoint3d& center, ZObRef<WNxMeshBody> body, const WNxOccurrence& occurrence = {},
                     const BBox& box = {})
      : WNxMeshFaceId(fragment, point, std::move(mesh), type, body, occurrence, box), m_center(center) {}

  ZObRef<WNxPoint3> GetPoint3() const { return Output<WNxPoint3>(); }

 private:
  WNxMeshFacePointId() = default;
  HBxResult Give(WNxGeometry3& output, WNxSpace space) const override;

  ZObField<OgmPoint3d> m_center;
  ZOB_FIELDS(m_center);
};

/// Declares an edge id: `Class(fragment, output, curve, body, occurrence, box)`.
#define WNX_MESH_EDGE_ID(Class, Geometry, Getter)                                                         \
  class Class : public WNxMeshEdgeId {                                                                    \
    ZOB_CLASS(Class, WNxMeshEdgeId);                                                                      \
                                                                                                          \
   public:                                                                                                \
    Class(ZObRef<WNxFragment> fragment, ZObRef<Geometry> output, OgmShared<OgmCurve3d> curve,             \
          ZObRef<WNxMeshBody> body, const WNxOccurrence& occurrence = {}, const BBox& box = {})           \
        : WNxMeshEdgeId(fragment, output, std::move(curve), body, occurrence, box) {}                     \
    ZObRef<Geometry> Getter() const { return Output<Geometry>(); }                                        \
                                                                                                          \
   private:                                                                                               \
    Class() = default;                                                                                    \
    HBxResult Give(WNxGeometry3& output, WNxSpace space) const override;                                  \
  }

/// A straight edge.
WNX_MESH_EDGE_ID(WNxMeshEdgeLineId, WNxLine3, GetLine3);
/// The curve of the edge as it is.
WNX_MESH_EDGE_ID(WNxMeshEdgeCurveId, WNxCurve3, GetCurve3);
/// The direction of a straight edge, or the axis of a circular or elliptical one.
WNX_MESH_EDGE_ID(WNxMeshEdgeVectorId, WNxVector3, GetVector);
/// Through the centre of a circular or elliptical edge, along its normal.
WNX_MESH_EDGE_ID(WNxMeshEdgeCircleAxisId, WNxLine3, GetLine3);
/// At the middle parameter of the curve.
WNX_MESH_EDGE_ID(WNxMeshEdgeMidpointId, WNxPoint3, GetPoint);

/// The middle of an edge, or the centre of a circular or elliptical one.
class WNxMeshEdgePointId : public WNxMeshEdgeId {
  ZOB_CLASS(WNxMeshEdgePointId, WNxMeshEdgeId);

 public:
  enum class Resolve : bool { kOnEdge, kCenter };

  WNxMeshEdgePointId(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, OgmShared<OgmCurve3d> curve,
                     ZObRef<WNxMeshBody> body, Resolve resolve, const WNxOccurrence& occurrence = {},
                     const BBox& box = {})
      : WNxMeshEdgeId(fragment, point, std::move(curve), body, occurrence, box), m_resolve(resolve) {}

  ZObRef<WNxPoint3> GetPoint3() const { return Output<WNxPoint3>(); }
  bool IsResolveToCenter() const { return m_resolve == Resolve::kCenter; }

 private:
  WNxMeshEdgePointId() = default;
  HBxResult Give(WNxGeometry3& output, WNxSpace space) const override;

  ZObField<Resolve> m_resolve;
  ZOB_FIELDS(m_resolve);
};

/// The point of an edge nearest to where it was picked.
class WNxMeshEdgeNearPointId : public WNxMeshEdgeId {
  ZOB_CLASS(WNxMeshEdgeNearPointId, WNxMeshEdgeId);

 public:
  WNxMeshEdgeNearPointId(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, OgmShared<OgmCurve3d> curve,
                         const OgmPoint3d& near, ZObRef<WNxMeshBody> body, const WNxOccurrence& occurrence = {},
                         const BBox& box = {})
      : WNxMeshEdgeId(fragment, point, std::move(curve), body, occurrence, box), m_near(near) {}

  ZObRef<WNxPoint3> GetPoint3() const { return Output<WNxPoint3>(); }
  const OgmPoint3d& GetNear() const { return m_near; }

 private:
  WNxMeshEdgeNearPointId() = default;
  HBxResult Give(WNxGeometry3& output, WNxSpace space) const override;

  ZObField<OgmPoint3d> m_near;
  ZOB_FIELDS(m_near);
};

/// A vertex of the mesh.
class WNxMeshVertexId : public WNxMeshObjectId {
  ZOB_CLASS(WNxMeshVertexId, WNxMeshObjectId);

 public:
  WNxMeshVertexId(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint3> point, const OgmPoint3d& position,
                  ZObRef<WNxMeshBody> body, const WNxOccurrence& occurrence = {}, const BBox& box = {})
      : WNxMeshObjectId(fragment, point, body, occurrence, box), m_position(position) {}

  ZObRef<WNxPoint3> GetPoint() const { return Output<WNxPoint3>(); }
  const OgmPoint3d& GetPosition() const { return m_position; }

 private:
  WNxMeshVertexId() = default;
  HBxResult Give(WNxGeometry3& output, WNxSpace space) const override;

  ZObField<OgmPoint3d> m_position;
  ZOB_FIELDS(m_position);
};

namespace WNxMeshUtil {

/// There, and computed.
bool IsMeshBodyHealthy(const ZObRef<WNxMeshBody>& body);
/// The middle parameter of a bounded curve; nothing without one.
std::optional<OgmPoint3d> MiddleOf(const OgmShared<OgmCurve3d>& curve);

}  // namespace WNxMeshUtil
