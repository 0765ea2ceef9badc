#include "host/Kernel/Identifiers/WNxMeshPointIds.h"

#include <numeric>

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxMeshVertexId);
ZOB_DEFINE(WNxMeshEdgeMidpointId);

std::optional<OgmPoint3d> WNxMeshEdgeMidpointId::MiddleOf(const OgmShared<OgmCurve3d>& edge) {
  if (!edge || !edge->getInterval().isBounded()) return std::nullopt;
  const OgmInterval range = edge->getInterval();
  return edge->evalPoint(std::midpoint(range.lowerBound(), range.upperBound()));
}
