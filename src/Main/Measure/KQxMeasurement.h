#pragma once

#include "src/Main/Geometry/KQxGeometry.h"
#include "src/Main/Measure/KQxMeasureValues.h"

/// Two points between which a distance is taken.
struct KQxPointPair {
  OgmPoint3d first;
  OgmPoint3d second;
};

/// The measure tool: it describes up to three selections, and measures between the first two. It changes no document.
/// The bodies that it makes lie in the scratch partition.
class KQxMeasurement {
 public:
  using Key = KQxMeasureKey;
  using Selection = SmartPtr<GJxSelection>;

  enum class EMeasureType : uint32_t {
    /// Distances, and the angle of a pair that has one.
    kAutomatic = 0,
    kAngle = 1,
    kLoop = 2,
    kArea = 3,
    /// The least distance between two whole documents.
    kBetweenComponents = 4,
    kBetweenParts = 5,
  };
  /// The distance whose ends are reported as the coordinates of each selection.
  enum class EMeasureDisplayOption : int32_t { kCenterToCenter = 0, kMinimum = 1, kMaximum = 2 };

  /// In `sheetMode` the selections lie on a drawing sheet. The host's flag is only kept.
  explicit KQxMeasurement(bool sheetMode = false, bool hostFlag = false)
      : m_sheetMode(sheetMode), m_hostFlag(hostFlag) {}

  bool GetHostFlag() const { return m_hostFlag; }
  void SetType(EMeasureType type) { m_type = type; }
  EMeasureDisplayOption GetMeasureDisplayOption() const { return m_displayOption; }
  void SetMeasureDisplayOption(EMeasureDisplayOption option) { m_displayOption = option; }
  /// Decimals; by default those of the document.
  void SetPrecision(int16_t precision) { m_precision = precision; }
  void SetAnglePrecision(int16_t precision) { m_anglePrecision = precision; }
  bool GetDecimals() const { return m_first.GetDecimals(); }
  void SetDecimals(bool decimals);
  /// Applies to every coordinate that is reported.
  void SetCoordinateSystemTransformation(const OgmMatrix3d& matrix) { m_toReported = matrix; }
  void SetPointOne(const OgmPoint3d& point) { m_points.first = point; }
  void SetPointTwo(const OgmPoint3d& point) { m_points.second = point; }
  /// Asks for the angle at the first selected point, between the second and this one.
  void SetPointThree(const OgmPoint3d& point);
  void Set3PointAngleMode(bool on) { m_threePointAngle = on; }

  /// Any of the selections may be null. Earlier results are forgotten.
  void Measure(const Selection& first, const Selection& second = {}, const Selection& third = {});
  void RemoveMeasureResult() { m_values = m_values1 = m_values2 = m_values3 = {}; }

  /// Of the pair, and of each selection by itself.
  SmartPtr<KQxMeasureValues> GetValues() const { return MakeSmart<KQxMeasureValues>(m_values); }
  SmartPtr<KQxMeasureValues> GetValues1() const { return MakeSmart<KQxMeasureValues>(m_values1); }
  SmartPtr<KQxMeasureValues> GetValues2() const { return MakeSmart<KQxMeasureValues>(m_values2); }
  SmartPtr<KQxMeasureValues> GetValues3() const { return MakeSmart<KQxMeasureValues>(m_values3); }
  double GetDoubleValue() const { return m_values.value; }
  bool IsCollided() const { return m_collided; }
  void SetCollided(bool collided) { m_collided = collided; }
  /// Whether point one lies on the second selection.
  bool IsExchanged() const { return m_exchanged; }
  /// Whether the angle is neither nothing nor straight.
  bool IsArcDisplayable() const;

  KQxGeometry GetFirstGeom() const { return m_first; }
  KQxGeometry GetSecondGeom() const { return m_second; }
  static bool IsGeomContainMeasurableCenter(const KQxGeometry& geometry);
  static OgmMatrix3d GetSelectionMatrix(const KQxGeometry& geometry);
  static bool GetSelectionIsoDimensioning(const KQxGeometry& geometry);

  const OgmPoint3d& GetPoint1() const { return m_points.first; }
  const OgmPoint3d& GetPoint2() const { return m_points.second; }
  OgmPoint3d GetPreviewPoint1() const { return Preview(m_points.first); }
  OgmPoint3d GetPreviewPoint2() const { return GetSelectionMatrix(m_second) * m_points.second; }
  /// After a distance, its coordinates are the extents of that.
  OgmPoint3d GetPreviewPoint3() const { return GetSelectionMatrix(m_second) * m_pointThree; }
  OgmPoint3d GetPreviewCenterToCenterPoint1() const { return Preview(m_centerPoints.first); }
  OgmPoint3d GetPreviewCenterToCenterPoint2() const { return Preview(m_centerPoints.second); }
  OgmPoint3d GetPreviewMaxDistPoint1() const { return Preview(m_farPoints.first); }
  OgmPoint3d GetPreviewMaxDistPoint2() const { return Preview(m_farPoints.second); }
  /// The apex, and the ends of the two arms.
  OgmPoint3d GetPreviewAnglePoint1() const { return Preview(m_anglePoints[0]); }
  OgmPoint3d GetPreviewAnglePoint2() const { return Preview(m_anglePoints[1]); }
  OgmPoint3d GetPreviewAnglePoint3() const { return Preview(m_anglePoints[2]); }

  // Texts: KQxMeasurementTexts.cpp.

  static bool GetMeasureInternalValuebyKey(Key key, const SmartPtr<KQxMeasureValues>& values, double& value);
  /// Appends a number to `text` and, unless `valueOnly`, puts its caption in front. A marker gives only its caption,
  /// and a text only itself.
  bool GetMeasureResultbyKey(Key key, const SmartPtr<KQxMeasureValues>& values, CString& text, bool valueOnly) const;
  bool GetMeasureResultbyValue(Key key, double value, CString& text) const;
  /// Empty for a key that has no caption.
  static std::u16string GetResultPrefixStringbyKey(Key key);
  std::u16string GetTitleForSelection(const Selection& selection, bool distanceTitle) const;
  CString GetCurrentPrecisionString() const;
  /// With all its digits, and twice the value for the radius of an arc.
  CString GetFullPrecisionDiameterString() const;

 private:
  class Describer;

  void DescribeSelection(const Selection& selection, KQxMeasureRecord& record);
  void MeasureBetween(const Selection& first, const Selection& second);
  void MeasureAnglePass();
  /// Sets the three points to the apex and the arms of the pair.
  void BuildArms();
  void ReportAngle();
  /// Sets points one and two to where the whole curves and surfaces come closest near the picks.
  void FindNearPoints();
  void MeasureMinimumDistance();
  void MeasureBetweenDocuments();
  /// Either the distance of the points, or the collision.
  void ReportGap(const KQxPointPair& points, bool collision);
  void ReportDistance(Key key, const KQxPointPair& points);
  double DistPointPoint(const KQxPointPair& points);

  void UpdateXYZAndDelta();
  void StoreSelectionXYZ(const KQxGeometry& geometry, const OgmPoint3d& point, KQxMeasureRecord& record) const;
  void StoreDeltas(const KQxPointPair& points, Key x);
  static OgmPoint3d ToSheetPoint(const KQxGeometry& geometry, const OgmPoint3d& point);
  OgmPoint3d Preview(const OgmPoint3d& point) const { return GetSelectionMatrix(m_first) * point; }

  EMeasureType m_type = EMeasureType::kAutomatic;
  EMeasureDisplayOption m_displayOption = EMeasureDisplayOption::kCenterToCenter;
  OgmMatrix3d m_toReported;
  int16_t m_precision = -1;
  int16_t m_anglePrecision = -1;
  bool m_sheetMode;
  bool m_hostFlag;
  bool m_threePointAngle = false;

  KQxGeometry m_first;
  KQxGeometry m_second;
  /// Points one and two.
  KQxPointPair m_points;
  OgmPoint3d m_pointThree;
  /// In the order of the selections.
  KQxPointPair m_centerPoints;
  KQxPointPair m_farPoints;
  std::array<OgmPoint3d, 3> m_anglePoints;
  KQxMeasureRecord m_values;
  KQxMeasureRecord m_values1;
  KQxMeasureRecord m_values2;
  KQxMeasureRecord m_values3;
  bool m_collided = false;
  bool m_exchanged = false;
};
