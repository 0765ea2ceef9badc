#pragma once

#include <optional>

#include "host/Foundation/Selection/OQxNZxObject.h"
#include "host/Geometry/OgmPoint2d.h"
#include "host/Geometry/OgmPoint3d.h"

namespace KQxOrigin {

/// The kind of point of a face that an origin has snapped to. The numbers are stored.
enum EPointSubType : int32_t {
  kNone = 0,
  kConeStart = 1,
  kConeMiddle = 2,
  kConeEnd = 3,
  kPlaneCenter = 4,
  kSphereCenter = 5,
  kTorusCenter = 6,
  /// Asks for the centroid as the centre of a planar face, whatever its shape.
  kPlaneCentroid = 7,
  /// These three ask for the cone points by the box of the face.
  kBoxConeStart = 8,
  kBoxConeMiddle = 9,
  kBoxConeEnd = 10,
  kSlotMiddle = 11,
};

}  // namespace KQxOrigin

/// Where on the picked geometry a joint origin lies, in the space of that geometry.
struct WNxJointOriginData {
  std::optional<OgmPoint3d> pickPoint;
  std::optional<OgmPoint3d> axisPoint;
  /// The faces that it lies halfway between.
  std::optional<std::array<OQxDualCurrency, 2>> refFaces;
  std::optional<OgmPoint2d> offset;
  KQxOrigin::EPointSubType geomSubType = KQxOrigin::kNone;

  bool operator==(const WNxJointOriginData&) const = default;
};

void ZObExchange(ZObStream& stream, WNxJointOriginData& data);

/// The second base of each stored object that is a joint origin.
class WNxNZxJointOriginObjectBase {
 public:
  const WNxJointOriginData& JointOrigin() const { return m_jointOrigin; }

 protected:
  explicit WNxNZxJointOriginObjectBase(WNxJointOriginData data) : m_jointOrigin(std::move(data)) {}
  ~WNxNZxJointOriginObjectBase() = default;

  WNxJointOriginData m_jointOrigin;
};

/// A joint origin on a face or an edge.
class WNxNZxJointOriginOQxObject : public OQxNZxObject, public WNxNZxJointOriginObjectBase {
 public:
  static constexpr NZx::ObjectTypeEnum kFaceType = 0x600AC00;
  static constexpr NZx::ObjectTypeEnum kEdgeType = 0x600AC01;

  explicit WNxNZxJointOriginOQxObject(const OQxSynchronizedDualCurrency& entity = {}, WNxJointOriginData data = {});

  void Exchange(ZObStream& stream) override;

 private:
  bool HasSameDetails(const NZxObject& other) const override;
};
