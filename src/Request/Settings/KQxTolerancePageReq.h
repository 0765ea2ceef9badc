#pragma once

#include <memory>
#include <vector>

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Kernel/Parameters/WNxTolerance.h"

/// One standard tolerance of the tolerance page: the deviation that a length or an angle shown with a precision may
/// have, as a text in the unit of the document.
class KQxStandardTolerance {
 public:
  using Type = WNxToleranceSetting::eValueType;

  KQxStandardTolerance();

  const std::u16string& GetTolerance() const { return m_tolerance; }
  void SetTolerance(std::u16string tolerance) { m_tolerance = std::move(tolerance); }
  int16_t GetPrecision() const { return m_precision; }
  void SetPrecision(int16_t precision) { m_precision = precision; }
  Type GetType() const { return m_type; }
  void SetType(Type type) { m_type = type; }
  /// An erased entry stays in its list, and takes its setting out of the document.
  bool IsErased() const { return m_erased; }
  void SetErased(bool erased) { m_erased = erased; }

 private:
  std::u16string m_tolerance;
  int16_t m_precision = 0;
  Type m_type = Type::kLinear;
  bool m_erased = false;
};

/// The values of the tolerance page of a document's settings: its standard tolerances, whether they are used and
/// exported as properties, and, in the extended section, the precisions and the display of dimensions.
class KQxTolerancePageData {
 public:
  using Tolerances = std::vector<std::unique_ptr<KQxStandardTolerance>>;
  using DimensionType = WNxModelingSettings::EDimensionDisplayType;
  using ParameterType = WNxModelingSettings::EParameterDisplayType;
  /// The precisions that a new entry without one may take.
  static constexpr int16_t kHighestPrecision = 5;

  /// Reads the page from the document.
  explicit KQxTolerancePageData(const ZPxSceneDoc* doc);

  uint16_t GetStandardLinearPrecision() const { return m_linearPrecision; }
  void SetStandardLinearPrecision(uint16_t precision) { m_linearPrecision = precision; }
  uint16_t GetStandardAngularPrecision() const { return m_angularPrecision; }
  void SetStandardAngularPrecision(uint16_t precision) { m_angularPrecision = precision; }
  bool GetExtendedPage() const { return m_extended; }
  void SetExtendedPage(bool extended) { m_extended = extended; }
  DimensionType GetDimensionType() const { return m_dimensionType; }
  void SetDimensionType(DimensionType type) { m_dimensionType = type; }
  bool GetUseStandardTolerances() const { return m_use; }
  void SetUseStandardTolerances(bool use) { m_use = use; }
  bool GetExportStandardTolerances() const { return m_export; }
  void SetExportStandardTolerances(bool on) { m_export = on; }
  ParameterType GetParameterType() const { return m_parameterType; }
  void SetParameterType(ParameterType type) { m_parameterType = type; }

  /// Erased entries included.
  Tolerances& GetStandardLinearTolerances() { return m_linear; }
  Tolerances& GetStandardAngularTolerances() { return m_angular; }
  const Tolerances& GetStandardLinearTolerances() const { return m_linear; }
  const Tolerances& GetStandardAngularTolerances() const { return m_angular; }

  /// With precision -1, the lowest that no live entry has; null when all up to `kHighestPrecision` are taken. With a
  /// precision that an entry has already, the new one is erased at once.
  KQxStandardTolerance* NewLinearTolerance(int32_t precision) {
    return NewTolerance(m_linear, Type::kLinear, precision);
  }
  KQxStandardTolerance* NewAngularTolerance(int32_t precision) {
    return NewTolerance(m_angular, Type::kAngular, precision);
  }
  /// Erases the entry; always true.
  bool RemoveTolerance(KQxStandardTolerance* entry);
  bool StandardLinearToleranceExists(int16_t precision) const { return Exists(m_linear, precision); }
  bool StandardAngularToleranceExists(int16_t precision) const { return Exists(m_angular, precision); }

 private:
  using Type = KQxStandardTolerance::Type;

  static KQxStandardTolerance* NewTolerance(Tolerances& list, Type type, int32_t precision);
  static bool Exists(const Tolerances& list, int16_t precision);

  uint16_t m_linearPrecision = 0;
  uint16_t m_angularPrecision = 0;
  bool m_extended = false;
  DimensionType m_dimensionType{};
  bool m_use = false;
  Tolerances m_linear;
  Tolerances m_angular;
  bool m_export = false;
  ParameterType m_parameterType{};
};

/// Applies the tolerance page to the document it runs on.
class KQxTolerancePageReq : public ZPxChangeRequest {
 public:
  /// For replay, which reads its own page.
  KQxTolerancePageReq();
  /// The page stays the caller's.
  explicit KQxTolerancePageReq(KQxTolerancePageData* data);

  /// Null until it is given one or reads one.
  const KQxTolerancePageData* GetPageData() const { return m_data; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  /// Fails for a tolerance that is no value of its quantity.
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  KQxTolerancePageData* m_data = nullptr;
  std::unique_ptr<KQxTolerancePageData> m_owned;
};
