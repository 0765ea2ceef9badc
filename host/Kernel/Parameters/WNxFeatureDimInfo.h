#pragma once

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Parameters/WNxReal.h"

/// One dimension that a feature shows for a parameter of its own. The feature places it when it is computed.
class WNxFeatureDimInfo : public ZObIDed {
  ZOB_CLASS(WNxFeatureDimInfo, ZObIDed);

 public:
  enum class Kind : int32_t { kLinear, kAngle, kRadius, kDiameter, kAngularCount, kLinearCount, kRadiusByPoints };

  explicit WNxFeatureDimInfo(ZObRef<WNxReal> value = nullptr, Kind kind = Kind::kLinear)
      : m_value(value), m_kind(kind) {}

  const ZObRef<WNxReal>& GetDimenValue() const { return m_value; }
  Kind GetKind() const { return m_kind; }

  /// In the space of the model.
  const std::vector<OgmPoint3d>& GetAnchorPoints() const { return m_anchors; }
  /// From the frame in which the dimension is drawn to the model.
  const OgmMatrix3d& GetTransform() const { return m_transform; }
  void Place(std::vector<OgmPoint3d> anchors, const OgmMatrix3d& transform = {}) {
    m_anchors = std::move(anchors);
    m_transform = transform;
  }

 private:
  ZObField<ZObRef<WNxReal>> m_value;
  ZObField<Kind> m_kind;
  ZObVector<OgmPoint3d> m_anchors;
  ZObField<OgmMatrix3d> m_transform;
  ZOB_FIELDS(m_value, m_kind, m_anchors, m_transform);
};

/// The count of a pattern.
class WNxFeatureOccDimInfo : public WNxFeatureDimInfo {
  ZOB_CLASS(WNxFeatureOccDimInfo, WNxFeatureDimInfo);

 public:
  using WNxFeatureDimInfo::WNxFeatureDimInfo;

  /// The way in which its text stands off the line.
  const OgmVector3d& GetOffsetDirection() const { return m_offsetDirection; }
  void SetOffsetDirection(const OgmVector3d& direction) { m_offsetDirection = direction; }

 private:
  ZObField<OgmVector3d> m_offsetDirection;
  ZOB_FIELDS(m_offsetDirection);
};

/// The weight of a loft's end condition.
class WNxFeatureLoftDimInfo : public WNxFeatureDimInfo {
  ZOB_CLASS(WNxFeatureLoftDimInfo, WNxFeatureDimInfo);

 public:
  using WNxFeatureDimInfo::WNxFeatureDimInfo;
};

/// The dimensions of one feature, which it owns.
class WNxFeatureDimInfoState : public WNxState {
  ZOB_CLASS(WNxFeatureDimInfoState, WNxState);

 public:
  explicit WNxFeatureDimInfoState(ZObRef<WNxFragment> fragment = nullptr) : WNxState(fragment) {}

  const std::vector<ZObOwnedRef<WNxFeatureDimInfo>>& GetFeatureDimInfo() const { return m_infos; }
  void AddFeatureDimInfo(ZObRef<WNxFeatureDimInfo> info) { m_infos.push_back(info); }
  void ClearFeatureDimInfo();

 private:
  ZObVector<ZObOwnedRef<WNxFeatureDimInfo>> m_infos;
  ZOB_FIELDS(m_infos);
};
