#pragma once

#include "host/Utility/HBxMessageId.h"
#include "src/Main/Measure/KQxMeasurement.h"

/// Enters the properties of a measurement's first geometry into a record.
class KQxMeasurement::Describer {
 public:
  Describer(KQxMeasurement& measurement, KQxMeasureRecord& record)
      : m_owner(measurement), m_geometry(measurement.m_first), m_record(record) {}

  void DescribeGeometry();

 private:
  void DescribePoint();
  void DescribeCurve();
  void DescribeLine(const OgmCurve3d& curve);
  void DescribeArc(const OgmCurve3d& curve);
  void DescribeEllipse(const OgmCurve3d& curve);
  void DescribeArcRadius(const OgmCurve3d& curve);
  void DescribeFreeCurve(const OgmCurve3d& curve);
  void DescribeSurface();
  void DescribeLoop();
  void DescribeArea();
  void DescribeCylinder(const OgmSurface* surface);
  void DescribeCone(const OgmSurface* surface);
  void DescribeSphere(const OgmSurface* surface);
  void DescribeTorus(const OgmSurface* surface);
  void DescribeComponent();
  /// For a threaded face, the thread nearest to the pick.
  void DescribeThread();

  bool IsAutomatic() const { return m_owner.m_type == EMeasureType::kAutomatic; }
  void SetMainValue(HBxMessageId name, Key key, double value);
  /// As the main value, with the line that tells of a scale.
  void SetLength(HBxMessageId name, double length, Key key = Key::kLength);
  void SetRadius(Key radiusKey, Key diameterKey, double radius);
  /// There is none on a sheet.
  void SetCenter(const OgmPoint3d& center);
  int32_t ScaleLineCount() const;

  KQxMeasurement& m_owner;
  const KQxGeometry& m_geometry;
  KQxMeasureRecord& m_record;
};
