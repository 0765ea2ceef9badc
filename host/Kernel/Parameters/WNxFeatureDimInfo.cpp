#include "host/Kernel/Parameters/WNxFeatureDimInfo.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxFeatureDimInfo);
ZOB_DEFINE(WNxFeatureOccDimInfo);
ZOB_DEFINE(WNxFeatureLoftDimInfo);
ZOB_DEFINE(WNxFeatureDimInfoState);

void WNxFeatureDimInfoState::ClearFeatureDimInfo() {
  std::ranges::for_each(m_infos, ZOb::Delete);
  m_infos.clear();
}
