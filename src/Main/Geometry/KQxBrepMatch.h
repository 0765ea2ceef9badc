#pragma once

#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "src/Main/Geometry/KQxGeomUtil.h"

/// The face or the edge that an identifier's name finds now, of its own body where it finds several; null when it finds
/// none. With `near`, among several the one that the point was taken from, or the nearest to it.
namespace KQxBrepMatch {

inline OQxFACE Face(const ZObRef<WNxBrepId>& id, const ZObRef<WNxPoint3>& near = nullptr) {
  if (!id) return {};
  WNxMatchingManager manager;
  KQxGeomUtil::InitMatchingManager(id, manager);
  QFxFaceMatch match;
  if (!manager.MatchFaceName(id->GetName(), match)) return {};
  return near ? KQxGeomUtil::GetBestFaceFromCandidates(match, id, near)
              : KQxGeomUtil::GetValidFaceThruBrepBody(match, id);
}

inline OQxEDGE Edge(const ZObRef<WNxBrepId>& id, const ZObRef<WNxPoint3>& near = nullptr) {
  if (!id) return {};
  WNxMatchingManager manager;
  KQxGeomUtil::InitMatchingManager(id, manager);
  QFxEdgeMatch match;
  if (!manager.MatchEdgeName(id->GetName(), match)) return {};
  return near ? KQxGeomUtil::GetBestEdgeFromCandidates(match, id, near)
              : KQxGeomUtil::GetValidEdgeThruBrepBody(match, id);
}

}  // namespace KQxBrepMatch
