/*
 * Follows the cursor along a set of edges and turns the nearest point into a distance. The
 * constructor caches a curve and a length per edge and picks the starting edge. Drag then chooses
 * an edge and stores the fraction along it, which GetDragDistValue combines with the cached
 * lengths. Drag alone computes the fraction; it is 0 until then.
 */
#include "src/Scene/Manipulators/KQxEdgeDragger.h"

#include <limits>
#include <optional>

#include "host/Modeler/oqxGeometry.h"

KQxEdgeDragger::KQxEdgeDragger(double, const std::vector<OQxEDGE>& edges, const KQxGeomUtil::EdgeDirections& directions,
                               const OgmPoint3d&, const OgmLine3d&, const OgmPoint3d& pick, bool chainMode,
                               bool measureFromEnd)
    : m_edges(edges), m_directions(directions), m_chainMode(chainMode), m_measureFromEnd(measureFromEnd) {
  double nearest = std::numeric_limits<double>::max();
  for (const OQxEDGE& edge : m_edges) {
    m_lengths.emplace_back(edge, oqx::edge_length(edge));
    // An edge without a curve still gets a null entry, because Drag uses one index for both the
    // curves and the edges.
    m_curves.push_back(oqx::make_curve3d(edge));
    if (!m_curves.back()) continue;
    const OgmPoint3d onEdge = m_curves.back()->closestPointTo(pick);
    if (const double distance = onEdge.distanceTo(pick); distance < nearest) {
      nearest = distance;
      m_currentEdge = edge;
      m_startPoint = m_currentPoint = onEdge;
    }
  }
}

bool KQxEdgeDragger::Drag(const OgmLine3d&, const OgmLine3d& currentRay) {
  if (!m_valid || m_edges.empty()) return false;
  std::optional<size_t> winner;
  OgmPoint3d onWinner;
  double nearest = std::numeric_limits<double>::max();
  for (size_t index = 0; index < m_curves.size(); ++index) {
    if (!m_curves[index]) continue;
    const OgmCurveApproach approach = currentRay.closestPointTo(*m_curves[index]);
    if (approach.distance() < nearest) {
      nearest = approach.distance();
      winner = index;
      onWinner = approach.onOther.point;
    }
  }
  if (!winner) return false;

  m_currentEdge = m_edges[*winner];
  m_currentPoint = onWinner;
  if (m_chainMode) {
    m_fraction = oqx::edge_length_param(m_currentEdge, m_currentPoint);
    if (!KQxGeomUtil::IsEdgeDirectionSameAsEdgeChain(m_edges, m_directions, m_currentEdge)) m_fraction = 1 - m_fraction;
  } else {
    m_fraction = oqx::edge_rel_param(m_currentEdge, m_currentPoint);
    // An edge missing from the map keeps its own direction; one marked false is measured
    // backwards, so 0.25 becomes 0.75.
    const auto direction = m_directions.find(m_currentEdge);
    if (direction != m_directions.end() && !direction->second) m_fraction = 1 - m_fraction;
  }
  return true;
}

double KQxEdgeDragger::GetDragDistValue() const {
  double sum = 0;
  double total = 0;
  double current = 0;
  bool reached = false;
  for (const auto& [edge, length] : m_lengths) {
    total += length;
    // The loop runs on past the current edge to complete the total. With lengths 10, 20 and 30 and
    // a fraction of 0.25 on the second edge, a chain gives 10 + 5 = 15, or 60 - 15 = 45 from its
    // end; a single edge gives 5, or 20 - 5 = 15.
    if (reached) continue;
    if (edge == m_currentEdge) {
      sum += length * m_fraction;
      current = length;
      reached = true;
    } else if (m_chainMode) {
      sum += length;
    }
  }
  if (!m_measureFromEnd) return sum;
  return m_chainMode ? total - sum : current - sum;
}
