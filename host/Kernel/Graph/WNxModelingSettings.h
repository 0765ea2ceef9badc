#pragma once

#include "host/Database/ZObIDed.h"
#include "host/Kernel/Graph/UCSSettings.h"

/// The choices of a document about how its model is shown and solved.
class WNxModelingSettings : public ZObIDed {
  ZOB_CLASS(WNxModelingSettings, ZObIDed);

 public:
  enum class EDimensionDisplayType : uint16_t { kName, kValue, kExpression, kTolerance, kPreciseValue };
  /// What the field for a parameter first shows.
  enum class EParameterDisplayType : uint16_t { kValue, kExpression };

  /// Gives a new database its settings.
  static void Create(ZObDatabase& database);

  EDimensionDisplayType GetDimensionDisplayType() const { return m_dimensionDisplay; }
  void SetDimensionDisplayType(EDimensionDisplayType type) { m_dimensionDisplay = type; }
  EParameterDisplayType GetParameterDisplayType() const { return m_parameterDisplay; }
  void SetParameterDisplayType(EParameterDisplayType type) { m_parameterDisplay = type; }

  bool GetShowConstraintStatus() const { return m_showConstraintStatus; }
  void SetShowConstraintStatus(bool show) { m_showConstraintStatus = show; }
  int32_t GetContactSurfaceComplexity() const { return m_contactSurfaceComplexity; }
  void SetContactSurfaceComplexity(int32_t complexity) { m_contactSurfaceComplexity = complexity; }
  const UCSSettings& GetUCSSettings() const { return m_ucsSettings; }
  void SetUCSSettings(const UCSSettings& settings) { m_ucsSettings = settings; }
  /// How finely surface analyses are faceted, as a facet length from 1 (coarsest) to 0.01 (finest). A new analysis
  /// starts with the quality last chosen for the document.
  double GetMaxFacetLength() const { return m_maxFacetLength; }
  void SetMaxFacetLength(double length) { m_maxFacetLength = length; }

  /// Tells which state of the document's own data (its design views, cameras, styles) this is. Each change that
  /// those who keep a copy of that data must hear of advances it; undo winds it back, and the document saves it.
  uint32_t GetDocumentDataID() const { return m_documentDataID; }
  void RevDocumentDataID() { m_documentDataID = m_documentDataID + 1; }

  /// The first revision kept no identifier of the document's data and no facet length.
  void LoadMigrate(ZObStream& stream, uint32_t revision);

 private:
  ZObField<EDimensionDisplayType> m_dimensionDisplay{EDimensionDisplayType::kValue};
  ZObField<EParameterDisplayType> m_parameterDisplay;
  ZObField<bool> m_showConstraintStatus;
  ZObField<int32_t> m_contactSurfaceComplexity;
  ZObField<UCSSettings> m_ucsSettings;
  ZObField<uint32_t> m_documentDataID;
  /// A medium quality: a tenth of the coarsest facet.
  ZObField<double> m_maxFacetLength{0.1};
  ZOB_FIELDS(m_dimensionDisplay, m_parameterDisplay, m_showConstraintStatus, m_contactSurfaceComplexity, m_ucsSettings,
             m_documentDataID, m_maxFacetLength);
};
