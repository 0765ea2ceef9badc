/*
 * Finds the curves of an underlay drawing that connect to a given one. Each open entity becomes a
 * link with two free ends, and the ends are indexed by x. A depth-first search then walks from
 * link to link, trying tangential continuations first, until it returns to its start or gives up
 * with the longest chain. If no loop closes, a second search leaves the seed by its other end, and
 * both chains are joined.
 */
#include <ranges>

#include "host/Database/ZObRefIndexedSet.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Scene/Underlays/KQxPlwnUnderlayUtil.h"

namespace KQxPlwnUnderlayUtil {
namespace {

/// Drawings are less exact than models.
constexpr OgmTol kTolerance{0.001, 0.001};

struct End {
  // A free end with the curve's tangent there. The tangent follows the curve's parameter, so it
  // may point into the curve or out of it.
  OgmPoint3d point;
  OgmVector3d tangent;
};

/// An open entity.
struct Link {
  Item element;
  bool isLine;
  End start, end;

  // The end that Far does not pick, so the two never name the same one, even at equal distances.
  // For ends (0, 0) and (10, 0) and the point (10, 0), Near is the second and Far the first.
  const End& Near(const OgmPoint3d& point) const { return &Far(point) == &start ? end : start; }
  const End& Far(const OgmPoint3d& point) const {
    return start.point.distanceTo(point) >= end.point.distanceTo(point) ? start : end;
  }
};

// The range test relies on the order of the kinds in their enumeration. The test for items
// protects FreeEndsOf, which reads the first item unasked.
bool IsConnectable(const List& entity) {
  const WNxPlwnKind kind = KindOf(entity);
  if (!GeometryProxyOf(entity) || entity->Size() == 0) return false;
  return IsPolylineKind(kind) ? !IsDisplayListClipped(entity)
                              : kind >= WNxPlwnKind::kLine && kind <= WNxPlwnKind::kSpline;
}

/// The ends of its curves that no other one continues: none when the entity is closed.
std::vector<End> FreeEndsOf(List entity) {
  // Read before the loop below replaces the entity with a list inside it.
  const bool polyline = IsPolylineKind(KindOf(entity));
  while (entity->GetItem(0).IsKindOf<GJxDisplayList>()) entity = List::DynamicCast(entity->GetItem(0));
  std::vector<End> ends;
  const auto meet = [&](const OgmCurve3d& curve, double param) {
    const End met{curve.evalPoint(param), curve.tangentAt(param)};
    const auto isHere = [&](const End& other) { return other.point.isEqualTo(met.point, kTolerance); };
    // A point met a second time cancels the first. Segments A-B and B-C leave A and C; a closed
    // outline or a full circle leaves nothing.
    if (std::erase_if(ends, isHere) == 0) ends.push_back(met);
  };
  for (const auto& leaf : entity->GetItemsOfKind<GJxDisplayListCurve>()) {
    meet(leaf->GetCurve(), leaf->GetCurve().getInterval().lowerBound());
    meet(leaf->GetCurve(), leaf->GetCurve().getInterval().upperBound());
    if (!polyline) break;
  }
  return ends;
}

std::optional<Link> LinkOf(const List& entity) {
  const std::vector<End> ends = IsConnectable(entity) ? FreeEndsOf(entity) : std::vector<End>();
  // Closed entities have no free end and branching ones more than two; neither can be a link in a
  // chain.
  if (ends.size() != 2) return std::nullopt;
  const WNxPlwnKind kind = KindOf(entity);
  return Link{IsPolylineKind(kind) ? Item(entity) : entity->GetItem(0), kind == WNxPlwnKind::kLine, ends[0], ends[1]};
}

/// A depth-first search over the links that share end points.
class ChainSearch {
 public:
  using Chain = std::vector<const Link*>;

  explicit ChainSearch(const GJxDisplayList& block) {
    for (const List& entity : block.GetItemsOfKind<GJxDisplayList>()) {
      if (const auto link = LinkOf(entity)) m_links.push_back(*link);
    }
    // A loop of its own, because the index keeps pointers into `m_links`, which growing the vector
    // would invalidate. The links must not change after this.
    for (const Link& link : m_links) {
      m_byX.emplace(link.start.point.x, std::pair(&link, link.start.point));
      m_byX.emplace(link.end.point.x, std::pair(&link, link.end.point));
    }
  }

  /// From `seed` on, leaving it at `from`: a chain that comes back to `goal`, or else the longest that was met.
  Chain Find(const Link& seed, const OgmPoint3d& from, const OgmPoint3d& goal) {
    // Everything from an earlier search is reset, so one object serves both directions.
    m_chain = m_best = {&seed};
    m_visited = {{from.x, from}};
    m_goal = goal;
    m_deadEnds = m_steps = 0;
    m_closed = false;
    Walk(from);
    return m_best;
  }

  bool IsClosed() const { return m_closed; }

 private:
  static constexpr int kDeadEndsToStopAt = 5;
  /// A mesh without dead ends has more paths than could ever be tried.
  static constexpr int kMostSteps = 100'000;

  /// The values of a map by x whose keys are near that of `point`.
  static auto Around(const auto& byX, const OgmPoint3d& point) {
    // Narrows by x only, so callers still compare the whole point. For x = 5 it covers 4.999 to
    // 5.001.
    return std::ranges::subrange(byX.lower_bound(point.x - kTolerance.equalPoint()),
                                 byX.upper_bound(point.x + kTolerance.equalPoint()));
  }

  /// Those that continue tangentially come first.
  Chain CandidatesAt(const OgmPoint3d& point) const {
    Chain candidates;
    for (const auto& [x, entry] : Around(m_byX, point)) {
      // The last link also ends at this point and must not follow itself. Elements are compared,
      // not addresses, because the seed is a separate copy of its link.
      if (entry.first->element != m_chain.back()->element && entry.second.isEqualTo(point, kTolerance)) {
        candidates.push_back(entry.first);
      }
    }
    const OgmVector3d tangent = m_chain.back()->Near(point).tangent;
    std::ranges::stable_partition(
        candidates, [&](const Link* link) { return link->Near(point).tangent.isParallelTo(tangent, kTolerance); });
    return candidates;
  }

  bool WasVisited(const OgmPoint3d& point) const {
    return std::ranges::any_of(Around(m_visited, point),
                               [&](const auto& visit) { return visit.second.isEqualTo(point, kTolerance); });
  }

  /// True when the search is over.
  bool Walk(const OgmPoint3d& point) {
    const Chain candidates = CandidatesAt(point);
    if (candidates.empty()) {
      ++m_deadEnds;
      // Only a strictly longer chain replaces the best, so among equals the first found stays.
      if (m_chain.size() > m_best.size()) m_best = m_chain;
      return false;
    }
    for (const Link* const link : candidates) {
      m_chain.push_back(link);
      if (GoOnTo(link->Far(point).point)) return true;
      m_chain.pop_back();
    }
    // The limits are looked at once the candidates of this point have been tried; stopping leaves
    // `m_best` as the answer.
    return m_deadEnds == kDeadEndsToStopAt || ++m_steps > kMostSteps;
  }

  bool GoOnTo(const OgmPoint3d& point) {
    // Tested before the visited points, as reaching the goal ends the loop rather than crossing
    // the chain.
    if (point.isEqualTo(m_goal, kTolerance)) {
      // Two lines on top of each other enclose nothing.
      m_closed = m_chain.size() > 2 || !m_chain[0]->isLine || !m_chain[1]->isLine;
      if (m_closed) m_best = m_chain;
      return m_closed;
    }
    if (WasVisited(point)) return false;
    const auto visit = m_visited.emplace(point.x, point);
    const bool over = Walk(point);
    // Taken back so that another branch may pass through this point; it is barred only within the
    // current chain.
    m_visited.erase(visit);
    return over;
  }

  std::vector<Link> m_links;
  std::multimap<double, std::pair<const Link*, OgmPoint3d>> m_byX;
  std::multimap<double, OgmPoint3d> m_visited;
  Chain m_chain, m_best;
  OgmPoint3d m_goal;
  int m_deadEnds = 0, m_steps = 0;
  bool m_closed = false;
};

}  // namespace

std::vector<Item> FindConnectedPlwnCurves(const List& entity) {
  if (!IsConnectable(entity)) return {};
  // Has to precede LinkOf, which gives nothing for a closed entity as well. Such an entity is its
  // own whole answer.
  if (FreeEndsOf(entity).empty()) return {entity};
  const auto seed = LinkOf(entity);
  if (!seed) return {};

  List block = entity;
  while (block->GetParent() && KindOf(block) != WNxPlwnKind::kBlockContent) block = block->GetParent();
  // The search stays within the enclosing block content or, without one, the topmost list.
  ChainSearch search(*block);
  HBxSequentialSet<Item> elements;
  const auto onward = search.Find(*seed, seed->end.point, seed->start.point);
  // Reversed so that the seed comes last and the other direction can follow it. Onward seed, A, B
  // and back seed, C give B, A, seed, C; the set keeps the seed once.
  for (const Link* const link : onward | std::views::reverse) elements.Insert(link->element);
  if (!search.IsClosed()) {
    for (const Link* const link : search.Find(*seed, seed->start.point, seed->end.point))
      elements.Insert(link->element);
  }
  return elements.Entries();
}

}  // namespace KQxPlwnUnderlayUtil
