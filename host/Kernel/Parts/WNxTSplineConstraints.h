#pragma once

#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxNode.h"

/// Keeps an entity of a T-spline body at least a distance away from a work plane of the part. The host's T-spline
/// commands make it; the library shows it.
class WNxTSplineMiniDistanceConstraint : public WNxNode {
  ZOB_CLASS(WNxTSplineMiniDistanceConstraint, WNxNode);

 public:
  /// Which entity of the body it keeps away: its kind (1 vertex, 2 edge, 3 face) and its index among those.
  struct TSEntity {
    int32_t type = 0;
    uint32_t index = 0;
  };

  /// `owner` is the node of the T-spline body; the distance is in centimetres.
  WNxTSplineMiniDistanceConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxNode> owner, ZObRef<WNxPlane> plane,
                                   TSEntity entity, double distance)
      : WNxNode(fragment),
        m_owner(owner),
        m_plane(plane),
        m_entityType(entity.type),
        m_entity(entity.index),
        m_distance(distance) {}

  ZObRef<WNxNode> GetOwner() const { return m_owner; }
  ZObRef<WNxPlane> GetPlane() const { return m_plane; }
  TSEntity GetTSEntity() const { return {m_entityType, m_entity}; }
  double GetDistance() const { return m_distance; }
  void SetDistance(double distance) { m_distance = distance; }

 private:
  WNxTSplineMiniDistanceConstraint() = default;

  ZObField<ZObRef<WNxNode>> m_owner;
  ZObField<ZObRef<WNxPlane>> m_plane;
  ZObField<int32_t> m_entityType;
  ZObField<uint32_t> m_entity;
  ZObField<double> m_distance;
  ZOB_FIELDS(m_owner, m_plane, m_entityType, m_entity, m_distance);
};

/// The browser folder under which a part lists the minimum-distance constraints of its T-spline bodies.
class WNxTSplineMiniDistanceFolder : public WNxBrowserCollector {
  ZOB_CLASS(WNxTSplineMiniDistanceFolder, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;
};
