/*
 * Lets a work feature be picked before it exists, by wrapping its request and preview in a
 * selection, and gives pending planes a box. The request computes a plane's extent in the space of
 * its first input; `BoundingBox` carries that back to the edited component, or falls back to a
 * unit box.
 */
#include "src/Request/WorkFeatures/Base/KQxCGRequestPackage.h"

#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"

namespace {

BBox BoxBetween(const OgmPoint3d& first, const OgmPoint3d& second) {
  BBox box(first, second);
  // The points may come in any order: (-1, 1, 0) and (1, -1, 0) become the box from (-1, -1, 0) to
  // (1, 1, 0).
  box.Normalize();
  return box;
}

}  // namespace

BBox UnitBoxOf(const OgmPlanarEnt& plane) {
  const OgmVector3d reach = plane.uAxis() + plane.vAxis();
  return BoxBetween(plane.pointOnPlane() - reach, plane.pointOnPlane() + reach);
}

BBox ProjectCorners(const BBox& box, const OgmPlane& plane) {
  const auto shadow = [&](const OgmPoint3d& corner) {
    // An empty box has no usable corners, so the origin stands in for both and the result shrinks
    // to one point.
    const OgmPoint3d point = box.IsEmpty() ? OgmPoint3d() : corner;
    return point - plane.normal() * plane.signedDistanceTo(point);
  };
  return BoxBetween(shadow(box.min), shadow(box.max));
}

std::unique_ptr<OgmEntity3d> KQxWorkfeatReqSelection::AllocOgmRep() const {
  const bool isWorkFeature =
      m_preview && (m_preview->as<OgmPlanarEnt>() || m_preview->as<OgmLinearEnt3d>() || m_preview->as<OgmPosition3d>());
  return isWorkFeature ? m_preview->copy() : nullptr;
}

BBox KQxWorkfeatReqSelection::BoundingBox() const {
  const auto* const plane = GetOgmRep<OgmPlane>();
  if (!plane) return {};
  const auto extent = BoundingBoxForPlaneInSelectedTargetsSpace();
  return extent ? extent->box.Transformed(extent->transform.inverse()) : UnitBoxOf(*plane);
}

auto KQxWorkfeatReqSelection::BoundingBoxForPlaneInSelectedTargetsSpace() const -> std::optional<TargetExtent> {
  const auto* const request = dynamic_cast<const KQxCGPlaneRequest*>(GetPendingRequest().Get());
  const auto* const preview = GetOgmRep<OgmPlane>();
  if (!request || !preview) return std::nullopt;
  // `GetInputTransform` leads into the edited component, so its inverse takes the preview to the
  // input.
  const OgmMatrix3d transform = request->GetInputTransform(0).inverse();
  const OgmPlane plane = OgmTransformed(*preview, transform);
  const auto box = request->GetPendingExtent(plane);
  return box ? std::optional(TargetExtent{*box, plane, transform}) : std::nullopt;
}

SmartPtr<KQxWorkfeatReqSelection> KQxCGRequestPackage::BuildSelection() const {
  return MakeSmart<KQxWorkfeatReqSelection>(MakeSmart<KQxWorkfeatReqProxy>(m_request), m_preview);
}
