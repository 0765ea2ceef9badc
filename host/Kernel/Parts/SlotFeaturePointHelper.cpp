#include "host/Kernel/Parts/SlotFeaturePointHelper.h"

#include <algorithm>

#include "host/Geometry/OgmTol.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Modeler/oqxTopology.h"

namespace {

/// Lengths agree to this fraction of the slot's radius.
constexpr double kRelativeTolerance = 1e-6;

bool IsNear(double a, double b, double scale) { return std::abs(a - b) <= kRelativeTolerance * scale; }

/// The distance from a point to the line through `origin` along the unit `direction`.
double DistanceToLine(const OgmPoint3d& point, const OgmPoint3d& origin, const OgmVector3d& direction) {
  const OgmVector3d offset = point - origin;
  return (offset - direction * offset.dotProduct(direction)).length();
}

}  // namespace

std::unique_ptr<SlotFeaturePointHelper> SlotFeaturePointHelper::FromLoop(const OQxLOOP& loop) {
  const std::vector<OQxEDGE> edges = oqx::get_all_edges(loop);
  if (edges.size() != 4) return nullptr;
  std::vector<OQxEDGE> arcs, lines;
  for (const OQxEDGE& edge : edges) (oqx::is_CircularEdge(edge) ? arcs : lines).push_back(edge);
  if (arcs.size() != 2 || lines.size() != 2 || !std::ranges::all_of(lines, oqx::is_LinearEdge)) return nullptr;

  const auto first = oqx::get_def_ellipse(arcs[0]);
  const auto second = oqx::get_def_ellipse(arcs[1]);
  if (!first || !second) return nullptr;
  const double radius = first->majorRadius;
  const OgmVector3d across = second->center - first->center;
  const double length = across.length();
  // The ends lie apart in one plane, are as round and as large as each other, and face the same way.
  if (radius <= 0 || length <= kRelativeTolerance * radius || !IsNear(second->majorRadius, radius, radius) ||
      !first->normal.isParallelTo(second->normal) || !IsNear(across.dotProduct(first->normal.normal()), 0, radius)) {
    return nullptr;
  }
  const OgmVector3d direction = across / length;
  // Each side runs along the slot, a radius off its middle line, as long as the ends lie apart.
  for (const OQxEDGE& line : lines) {
    const OgmPoint3d start = oqx::edge_start_position(line);
    const OgmPoint3d end = oqx::edge_end_position(line);
    const OgmVector3d run = end - start;
    if (!IsNear(run.length(), length, radius) || !run.isParallelTo(direction) ||
        !IsNear(DistanceToLine(start, first->center, direction), radius, radius) ||
        !IsNear((start - first->center).dotProduct(first->normal.normal()), 0, radius)) {
      return nullptr;
    }
  }
  std::unique_ptr<SlotFeaturePointHelper> slot(new SlotFeaturePointHelper());
  slot->m_ends = {End{arcs[0], first->center}, End{arcs[1], second->center}};
  slot->m_sides = {lines[0], lines[1]};
  slot->m_normal = first->normal.normal();
  slot->m_radius = radius;
  return slot;
}

std::unique_ptr<SlotFeaturePointHelper> SlotFeaturePointHelper::FromEdge(const OQxEDGE& edge, OQxFACE* holder) {
  for (const OQxFACE& face : oqx::get_ordered_faces_on_edge(edge)) {
    for (const OQxLOOP& loop : oqx::get_all_loops(face)) {
      const auto edges = oqx::get_all_edges(loop);
      if (std::ranges::find(edges, edge) == edges.end()) continue;
      if (auto slot = FromLoop(loop)) {
        if (holder) *holder = face;
        return slot;
      }
    }
  }
  return nullptr;
}

std::unique_ptr<SlotFeaturePointHelper> SlotFeaturePointHelper::Create(const OQxEDGE& edge,
                                                                       const ZObRef<WNxComponent>& component) {
  if (!edge) return nullptr;
  auto slot = FromEdge(edge, nullptr);
  if (!slot) return nullptr;
  slot->m_component = component;
  for (size_t end = 0; end < 2; ++end) {
    if (slot->m_ends[end].arc == edge) slot->m_picked = end;
  }
  return slot;
}

std::unique_ptr<SlotFeaturePointHelper> SlotFeaturePointHelper::Create(const OQxFACE& face, const OgmPoint3d& point,
                                                                       const ZObRef<WNxComponent>& component) {
  if (!face) return nullptr;
  for (const OQxEDGE& edge : oqx::get_all_edges(face)) {
    OQxFACE holder;
    auto slot = FromEdge(edge, &holder);
    // The face that holds the outline, such as the top of a plate, is no wall of the slot.
    if (!slot || holder == face) continue;
    slot->m_component = component;
    const auto distance = [&](const End& end) { return DistanceToLine(point, end.center, slot->m_normal); };
    slot->m_picked = distance(slot->m_ends[1]) < distance(slot->m_ends[0]) ? 1 : 0;
    return slot;
  }
  return nullptr;
}

bool SlotFeaturePointHelper::InferSlotPoint(int32_t& type, OgmPoint3d& point, OgmVector3d& vector,
                                            std::vector<OQxEDGE>& edges, double& value) const {
  if (type != kEndCenter && type != kSlotCenter) return false;
  if (type == kEndCenter && m_picked) {
    point = m_ends[*m_picked].center;
    edges = {m_ends[*m_picked].arc};
  } else {
    type = kSlotCenter;
    point = m_ends[0].center + (m_ends[1].center - m_ends[0].center) * 0.5;
    edges = {m_ends[0].arc, m_sides[0], m_ends[1].arc, m_sides[1]};
  }
  vector = m_normal;
  value = m_radius;
  return true;
}

OgmVector3d SlotFeaturePointHelper::CalculateSlotDirection() const {
  return (m_ends[1].center - m_ends[0].center).normal();
}

OgmPlane SlotFeaturePointHelper::GetLoopPlane() const { return OgmPlane(m_ends[0].center, m_normal); }
