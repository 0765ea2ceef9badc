#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Drawing/Dimensions/XLxDimState.h"
#include "host/Kernel/Parameters/WNxFeatureDimInfo.h"

/// Hangs a dimension state, which it owns, on the node that the dimension belongs to.
class KQxBaseDimensionStateAttr : public WNxAttribute {
  ZOB_CLASS(KQxBaseDimensionStateAttr, WNxAttribute);

 public:
  /// What a dimension measures, and so which points it is drawn from. The numbers are stored.
  enum class EDimTypes : uint32_t {
    kDiameter = 1,
    kRadius = 2,
    /// Between two points, along the line through them.
    kAligned = 3,
    /// Between two points, along an axis of the sketch.
    kLinear = 4,
    /// Along an axis, where an end is the centre of an arc.
    kLinearToCenter = 5,
    /// From a point to a line, square to the line.
    kPointToLine = 6,
    kAngle = 8,
    /// Along an axis, where an end is a line.
    kLinearToLine = 9,
    /// Along an axis, where both ends are lines.
    kLinearLineToLine = 10,
    /// Between two lines that run side by side.
    kLineToLine = 11,
    /// From the centre of an ellipse to the end of one of its axes.
    kEllipseRadius = 12,
    kAngleThreePoints = 14,
    /// Of three points, the angle past a half turn.
    kAngleThreePointsOpposite = 15,
    kArcLength = 18,
  };

  const ZObRef<XLxDimState>& GetDimState() const { return m_state; }
  EDimTypes GetDimType() const { return m_type; }
  /// Where the dimension is measured from, in the frame in which it is drawn.
  virtual std::vector<OgmPoint3d> GetAnchorPoints() const { return {}; }

 protected:
  KQxBaseDimensionStateAttr() = default;
  KQxBaseDimensionStateAttr(ZObRef<WNxObject> owner, ZObRef<XLxDimState> state, EDimTypes type)
      : WNxAttribute(owner), m_state(state), m_type(type) {}

 private:
  ZObField<ZObOwnedRef<XLxDimState>> m_state;
  ZObField<EDimTypes> m_type;
  ZOB_FIELDS(m_state, m_type);
};

/// Shows one entry of a feature's list of dimensions.
class KQxFeatureDimensionStateAttr : public KQxBaseDimensionStateAttr {
  ZOB_CLASS(KQxFeatureDimensionStateAttr, KQxBaseDimensionStateAttr);

 public:
  static constexpr uint32_t kObjectType = 0x05019B00;

  KQxFeatureDimensionStateAttr(ZObRef<WNxObject> feature, ZObRef<XLxDimState> state, EDimTypes type, uint32_t index,
                               ZObRef<WNxFeatureDimInfoState> infos)
      : KQxBaseDimensionStateAttr(feature, state, type), m_index(index), m_infos(infos) {}

  uint32_t GetObjectType() const override { return kObjectType; }

  const ZObRef<WNxFeatureDimInfoState>& GetFeatureDimState() const { return m_infos; }
  uint32_t GetFeatureDimIndex() const { return m_index; }
  /// Null when the list no longer has the entry.
  ZObRef<WNxFeatureDimInfo> GetFeatureDimInfo() const;
  /// The parameter that the entry shows; null without the entry or a parameter.
  ZObRef<WNxReal> GetFeatureDimReal() const;
  /// Those of the entry.
  std::vector<OgmPoint3d> GetAnchorPoints() const override;

 private:
  KQxFeatureDimensionStateAttr() = default;

  ZObField<uint32_t> m_index;
  ZObField<ZObRef<WNxFeatureDimInfoState>> m_infos;
  ZOB_FIELDS(m_index, m_infos);
};

inline constexpr HBxGUID HBxGuidForOZxFeatureDimensionsUtil = HBxGUID::FromName("OZxFeatureDimensionsUtil");

/// Lets the features keep their dimensions up to date.
class OZxFeatureDimensionsUtil : public OZxInterfaceFor<HBxGuidForOZxFeatureDimensionsUtil> {
 public:
  /// Lays out the node's first dimension; false when it has none, or that has not been placed.
  virtual bool UpdateFirstDimensionState(const ZObRef<WNxNode>& node) = 0;
  virtual bool UpdateFeatureDimensionState(const ZObRef<KQxFeatureDimensionStateAttr>& attribute) = 0;
  virtual void ClearDimensionAttrs(const ZObRef<WNxNode>& feature) = 0;
  /// Empties the lists of dimensions that depend immediately on the node.
  virtual void ClearDependentDimInfo(const ZObRef<WNxNode>& node) = 0;
};
