#pragma once

#include <filesystem>

#include "host/Kernel/Units/UnitsTypeEnum.h"
#include "host/Kernel/Units/WNxUnitContext.h"
#include "host/Utility/HBxResult.h"

class KQxBOMValidUnits;
class PJDxBOMSettings;
class PJDxRep;
class KQxToleranceValue;
class RVECModifyToleranceReq;
class WNxFragment;
class WNxObject;
class ZPxSceneDoc;

/// The units of documents and parameters, as services and client programs ask for them.
class KQxUnitUtil {
 public:
  enum class BOMUnitType : uint32_t { kVolume, kLength, kMass, kNone };

  /// Has the kernel find unit managers through `LookupFn`.
  static void Initialize();
  /// That of the object's document; null for a template, and for an object of no document.
  static ZObRef<WNxUnitManager> LookupFn(const ZObRef<WNxObject>& object);

  static std::optional<UnitsTypeEnum> GetTypeFromString(std::u16string_view text);
  /// The symbol of a unit, or its `alternate` text, the full name. The document's own units are written as its
  /// manager says.
  static std::optional<std::u16string> GetStringFromType(const ZObRef<WNxUnitManager>& manager, UnitsTypeEnum type,
                                                         bool alternate = false);

  /// None, or -1, without a representation or a document.
  static std::optional<WNxUnitSimple> GetDefaultDocLengthUnit(const PJDxRep* rep);
  static std::optional<WNxUnitSimple> GetDefaultDocAngleUnit(const PJDxRep* rep);
  static std::optional<WNxUnitSimple> GetDefaultDocMassUnit(const PJDxRep* rep);
  static int GetDefaultDocPrecision(const PJDxRep* rep);
  /// The same for a document that may not be open. It is opened only if the properties of its file do not tell.
  static std::optional<WNxUnitSimple> GetDefaultDocUnit(const std::filesystem::path& file, WNxUnitIndex baseIndex);
  static int GetDefaultDocPrecision(const std::filesystem::path& file);

  /// Writes a length in the context's unit, to nine decimals or 128ths. The context keeps these settings.
  static std::u16string ConvertValueFormat(WNxUnitContext& context, double value,
                                           WNxUnit::EnglishLengthDisplay display);
  /// Whether lengths are in inches or feet.
  static bool IsImperialCurrentUnitSystem(const WNxUnitContext& context);
  /// Whether `unit` is a plain length, of whatever system, in a context that is imperial.
  static bool IsImperialUnit(const WNxUnitContext& context, const WNxUnitComplex& unit);

  static BOMUnitType GetUnitType(const ZObRef<WNxReal>& parameter);
  static BOMUnitType GetUnitType(const PJDxBOMSettings* settings);
  static uint32_t GetValidUnitIndex(const KQxBOMValidUnits& units, const ZObRef<WNxReal>& parameter);

  // Settings and values: KQxUnitUtilSettings.cpp. Each change is one undoable step.

  /// The units, the precisions and the display options.
  static bool CopyUnitAttributes(const ZPxSceneDoc* source, ZPxSceneDoc* target);
  static void ProcessMeasureDualUnitChange(ZPxSceneDoc* doc, int16_t dualUnit);
  enum class MeasuredQuantity { kAngle, kLength };
  static void ProcessMeasurePrecesionChange(ZPxSceneDoc* doc, int16_t precision, MeasuredQuantity quantity);

  /// Without its sign. A plain number is shown as it was typed, and any other value in the document's unit.
  static std::u16string GetParameterValue(const ZPxSceneDoc& doc, const WNxReal& parameter);

  // Tolerances: KQxUnitUtilTolerances.cpp.

  /// A parameter with the value and the tolerance that were entered; null, and nothing made, when either is refused.
  static ZObRef<WNxReal> CreateRealAndEqn(ZPxSceneDoc* doc, const KQxToleranceValue& value,
                                          const WNxUnitContext& context, const ZObRef<WNxFragment>& fragment,
                                          const WNxUnitComplex& unit, std::u16string name = {});
  /// Binds the request to the real and runs it. Succeeds at once when something is missing or nothing was modified.
  static HBxResult ExecuteToleranceReq(ZPxSceneDoc* doc, RVECModifyToleranceReq* request, const ZObRef<WNxReal>& real,
                                       bool realIsNew);
  /// Has the dimension that shows a parameter drawn anew.
  static void RefreshDimensionOf(const ZObRef<WNxReal>& real);
};
