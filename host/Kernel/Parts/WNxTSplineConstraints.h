#pragma once

#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxNode.h"

/// Keeps an entity of a T-spline body at least a distance away from a work plane of the part. The host's T-spline
/// commands make it; the library shows it.
class WNxTSplineMiniDistanceConstraint : public WNxNode {
  ZOB_CLASS(WNxTSplineMiniDistanceConstraint, WNxNode);

 public:
  /// `entity` is the identifier of a face, an edge or a vertex of the T-spline body; the distance is in centimetres.
  WNxTSplineMiniDistanceConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> plane, uint32_t entity,
                                   double distance)
      : WNxNode(fragment), m_plane(plane), m_entity(entity), m_distance(distance) {}

  ZObRef<WNxPlane> GetPlane() const { return m_plane; }
  uint32_t GetTSEntity() const { return m_entity; }
  double GetDistance() const { return m_distance; }
  void SetDistance(double distance) { m_distance = distance; }

 private:
  WNxTSplineMiniDistanceConstraint() = default;

  ZObField<ZObRef<WNxPlane>> m_plane;
  ZObField<uint32_t> m_entity;
  ZObField<double> m_distance;
  ZOB_FIELDS(m_plane, m_entity, m_distance);
};
