#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"

class WNxUnitSystem;

/// The units of a document, each as the unit parser reads it.
struct UnitSystemData {
  std::u16string length;
  std::u16string angle;
  std::u16string mass;
  std::u16string time;
  std::u16string temperature;

  /// By their full names.
  static UnitSystemData Of(const WNxUnitSystem& system);
  /// A text that is no simple unit of its quantity leaves that quantity as it is, and makes the answer false.
  bool ModifyCustomSystem(WNxUnitSystem& system) const;
};

/// Applies the whole units page of a document's settings.
class SetUnitSystemReq : public ZPxChangeRequest {
 public:
  struct Display {
    uint8_t lengthPrecision = 0;
    uint8_t anglePrecision = 0;
    WNxModelingSettings::EDimensionDisplayType dimensions = WNxModelingSettings::EDimensionDisplayType::kValue;
    WNxModelingSettings::EParameterDisplayType parameters = WNxModelingSettings::EParameterDisplayType::kValue;
    int8_t measureLengthPrecision = 0;
    int8_t measureAnglePrecision = 0;
    int8_t measureDualUnit = 0;
  };

  SetUnitSystemReq() : SetUnitSystemReq({}, {}) {}
  SetUnitSystemReq(UnitSystemData units, const Display& display);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  void ApplyDisplay(const ZPxSceneDoc& doc) const;

  UnitSystemData m_units;
  Display m_display;
};
