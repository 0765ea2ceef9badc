/*
 * Turns a target into the joint's variant of a work plane, axis or point selection and gives each
 * variant its direction. The plain selection is made first, and its proxy and path then build the
 * joint's one, which takes its origin from the same target.
 */
#include "src/Scene/Selections/WorkFeatures/KQxJointWorkFeatureSelections.h"

#include "host/Scene/GJxGraphicsContext.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

SmartPtr<HBxSelection> KQxJointWorkPlaneNormalSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<KQxJointWorkPlaneNormalSelection, KQxWorkplaneSelection>(target);
}

// The normal stays in the component's coordinates, as the joint origin does.
OgmVector3d KQxJointWorkPlaneNormalSelection::Direction() const {
  return GetWorkplane() ? GetWorkplane()->GetPlane().normal() : OgmVector3d();
}

SmartPtr<HBxSelection> KQxJointWorkAxisVectorSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<KQxJointWorkAxisVectorSelection, KQxWorkaxisSelection>(target);
}

OgmVector3d KQxJointWorkAxisVectorSelection::Direction() const {
  return GetWorkaxis() ? GetWorkaxis()->GetDirection() : OgmVector3d();
}

KQxJointWorkPointSelection::KQxJointWorkPointSelection(const SmartPtr<KQxWorkpointProxy>& proxy,
                                                       const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                       const KQxOriginPlacement& placement)
    : KQxJointWorkSelection(proxy, path, pickPoint) {
  // Regenerate passes just proxy and path, so this places a default origin that TakeJointOrigin
  // then follows.
  Place(placement);
}

SmartPtr<HBxSelection> KQxJointWorkPointSelection::GenerateFromTarget(const NZxPathedObject& target) {
  return Regenerate<KQxJointWorkPointSelection, KQxWorkpointSelection>(target);
}

void KQxJointWorkPointSelection::Draw(GJxGraphicsContext& context, bool) {
  if (IsDrawNothing() || !HasAxisPoint()) return;
  const KQxHighlightScope highlight(context, *this, KQxHighlightType::kOriginGlyph);
  HWxDrawTarget& target = context.GetDrawTarget();
  // The axis point is in component coordinates, so the node's own matrix is left out.
  target.SetModelingMatrix(NetMatrix());
  DrawPointMarker(target, AxisPoint());
  if (IsDrawArrow()) DrawJointOriginArrow(target, AxisPoint(), Direction());
}
