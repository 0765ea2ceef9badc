/*
 * Looks up, by list and index, the entry that a feature's dimension state shows, for its parameter
 * and anchors; a missing entry gives null or no points.
 */
#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(KQxBaseDimensionStateAttr);
ZOB_DEFINE(KQxFeatureDimensionStateAttr);

ZObRef<WNxFeatureDimInfo> KQxFeatureDimensionStateAttr::GetFeatureDimInfo() const {
  if (!m_infos || m_index >= m_infos->GetFeatureDimInfo().size()) return nullptr;
  return m_infos->GetFeatureDimInfo()[m_index];
}

ZObRef<WNxReal> KQxFeatureDimensionStateAttr::GetFeatureDimReal() const {
  const ZObRef<WNxFeatureDimInfo> info = GetFeatureDimInfo();
  return info ? info->GetDimenValue() : nullptr;
}

std::vector<OgmPoint3d> KQxFeatureDimensionStateAttr::GetAnchorPoints() const {
  const ZObRef<WNxFeatureDimInfo> info = GetFeatureDimInfo();
  if (!info) return {};
  // GetTransform leads from the drawing frame to the model, so its inverse brings the anchors into
  // that frame.
  const OgmMatrix3d toFrame = info->GetTransform().inverse();
  std::vector<OgmPoint3d> points = info->GetAnchorPoints();
  for (OgmPoint3d& point : points) point = toFrame * point;
  return points;
}
