#pragma once

#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Geometry/WNxVector3.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"

class WNxBool;

/// An identifier that computes one piece of geometry from its entity. It gives the geometry the pick's occurrence.
///
///     fragment->New<WNxFacePlaneId>(WNxPickedFace{body, face}, plane);
template <class Entity, class Geometry>
class WNxGeometryId : public WNxBrepId {
 public:
  WNxGeometryId() = default;
  WNxGeometryId(ZObRef<WNxFragment> fragment, const WNxPicked<Entity>& picked, ZObRef<Geometry> geometry,
                const WNxNodes& inputs = {})
      : WNxBrepId(fragment, picked, inputs, {geometry}) {
    if (geometry && picked.occurrence) geometry->SetOccurrence(picked.occurrence);
  }

  ZObRef<Geometry> GetGeometry() const { return Output<Geometry>(); }

 private:
  /// False when the entity is not of a kind that gives the geometry.
  virtual bool Define(const Entity& entity, Geometry& geometry) const = 0;

  HBxResult Extract(const OQxENTITY& entity) final {
    return Define(Entity(entity), *GetGeometry()) ? HBxResult() : WrongKind();
  }
};

/// Declares an identifier that has nothing of its own but its `Define`.
#define WNX_GEOMETRY_ID(Class, Entity, Geometry)                          \
  class Class : public WNxGeometryId<Entity, Geometry> {                  \
    ZOB_CLASS(Class, WNxBrepId);                                          \
    bool Define(const Entity& entity, Geometry& geometry) const override; \
                                                                          \
   public:                                                                \
    using WNxGeometryId::WNxGeometryId;                                   \
  }

/// The surface of a face. A plane's normal points out of the material.
WNX_GEOMETRY_ID(WNxFaceSurfaceId, OQxFACE, WNxSurface);
WNX_GEOMETRY_ID(WNxFacePlaneId, OQxFACE, WNxPlane);
WNX_GEOMETRY_ID(WNxFaceCylinderId, OQxFACE, WNxCylinder);
WNX_GEOMETRY_ID(WNxFaceConeId, OQxFACE, WNxCone);
WNX_GEOMETRY_ID(WNxFaceGenConeId, OQxFACE, WNxGenCone);
WNX_GEOMETRY_ID(WNxFaceSphereId, OQxFACE, WNxSphere);
WNX_GEOMETRY_ID(WNxFaceTorusId, OQxFACE, WNxTorus);
WNX_GEOMETRY_ID(WNxFaceNurbSurfaceId, OQxFACE, WNxGenSurface);
/// Keeps the plane that a work plane or a sketch is built on in place on its face.
WNX_GEOMETRY_ID(WNxFacePlaneAligner, OQxFACE, WNxPlane);
/// The axis of a face of revolution.
WNX_GEOMETRY_ID(WNxFaceLineId, OQxFACE, WNxLine3);
/// The centroid of a planar face, or the middle of the axis of a face of revolution.
WNX_GEOMETRY_ID(WNxFacePointId, OQxFACE, WNxPoint3);

WNX_GEOMETRY_ID(WNxEdgeCurveId, OQxEDGE, WNxCurve3);
WNX_GEOMETRY_ID(WNxEdgeLineId, OQxEDGE, WNxLine3);
/// The centre and the axis of a circular or elliptical edge.
WNX_GEOMETRY_ID(WNxEdgeCenterPointId, OQxEDGE, WNxPoint3);
WNX_GEOMETRY_ID(WNxEdgeCircleAxisId, OQxEDGE, WNxLine3);
/// Halfway along the length.
WNX_GEOMETRY_ID(WNxEdgeMidPointId, OQxEDGE, WNxPoint3);

WNX_GEOMETRY_ID(WNxVertexPointId, OQxVERTEX, WNxPoint3);

/// A direction that a true/false state, if there is one, reverses.
template <class Entity>
class WNxDirectionId : public WNxGeometryId<Entity, WNxVector3> {
 public:
  WNxDirectionId() = default;
  WNxDirectionId(ZObRef<WNxFragment> fragment, const WNxPicked<Entity>& picked, ZObRef<WNxVector3> vector,
                 ZObRef<WNxState> reversed = nullptr)
      : WNxGeometryId<Entity, WNxVector3>(fragment, picked, vector, {reversed}) {}
};

/// The outward normal of a planar face, or the axis of a face of revolution.
class WNxFaceVectorId : public WNxDirectionId<OQxFACE> {
  ZOB_CLASS(WNxFaceVectorId, WNxBrepId);
  bool Define(const OQxFACE& face, WNxVector3& vector) const override;

 public:
  using WNxDirectionId::WNxDirectionId;
};

/// The direction of a straight edge, or the axis of a circular or elliptical one.
class WNxEdgeVectorId : public WNxDirectionId<OQxEDGE> {
  ZOB_CLASS(WNxEdgeVectorId, WNxBrepId);
  bool Define(const OQxEDGE& edge, WNxVector3& vector) const override;

 public:
  using WNxDirectionId::WNxDirectionId;
  ZObRef<WNxBool> GetBool() const;
};

/// The point at a fraction of an edge's parameter range.
class WNxEdgePointId : public WNxGeometryId<OQxEDGE, WNxPoint3> {
  ZOB_CLASS(WNxEdgePointId, WNxBrepId);

 public:
  /// With `kCenter`, a circular or elliptical edge gives its centre instead.
  enum class Resolve : bool { kOnEdge, kCenter };

  WNxEdgePointId(ZObRef<WNxFragment> fragment, const WNxPickedEdge& picked, ZObRef<WNxPoint3> point, double fraction,
                 Resolve resolve = Resolve::kOnEdge)
      : WNxGeometryId(fragment, picked, point), m_fraction(fraction), m_resolve(resolve) {}

  double GetFraction() const { return m_fraction; }
  bool IsResolveToCenter() const { return m_resolve == Resolve::kCenter; }

 private:
  WNxEdgePointId() = default;
  bool Define(const OQxEDGE& edge, WNxPoint3& point) const override;

  ZObField<double> m_fraction;
  ZObField<Resolve> m_resolve;
  ZOB_FIELDS(m_fraction, m_resolve);
};

/// The centroid of the edges of one loop of a face. Its own name is that of the face.
class WNxLoopCentroidPointId : public WNxGeometryId<OQxFACE, WNxPoint3> {
  ZOB_CLASS(WNxLoopCentroidPointId, WNxBrepId);

 public:
  WNxLoopCentroidPointId(ZObRef<WNxFragment> fragment, const WNxPicked<OQxLOOP>& picked, ZObRef<WNxPoint3> point);

  const std::vector<QFxName>& GetEdgeNames() const { return m_edgeNames; }
  /// The loop of `face` that has the first of the named edges that is left; null when there is none.
  OQxLOOP FindLoop(const OQxFACE& face) const;

 private:
  WNxLoopCentroidPointId() = default;
  bool Define(const OQxFACE& face, WNxPoint3& point) const override;

  ZObVector<QFxName> m_edgeNames;
  ZOB_FIELDS(m_edgeNames);
};

/// The surface of a face whose geometry is taken out of the body as it stands, as against following a feature's
/// own definition of it.
class WNxFaceExtractor : public WNxFaceSurfaceId {
  ZOB_CLASS(WNxFaceExtractor, WNxFaceSurfaceId);

 public:
  using WNxFaceSurfaceId::WNxFaceSurfaceId;
};

/// The curve of one end of a slot: its main edge, with the names of every edge of the slot, so that the slot can be
/// shown whole.
class WNxSlotFeaturePointCircleId : public WNxGeometryId<OQxEDGE, WNxCurve3> {
  ZOB_CLASS(WNxSlotFeaturePointCircleId, WNxBrepId);

 public:
  /// `pointType` says which point of the slot the pick stood for; it is kept for whoever shows it.
  WNxSlotFeaturePointCircleId(ZObRef<WNxFragment> fragment, const WNxPickedEdge& main,
                              const std::vector<OQxEDGE>& slotEdges, int32_t pointType, ZObRef<WNxCurve3> curve);

  ZObRef<WNxCurve3> GetCurve() const { return GetGeometry(); }
  /// Of every edge of the slot, in the order given.
  const std::vector<QFxName>& GetNames() const { return m_names; }
  int32_t GetPointType() const { return m_pointType; }

 private:
  WNxSlotFeaturePointCircleId() = default;
  bool Define(const OQxEDGE& edge, WNxCurve3& curve) const override;

  ZObVector<QFxName> m_names;
  ZObField<int32_t> m_pointType;
  ZOB_FIELDS(m_names, m_pointType);
};
