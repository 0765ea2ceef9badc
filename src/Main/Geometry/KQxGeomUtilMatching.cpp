/*
 * Narrows the faces or edges that an identifier's name matches down to one, and gets the face or
 * edge behind a pick. The matches come from a matching manager set up for the identifier, with
 * shapes that may override the bodies it searches. When several match, the fuller way filters them
 * by owning body, then by what a given point was taken from, then by distance to that point; the
 * shorter way looks at the owning body alone. Both fall back to the first match, and an empty
 * handle means that nothing matched.
 */
#include <algorithm>
#include <limits>
#include <map>

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Identifiers/WNxFaceConePointId.h"
#include "host/Kernel/Identifiers/WNxGeometryIds.h"
#include "host/Kernel/Selection/WNxMeshNZxObject.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Main/KQxMeshUtil.h"

namespace {

/// What a distance that cannot be found ranks as.
constexpr double kUnknownDistance = std::numeric_limits<float>::max();

template <class... Classes>
bool IsKindOfAny(const ZObRef<WNxBrepId>& id) {
  return (id.IsKindOf<Classes>() || ...);
}

bool Contains(const auto& range, const auto& value) { return std::ranges::find(range, value) != range.end(); }

/// Every face, or every edge, that the identifier's name finds; none when it finds nothing.
template <class Match>
auto Matched(const ZObRef<WNxBrepId>& id, const KQxGeomUtil::OverrideBodies& overrides) {
  // The setup accepts a null identifier, but the name is read from it below, so callers must pass
  // one that is set.
  WNxMatchingManager manager;
  KQxGeomUtil::InitMatchingManager(id, manager, overrides);
  Match match;
  if constexpr (std::is_same_v<Match, QFxFaceMatch>) {
    return manager.MatchFaceName(id->GetName(), match) ? match.GetFaces() : std::vector<OQxFACE>();
  } else {
    return manager.MatchEdgeName(id->GetName(), match) ? match.GetEdges() : std::vector<OQxEDGE>();
  }
}

/// Whether a candidate lies on what the point was taken from, when that was a face or an edge of another identifier.
/// Nothing when the point says nothing of it.
template <class Handle>
std::optional<std::function<bool(const Handle&)>> OnSourceOf(const ZObRef<WNxPoint3>& point,
                                                             const ZObRef<WNxBrepId>& id,
                                                             const KQxGeomUtil::OverrideBodies& overrides) {
  const auto source = point ? WNxFragment::GetImmediateKindOfPredecessor<WNxBrepId>(point) : nullptr;
  // A point taken from the very identifier being matched cannot tell its candidates apart, so it
  // yields no filter.
  if (!source || source == id) return std::nullopt;
  if (IsKindOfAny<WNxFaceVectorId, WNxFaceLineId, WNxFacePointId, WNxFaceConePointId>(source)) {
    // The caller's overrides are passed on, so the source is searched for in the shapes the caller
    // named. If it matches nothing, the predicate rejects each candidate.
    const auto faces = Matched<QFxFaceMatch>(source, overrides);
    if constexpr (std::is_same_v<Handle, OQxFACE>) {
      return [faces](const OQxFACE& face) { return Contains(faces, face); };
    } else {
      // An edge cannot be in a list of faces, so it passes when one of the faces around it is. The
      // list is captured by value because the predicate outlives this function.
      return [faces](const OQxEDGE& edge) {
        return std::ranges::any_of(oqx::get_all_faces(edge),
                                   [&](const OQxFACE& face) { return Contains(faces, face); });
      };
    }
  }
  // The mirror of the case above: for a source on an edge, a face passes when one of its own edges
  // is among the matches.
  if (IsKindOfAny<WNxEdgePointId, WNxEdgeLineId, WNxEdgeCircleAxisId>(source)) {
    const auto edges = Matched<QFxEdgeMatch>(source, overrides);
    if constexpr (std::is_same_v<Handle, OQxEDGE>) {
      return [edges](const OQxEDGE& edge) { return Contains(edges, edge); };
    } else {
      return [edges](const OQxFACE& face) {
        return std::ranges::any_of(oqx::get_all_edges(face),
                                   [&](const OQxEDGE& edge) { return Contains(edges, edge); });
      };
    }
  }
  // No filter differs from a filter that rejects: here the candidates stay as they are.
  return std::nullopt;
}

template <class Handle>
Handle FirstOfBody(const std::vector<Handle>& candidates, const ZObRef<WNxBrepId>& id) {
  if (candidates.empty()) return Handle();
  // A single match is returned without a look at its owner, so it may lie on another body.
  if (candidates.size() == 1) return candidates.front();
  const OQxBODY body = KQxGeomUtil::GetModelerBody(id);
  if (!body) return candidates.front();
  const auto owned =
      std::ranges::find_if(candidates, [&](const Handle& one) { return oqx::get_owner_entity(one) == body; });
  return owned != candidates.end() ? *owned : candidates.front();
}

template <class Handle>
Handle Best(const std::vector<Handle>& matched, const ZObRef<WNxBrepId>& id, const ZObRef<WNxPoint3>& point,
            const KQxGeomUtil::OverrideBodies& overrides) {
  if (matched.size() <= 1) return matched.empty() ? Handle() : matched.front();

  std::vector<Handle> candidates = matched;
  // The first match decides which shape is meant: the shape body if that match lies on it,
  // otherwise the identifier's own body. Without a body this step is skipped.
  if (const OQxBODY body = KQxGeomUtil::GetModelerBody(id, candidates.front())) {
    std::erase_if(candidates, [&](const Handle& one) { return oqx::get_owner_entity(one) != body; });
  }
  // This step may remove the last candidate. The distance step is then skipped and the first of
  // the original matches is returned.
  if (const auto onSource = OnSourceOf<Handle>(point, id, overrides)) {
    std::erase_if(candidates, [&](const Handle& one) { return !(*onSource)(one); });
  }
  if (candidates.size() > 1 && point) {
    // Of equal distances the last one counts.
    std::map<double, Handle> byDistance;
    for (const Handle& one : candidates) {
      const auto nearest = oqx::find_nearest_point_on_entity(one, point->GetPoint(WNxSpace::kNative));
      byDistance.insert_or_assign(nearest ? nearest->distance : kUnknownDistance, one);
    }
    // For A, B and C at distances 4.0, 1.5 and 1.5 the map holds C at 1.5 and A at 4.0, so C is
    // taken. When no distance can be found, the unknown one is the sole key; the list is then left
    // alone and its first entry wins.
    if (byDistance.begin()->first != kUnknownDistance) candidates = {byDistance.begin()->second};
  }
  return candidates.empty() ? matched.front() : candidates.front();
}

}  // namespace

OQxBODY KQxGeomUtil::GetModelerBody(const ZObRef<WNxBrepId>& id, const OQxENTITY& entity) {
  if (!id) return {};
  const OQxBODY own = id->GetModelerBody();
  if (!entity) return own;
  // An entity of another shape of the same body, such as that of a later feature, is looked at where it is.
  const OQxBODY holder = oqx::get_owner_entity(entity);
  // The holder is tested by itself first, so that an entity without an owner leads to the
  // identifier's own body even when there is no shape body either.
  return holder && holder == id->GetBodyRef().GetShapeBody() ? holder : own;
}

void KQxGeomUtil::InitMatchingManager(const ZObRef<WNxBrepId>& id, WNxMatchingManager& manager,
                                      const OverrideBodies& overrides) {
  if (!id) return;
  manager.MakeMatchManager(id);
  // Overrides replace the identifier's current shape rather than add to it: once the map has an
  // entry, that shape is set only if the map names it.
  if (overrides.empty()) {
    const WNxBodyRef body = id->GetBodyRef();
    if (const OQxBODY shape = body.GetShapeBody()) manager.SetOverrideBody(body.GetBodyId(), shape);
    return;
  }
  for (const auto& [bodyId, shape] : overrides) manager.SetOverrideBody(bodyId, shape);
}

OQxEDGE KQxGeomUtil::GetValidEdgeThruBrepBody(const QFxEdgeMatch& match, const ZObRef<WNxBrepId>& id) {
  return FirstOfBody(match.GetEdges(), id);
}

OQxFACE KQxGeomUtil::GetValidFaceThruBrepBody(const QFxFaceMatch& match, const ZObRef<WNxBrepId>& id) {
  return FirstOfBody(match.GetFaces(), id);
}

OQxEDGE KQxGeomUtil::GetBestEdgeFromCandidates(const QFxEdgeMatch& match, const ZObRef<WNxBrepId>& id,
                                               const ZObRef<WNxPoint3>& point, const OverrideBodies& overrides) {
  return Best(match.GetEdges(), id, point, overrides);
}

OQxFACE KQxGeomUtil::GetBestFaceFromCandidates(const QFxFaceMatch& match, const ZObRef<WNxBrepId>& id,
                                               const ZObRef<WNxPoint3>& point, const OverrideBodies& overrides) {
  return Best(match.GetFaces(), id, point, overrides);
}

OQxEDGE KQxGeomUtil::GetEdgeFromNZxPathedObject(const NZxPathedObject& target) {
  if (const auto* const object = target.OQxObj()) return OQxEDGE(object->Entity());
  // A pick on a mesh keeps the facets it hit: the edge is fitted to them again.
  const auto* const mesh = dynamic_cast<const WNxMeshNZxObject*>(target.WNxObj());
  // The cast gives null for another kind of object as well as for none, so one test covers both
  // and the result is an empty edge.
  if (!mesh || !mesh->GetMeshBody()) return {};
  return KQxMeshUtil::CreateEdgeFromMeshFacet(mesh->GetMeshBody(), mesh->GetSeeds(), mesh->GetPoint(),
                                              mesh->GetTolerance());
}

OQxFACE KQxGeomUtil::GetFaceFromNZxPathedObject(const NZxPathedObject& target) {
  if (const auto* const object = target.OQxObj()) return OQxFACE(object->Entity());
  // A pick on a mesh keeps the facets it hit: the face is fitted to them again.
  const auto* const mesh = dynamic_cast<const WNxMeshNZxObject*>(target.WNxObj());
  if (!mesh || !mesh->GetMeshBody()) return {};
  return KQxMeshUtil::CreateFaceFromMeshFacet(mesh->GetMeshBody(), mesh->GetSeeds(), mesh->GetPoint(),
                                              mesh->GetTolerance());
}
