#pragma once

#include <memory>
#include <vector>

#include "host/Geometry/OgmCurve3d.h"
#include "host/Geometry/OgmLine3d.h"
#include "src/Main/Geometry/KQxGeomUtil.h"

/// A position along a chain of edges, or along one of them, that follows the cursor to the nearest edge. See
/// `KQxDraggers.h` for how draggers are driven.
class KQxEdgeDragger {
 public:
  /// The edge nearest to `pick` becomes the current one. With `chainMode`, distances run along the whole chain, in
  /// its direction; `measureFromEnd` measures them from its end, or from that of the current edge. The first value,
  /// the point and the start ray are not used.
  KQxEdgeDragger(double, const std::vector<OQxEDGE>& edges, const KQxGeomUtil::EdgeDirections& directions,
                 const OgmPoint3d& point, const OgmLine3d& startRay, const OgmPoint3d& pick, bool chainMode,
                 bool measureFromEnd);
  virtual ~KQxEdgeDragger() = default;

  /// Moves to the point of the edges nearest to the current ray. False when there is no edge to move on.
  bool Drag(const OgmLine3d& previousRay, const OgmLine3d& currentRay);
  /// The edge dragger does not snap.
  bool SnapDrag(const OgmLine3d&, const OgmLine3d&) { return false; }
  /// The distance along the edges to the current point.
  double GetDragDistValue() const;

  const OQxEDGE& GetCurrentEdge() const { return m_currentEdge; }
  /// The point of the edges nearest to the pick.
  const OgmPoint3d& GetStartPoint() const { return m_startPoint; }
  const OgmPoint3d& GetCurrentPoint() const { return m_currentPoint; }
  /// From 0 to 1 along the current edge, in the direction of measuring.
  double GetFraction() const { return m_fraction; }

 private:
  std::vector<OQxEDGE> m_edges;
  /// By the index of the edge; null where an edge has no curve.
  std::vector<std::unique_ptr<OgmCurve3d>> m_curves;
  OQxEDGE m_currentEdge;
  double m_fraction = 0;
  OgmPoint3d m_startPoint;
  OgmPoint3d m_currentPoint;
  KQxGeomUtil::EdgeDirections m_directions;
  bool m_valid = true;
  bool m_chainMode;
  bool m_measureFromEnd;
  std::vector<std::pair<OQxEDGE, double>> m_lengths;
};
