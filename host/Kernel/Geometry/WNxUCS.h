#pragma once

#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Geometry/WNxTransform.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Parameters/WNxReal.h"

/// Places a coordinate system: points fix a frame, from which it is moved and then turned by six parameters.
///
/// A point is given as a `WNxPoint3` or as the constraint that defines one, and any of them may be missing. Without an
/// origin the frame lies at the model's. The first anchor that is there gives its axis, the second the side on which
/// its own axis lies; with only one, the frame turns from the model's axes as little as it can.
class WNxUCSOffsetPlacement : public WNxDirectedConstraint {
  ZOB_CLASS(WNxUCSOffsetPlacement, WNxDirectedConstraint);

 public:
  WNxUCSOffsetPlacement(ZObRef<WNxFragment> fragment, ZObRef<WNxNode> origin, ZObRef<WNxNode> anchorX,
                        ZObRef<WNxNode> anchorY, ZObRef<WNxNode> anchorZ, ZObRef<WNxReal> x, ZObRef<WNxReal> y,
                        ZObRef<WNxReal> z, ZObRef<WNxReal> angleX, ZObRef<WNxReal> angleY, ZObRef<WNxReal> angleZ)
      : WNxDirectedConstraint(fragment, {origin, anchorX, anchorY, anchorZ, x, y, z, angleX, angleY, angleZ}, {}) {}

  ZObRef<WNxNode> GetOrigin() const { return Input<WNxNode>(kOrigin); }
  ZObRef<WNxNode> GetAnchorX() const { return Input<WNxNode>(kAnchorX); }
  ZObRef<WNxNode> GetAnchorY() const { return Input<WNxNode>(kAnchorY); }
  ZObRef<WNxNode> GetAnchorZ() const { return Input<WNxNode>(kAnchorZ); }
  /// These refuse a point that depends on the coordinate system.
  HBxResult SetOrigin(ZObRef<WNxNode> point) { return SetInput(kOrigin, point); }
  HBxResult SetAnchorX(ZObRef<WNxNode> point) { return SetInput(kAnchorX, point); }
  HBxResult SetAnchorY(ZObRef<WNxNode> point) { return SetInput(kAnchorY, point); }
  HBxResult SetAnchorZ(ZObRef<WNxNode> point) { return SetInput(kAnchorZ, point); }

  ZObRef<WNxReal> GetX() const { return Input<WNxReal>(kX); }
  ZObRef<WNxReal> GetY() const { return Input<WNxReal>(kY); }
  ZObRef<WNxReal> GetZ() const { return Input<WNxReal>(kZ); }
  ZObRef<WNxReal> GetAngleX() const { return Input<WNxReal>(kAngleX); }
  ZObRef<WNxReal> GetAngleY() const { return Input<WNxReal>(kAngleY); }
  ZObRef<WNxReal> GetAngleZ() const { return Input<WNxReal>(kAngleZ); }

  /// The frame that the points fix; none when an anchor lies at the origin, or two lie in line with it.
  std::optional<OgmMatrix3d> GetGeometricTransform() const;
  /// What the parameters add: a move, then turns about the moved x axis, the new y axis and the newest z axis.
  OgmMatrix3d GetOffsetTransform() const;
  /// The three angles of such an offset. That about y lies within a quarter turn either way.
  static OgmVector3d ExtractAnglesFromMatrix(const OgmMatrix3d& offset);

  HBxResult Compute(WNxComputeContext& context) override;

 private:
  enum Slot : size_t { kOrigin, kAnchorX, kAnchorY, kAnchorZ, kX, kY, kZ, kAngleX, kAngleY, kAngleZ };

  WNxUCSOffsetPlacement() = default;
  std::optional<OgmPoint3d> PositionIn(size_t slot) const;
  double ValueIn(size_t slot) const;
};

/// A user coordinate system: a named placement with three planes, three axes and an origin point, which depend on it.
class WNxUCS : public WNxTransform {
  ZOB_CLASS(WNxUCS, WNxTransform);

 public:
  static constexpr uint32_t kObjectType = 0x0501DD00;

  /// Becomes the output of the placement, and starts where that says.
  WNxUCS(ZObRef<WNxFragment> fragment, ZObRef<WNxUCSOffsetPlacement> placement);

  ZObRef<WNxUCSOffsetPlacement> GetPlacement() const;

  std::u16string GetName() const { return GetBrowserLabel(); }
  /// Also renames the seven work features.
  void SetUCSName(std::u16string name);
  /// Labels each work feature "name: XY Plane" and so on.
  void UpdateWorkGeometryNames();

  ZObRef<WNxPlane> GetPlaneYZ() const { return Child<WNxPlane>(kAlongY | kAlongZ); }
  ZObRef<WNxPlane> GetPlaneXZ() const { return Child<WNxPlane>(kAlongX | kAlongZ); }
  ZObRef<WNxPlane> GetPlaneXY() const { return Child<WNxPlane>(kAlongX | kAlongY); }
  ZObRef<WNxLine3> GetAxisX() const { return Child<WNxLine3>(kAlongX); }
  ZObRef<WNxLine3> GetAxisY() const { return Child<WNxLine3>(kAlongY); }
  ZObRef<WNxLine3> GetAxisZ() const { return Child<WNxLine3>(kAlongZ); }
  ZObRef<WNxPoint3> GetOrigin() const { return Child<WNxPoint3>(kAlongX | kAlongY | kAlongZ); }
  /// Each marks its geometry with the axes that it lies along, and moves it into place from now on.
  void SetPlaneYZ(ZObRef<WNxPlane> plane) { Adopt(plane, kAlongY | kAlongZ); }
  void SetPlaneXZ(ZObRef<WNxPlane> plane) { Adopt(plane, kAlongX | kAlongZ); }
  void SetPlaneXY(ZObRef<WNxPlane> plane) { Adopt(plane, kAlongX | kAlongY); }
  void SetAxisX(ZObRef<WNxLine3> axis) { Adopt(axis, kAlongX); }
  void SetAxisY(ZObRef<WNxLine3> axis) { Adopt(axis, kAlongY); }
  void SetAxisZ(ZObRef<WNxLine3> axis) { Adopt(axis, kAlongZ); }
  void SetOrigin(ZObRef<WNxPoint3> point) { Adopt(point, kAlongX | kAlongY | kAlongZ); }

  uint32_t GetObjectType() const override { return kObjectType; }
  HBxResult Compute(WNxComputeContext& context) override;

 private:
  enum Along : unsigned { kAlongX = 1, kAlongY = 2, kAlongZ = 4 };

  WNxUCS() = default;
  void Adopt(ZObRef<WNxGeometry3> child, unsigned along);
  void PlaceChildren();
  ZObRef<WNxGeometry3> FindChild(unsigned along) const;
  template <class T>
  ZObRef<T> Child(unsigned along) const {
    return ZObRef<T>::DynamicCast(FindChild(along));
  }
};

/// Leads from a work feature to the coordinate system that it is part of.
class WNxUCSAttribute : public WNxAttribute {
  ZOB_CLASS(WNxUCSAttribute, WNxAttribute);

 public:
  WNxUCSAttribute(ZObRef<WNxObject> geometry, ZObRef<WNxUCS> ucs) : WNxAttribute(geometry), m_ucs(ucs) {}

  const ZObRef<WNxUCS>& GetUCS() const { return m_ucs; }

 private:
  WNxUCSAttribute() = default;

  ZObField<ZObRef<WNxUCS>> m_ucs;
  ZOB_FIELDS(m_ucs);
};
