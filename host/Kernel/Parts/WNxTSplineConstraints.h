#pragma once

#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxNode.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"

/// Keeps an entity of a T-spline body at least a distance away from a face or a work plane of the part. The host's
/// T-spline commands make it; the library shows it.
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

  /// Away from a face of the part, which its persistent name finds again.
  WNxTSplineMiniDistanceConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxNode> owner, ZObRef<WNxMatchedFace> face,
                                   TSEntity entity, double distance)
      : WNxNode(fragment),
        m_owner(owner),
        m_entityType(entity.type),
        m_entity(entity.index),
        m_distance(distance),
        m_face(face) {}

  ZObRef<WNxNode> GetOwner() const { return m_owner; }
  /// Null for a constraint to a work plane.
  ZObRef<WNxMatchedFace> GetFace() const { return m_face; }
  /// Null for a constraint to a face.
  ZObRef<WNxPlane> GetPlane() const { return m_plane; }
  TSEntity GetTSEntity() const { return {m_entityType, m_entity}; }
  double GetDistance() const { return m_distance; }
  void SetDistance(double distance) { m_distance = distance; }

 private:
  WNxTSplineMiniDistanceConstraint() = default;
  /// The first revision knew only work planes.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  ZObField<ZObRef<WNxNode>> m_owner;
  ZObField<ZObRef<WNxPlane>> m_plane;
  ZObField<int32_t> m_entityType;
  ZObField<uint32_t> m_entity;
  ZObField<double> m_distance;
  ZObField<ZObRef<WNxMatchedFace>> m_face;
  ZOB_FIELDS(m_owner, m_plane, m_entityType, m_entity, m_distance, m_face);
};

/// The browser folder under which a part lists the minimum-distance constraints of its T-spline bodies.
class WNxTSplineMiniDistanceFolder : public WNxBrowserCollector {
  ZOB_CLASS(WNxTSplineMiniDistanceFolder, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;
};

/// A stretch of what the T-spline edges of a match follow.
class WNxTSplineMatchSegment : public WNxNode {
  ZOB_CLASS(WNxTSplineMatchSegment, WNxNode);

 protected:
  using WNxNode::WNxNode;
};

/// A stretch along an edge of the part, which its persistent name finds again.
class WNxTSplineMatchSegmentCoedge : public WNxTSplineMatchSegment {
  ZOB_CLASS(WNxTSplineMatchSegmentCoedge, WNxTSplineMatchSegment);

 public:
  WNxTSplineMatchSegmentCoedge(ZObRef<WNxFragment> fragment, ZObRef<WNxMatchedEdge> edge)
      : WNxTSplineMatchSegment(fragment), m_edge(edge) {}

  ZObRef<WNxMatchedEdge> GetEdge() const { return m_edge; }

 private:
  WNxTSplineMatchSegmentCoedge() = default;

  ZObField<ZObRef<WNxMatchedEdge>> m_edge;
  ZOB_FIELDS(m_edge);
};

/// A stretch along a curve of a planar or a 3-D sketch.
class WNxTSplineMatchSegmentCurve : public WNxTSplineMatchSegment {
  ZOB_CLASS(WNxTSplineMatchSegmentCurve, WNxTSplineMatchSegment);

 public:
  /// `curve` is a `WNxCurve2` or a `WNxCurve3`.
  WNxTSplineMatchSegmentCurve(ZObRef<WNxFragment> fragment, ZObRef<WNxNode> curve)
      : WNxTSplineMatchSegment(fragment), m_curve(curve) {}

  ZObRef<WNxNode> GetCurve() const { return m_curve; }

 private:
  WNxTSplineMatchSegmentCurve() = default;

  ZObField<ZObRef<WNxNode>> m_curve;
  ZOB_FIELDS(m_curve);
};

/// Makes a set of edges of a T-spline body follow edges of the part and curves of sketches, segment by segment. The
/// host's T-spline commands make it; the library shows it.
class WNxTSplineMatchEdgeConstraint : public WNxNode {
  ZOB_CLASS(WNxTSplineMatchEdgeConstraint, WNxNode);

 public:
  /// `owner` is the node of the T-spline body, whose edge set `edgeSet` follows the segments.
  WNxTSplineMatchEdgeConstraint(ZObRef<WNxFragment> fragment, ZObRef<WNxNode> owner,
                                ZObRefVect<WNxTSplineMatchSegment> segments, uint32_t edgeSet)
      : WNxNode(fragment), m_owner(owner), m_segments(std::move(segments)), m_edgeSet(edgeSet) {}

  ZObRef<WNxNode> GetOwner() const { return m_owner; }
  const ZObRefVect<WNxTSplineMatchSegment>& GetSegments() const { return m_segments; }
  uint32_t GetEdgeSet() const { return m_edgeSet; }

 private:
  WNxTSplineMatchEdgeConstraint() = default;

  ZObField<ZObRef<WNxNode>> m_owner;
  ZObRefVect<WNxTSplineMatchSegment> m_segments;
  ZObField<uint32_t> m_edgeSet;
  ZOB_FIELDS(m_owner, m_segments, m_edgeSet);
};

/// The browser folder under which a part lists the match-edge constraints of its T-spline bodies.
class WNxTSplineMatchEdgeFolder : public WNxBrowserCollector {
  ZOB_CLASS(WNxTSplineMatchEdgeFolder, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;
};
