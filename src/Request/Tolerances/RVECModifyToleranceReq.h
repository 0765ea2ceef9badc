#pragma once

#include <optional>

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Parameters/WNxReal.h"

class WNxUnitManager;

/// The tolerance of a real, as a dialog holds it.
struct WNxRealToleranceInfo {
  static constexpr char16_t kZero[] = u"0.000";

  WNxReal::EToleranceDisplayType displayType = WNxReal::EToleranceDisplayType::kNone;
  std::u16string holeClass = kZero;
  std::u16string shaftClass = kZero;
  /// Expressions in the unit of the real.
  std::u16string lowerText = kZero;
  std::u16string upperText = kZero;
  /// Empty keeps the name that the real has.
  std::u16string name;
  int16_t precision = WNxReal::kDefaultPrecision;
  WNxReal::EComputeType computeType = WNxReal::EComputeType::kNominal;
  double lower = 0;
  double upper = 0;
  /// Whether there is anything to apply and to record.
  bool modified = false;
};

/// Sets the tolerance, the precision and the name of a parameter. Dialogs and other requests also keep these values in
/// one, bound to a parameter or not, until they are applied.
class RVECModifyToleranceReq : public ZPxChangeRequest {
 public:
  RVECModifyToleranceReq();
  /// With the values that the parameter has.
  explicit RVECModifyToleranceReq(const ZObRef<WNxReal>& real);
  RVECModifyToleranceReq(WNxRealToleranceInfo values, const ZObRef<WNxReal>& real);
  /// From a text of `WNxPartDeselUtil::GetToleranceValue`. Throws `std::invalid_argument` for any other.
  RVECModifyToleranceReq(const ZObRef<WNxReal>& real, std::u16string_view toleranceValue);
  /// A copy has the values, but is bound to nothing.
  RVECModifyToleranceReq(const RVECModifyToleranceReq& other) : RVECModifyToleranceReq() { *this = other; }
  RVECModifyToleranceReq& operator=(const RVECModifyToleranceReq& other);

  const WNxRealToleranceInfo& CaptureValues() const { return m_values; }
  /// Back to the values of the parameter or, without one, to those given.
  void ResetValues(const WNxRealToleranceInfo* values = nullptr);

  const ZObRef<WNxReal>& GetReal() const { return m_real; }
  void SetReal(const ZObRef<WNxReal>& real);
  double GetCurrentValue() const { return m_real ? m_real->GetValue() : m_currentValue; }
  double GetNominalValue() const { return m_real ? m_real->GetNominalValue() : m_nominalValue; }
  /// These four stand in for a parameter while there is none.
  void SetCurrentValue(double value) { m_currentValue = value; }
  void SetNominalValue(double value) { m_nominalValue = value; }
  void SetUnitComplex(const WNxUnitComplex& unit) { m_unit = unit; }
  void SetUnitManager(const ZObRef<WNxUnitManager>& manager) { m_unitManager = manager; }

  const std::u16string& GetName() const { return m_values.name; }
  void SetName(std::u16string name) { m_values.name = std::move(name); }
  bool GetRequestModified() const { return m_values.modified; }
  void SetRequestModified(bool modified) { m_values.modified = modified; }
  WNxReal::EToleranceDisplayType GetToleranceType() const { return m_values.displayType; }
  WNxReal::EComputeType GetToleranceSetting() const { return m_values.computeType; }
  int16_t GetPrecision() const { return m_values.precision; }
  double GetUpperTolerance() const { return m_values.upper; }
  double GetLowerTolerance() const { return m_values.lower; }
  const std::u16string& GetUpperToleranceStr() const { return m_values.upperText; }
  const std::u16string& GetLowerToleranceStr() const { return m_values.lowerText; }
  const std::u16string& GetHoleTolerance() const { return m_values.holeClass; }
  const std::u16string& GetShaftTolerance() const { return m_values.shaftClass; }

  /// These mark the request as modified.
  void SetToleranceType(WNxReal::EToleranceDisplayType type) { Modify().displayType = type; }
  void SetToleranceSetting(WNxReal::EComputeType type) { Modify().computeType = type; }
  void SetPrecision(int16_t precision) { Modify().precision = precision; }
  /// A text that is no number, or that has neither a real nor a unit complex to be read in, has the value 0.
  /// Applying reads the texts again, and refuses one that is no number.
  void SetUpperTolerance(std::u16string text);
  void SetLowerTolerance(std::u16string text);
  /// A class that the standard tables have also sets both deviations, for the nominal value.
  void SetHoleTolerance(std::u16string fitClass);
  void SetShaftTolerance(std::u16string fitClass);

  bool IsToleranced() const { return m_toleranced; }
  /// False puts back the values of no tolerance.
  void SetToleranced(bool toleranced);
  static int GetDefaultPrecision(const WNxUnitComplex& unit, const ZObRef<WNxUnitManager>& manager);
  bool IsDefaultToleranceValues(const WNxUnitComplex& unit, const ZObRef<WNxUnitManager>& manager) const;

  bool IsDialogInvoked() const { return m_dialogInvoked; }
  void SetDialogInvoked() { m_dialogInvoked = true; }
  bool GetUpdatePartFeature() const { return m_updatePartFeature; }
  void SetUpdatePartFeature(bool update) { m_updatePartFeature = update; }
  void SetEditingParameter(bool editing) { m_editingParameter = editing; }
  /// The request around this one makes the parameter, so the record does not name it.
  void SetCreateToleranceWithWNxReal(bool together) { m_createdWithReal = together; }

  HBxResult ApplyTolerancesToWNxReal();
  /// For usage analytics, which hear of a tolerance that is applied as a step of another request.
  void AddQMTCustomData(std::vector<std::pair<std::u16string, std::u16string>>& data) const;
  void SendQMTCustomData() const;

  /// Inside the record of another request, with `prefix` before each key.
  HBxResult ScriptData(std::u16string& line, std::u16string_view prefix);
  HBxResult InitDataFromTranscript(std::u16string line, std::u16string_view prefix);
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) override {
    return InitDataFromTranscript(line, {});
  }

 protected:
  HBxResult _Execute(ZPxSceneDoc*) override { return ApplyTolerancesToWNxReal(); }

 private:
  WNxRealToleranceInfo& Modify();
  WNxUnitContext Context() const;
  WNxUnitComplex Unit() const { return m_real ? m_real->GetUnitType() : m_unit.value_or(WNxUnitComplex()); }
  double ValueOf(std::u16string_view text) const;
  void TakeDeviationsOf(std::u16string_view fitClass);
  HBxResult ExchangeData(std::u16string& line, std::u16string_view prefix, bool writing);

  WNxRealToleranceInfo m_values;
  ZObRef<WNxReal> m_real;
  double m_currentValue = 0;
  double m_nominalValue = 0;
  /// Empty until a caller sets one: without it or a real, a deviation has no unit to be read in.
  std::optional<WNxUnitComplex> m_unit;
  ZObRef<WNxUnitManager> m_unitManager;
  bool m_toleranced = false;
  bool m_dialogInvoked = false;
  bool m_updatePartFeature = false;
  bool m_editingParameter = false;
  bool m_createdWithReal = false;
};
