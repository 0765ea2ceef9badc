#pragma once

#include <functional>

#include "host/Kernel/Parts/WNxPart.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkGeomUtil.h"

// The steps that all definitions of `JTxWorkGeomUtil` go through: `Finish(target, Define<Constraint>(target, ...))`.
namespace JTxWorkGeomUtil {

/// The slots under which a request registers what it made.
inline constexpr uint32_t kFeatureSlot = 1;
inline constexpr uint32_t kParameterSlot = 2;

/// Lets the constraint that `constrain` makes from `inputs` define the geometry, in place of any other, and computes
/// it.
bool Attach(const ZObRef<WNxGeometry3>& geometry, const WNxNodes& inputs,
            const std::function<ZObRef<WNxDirectedConstraint>()>& constrain);

/// `constrain(fragment, geometry)` makes the constraint.
template <class Geometry>
ZObRef<Geometry> DefineBy(const Target<Geometry>& target, const WNxNodes& inputs, auto constrain) {
  if (std::ranges::count(inputs, false, &ZObRefBase::IsLoaded) != 0) return nullptr;
  WNxFragment& fragment = *target.component->GetFragment();
  ZObRef<Geometry> geometry = target.edited;
  if constexpr (std::is_same_v<Geometry, WNxLine3>) {
    if (!geometry) geometry = fragment.New<WNxLine3>(OgmLineSeg3d());
  } else {
    if (!geometry) geometry = fragment.New<Geometry>();
  }
  if (Attach(geometry, inputs, [&] { return constrain(fragment, geometry); })) return geometry;
  if (!target.edited) ZOb::Delete(geometry);
  return nullptr;
}

/// For a constraint that takes its arguments and then the geometry.
template <class Constraint, class Geometry, class... Arguments>
ZObRef<Geometry> Define(const Target<Geometry>& target, const Arguments&... arguments) {
  WNxNodes inputs;
  const auto collect = [&]<class T>(const T& argument) {
    if constexpr (std::is_base_of_v<ZObRefBase, T>) inputs.push_back(argument);
  };
  (collect(arguments), ...);
  return DefineBy(target, inputs, [&](WNxFragment& fragment, const ZObRef<Geometry>& geometry) {
    return fragment.New<Constraint>(arguments..., geometry);
  });
}

/// The rectangle of a plane, in its coordinates.
using ExtentsRule = std::function<BBox(const OgmPlane&)>;

/// Unless the geometry is null or intermediate: marks it, shows it, registers it with the transcript, and nests
/// `children` under it in the browser.
ZObRef<WNxPoint3> Finish(const PointTarget& target, Point point, const WNxNodeSet& children = {});
ZObRef<WNxLine3> Finish(const AxisTarget& target, Line axis, const WNxNodeSet& children = {});
ZObRef<WNxPlane> Finish(const PlaneTarget& target, Plane plane, const WNxNodeSet& children, const ExtentsRule& extents);

void RegisterMade(uint32_t slot, const ZObRefBase& object);
/// Whether a transcript is being replayed that was recorded before this build.
bool IsReplayingOlderThan(uint32_t build);

/// New geometry that nothing defines.
template <class Geometry>
ZObRef<Geometry> NewFixed(const Target<Geometry>& target, const auto& value) {
  const ZObRef<Geometry> geometry = target.component->GetFragment()->template New<Geometry>(value);
  geometry->SetGrounded(target.component.template IsKindOf<WNxPart>());
  return geometry;
}

}  // namespace JTxWorkGeomUtil
