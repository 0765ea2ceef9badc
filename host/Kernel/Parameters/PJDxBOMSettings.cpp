#include "host/Kernel/Parameters/PJDxBOMSettings.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxReal.h"

ZOB_DEFINE(PJDxBOMSettings);

ZObRef<WNxReal> WNxBOMParamCacheUpdater::FindParameter(const PJDxBOMSettings& settings, std::u16string_view name) {
  const ZObRef<WNxDesignUnit> unit = WNxDesignUnit::Of(ZOb::DatabaseOf(&settings));
  if (!unit) return nullptr;
  return ZObRef<WNxReal>::DynamicCast(unit->GetFragment()->FindVariable(name.empty() ? settings.GetParamName() : name));
}
