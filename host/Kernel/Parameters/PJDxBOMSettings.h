#pragma once

#include "host/Database/ZObIDed.h"

class WNxReal;

/// How a bill of materials counts a component: by the piece, or by the value of one of its parameters.
class PJDxBOMSettings : public ZObIDed {
  ZOB_CLASS(PJDxBOMSettings, ZObIDed);

 public:
  bool IsDiscrete() const { return m_paramName->empty(); }
  const std::u16string& GetParamName() const { return m_paramName; }
  /// Without a name, the component is counted by the piece.
  void SetQuantity(std::u16string paramName = {}) { m_paramName = std::move(paramName); }

 private:
  ZObField<std::u16string> m_paramName;
  ZOB_FIELDS(m_paramName);
};

namespace WNxBOMParamCacheUpdater {

/// The numeric parameter of that name in the settings' document; without a name, the one that gives the quantity.
ZObRef<WNxReal> FindParameter(const PJDxBOMSettings& settings, std::u16string_view name = {});

}  // namespace WNxBOMParamCacheUpdater
