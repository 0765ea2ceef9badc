/*
 * Records which constraints hold a work feature in place, as a node that has the feature as its
 * first input and the constraints after it. Nothing is stored on the feature: its group is found
 * among its successors, and the implicit and explicit constraints are told apart by whether that
 * group lists them.
 */
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"

ZOB_DEFINE(WNxAssyConstrGroupForWorkFeature);

WNxAssyConstrGroupForWorkFeature::WNxAssyConstrGroupForWorkFeature(ZObRef<WNxFragment> fragment,
                                                                   ZObRef<WNxGeometry3> feature,
                                                                   const WNxAssyConstraints& constraints)
    : WNxConstraint(fragment, {feature}) {
  // The feature must stay input 0, where GetWorkFeature looks for it; the constraints are found by
  // kind, so their positions do not matter.
  for (const auto& constraint : constraints) AddInput(constraint).Ignore();
}

ZObRef<WNxGeometry3> WNxAssyConstrGroupForWorkFeature::GetWorkFeature() const { return Input<WNxGeometry3>(0); }

WNxAssyConstraints WNxAssyConstrGroupForWorkFeature::GetConstraints() const {
  return ZObOfKind<WNxAssyConstraint>(Inputs());
}

namespace WNxGeomUtil {

ZObRef<WNxAssyConstrGroupForWorkFeature> CreateAssyConstrGroupForWorkFeature(ZObRef<WNxGeometry3> feature,
                                                                             const WNxAssyConstraints& constraints) {
  if (!feature || !feature->GetFragment()) return nullptr;
  // The lookup returns a single group for a feature, so the old one goes before the new one is
  // made.
  ZOb::Delete(GetAssyConstrGroupForWorkFeature(feature));
  return feature->GetFragment()->New<WNxAssyConstrGroupForWorkFeature>(feature, constraints);
}

ZObRef<WNxAssyConstrGroupForWorkFeature> GetAssyConstrGroupForWorkFeature(ZObRef<WNxGeometry3> feature) {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxAssyConstrGroupForWorkFeature>(feature);
}

WNxAssyConstraints GetImplicitAssyConstraintsForWorkGeom(ZObRef<WNxGeometry3> feature) {
  const auto group = GetAssyConstrGroupForWorkFeature(feature);
  return group ? group->GetConstraints() : WNxAssyConstraints();
}

WNxAssyConstraints GetExplicitAssyConstraintsForWorkGeom(ZObRef<WNxGeometry3> feature) {
  WNxAssyConstraints constraints = WNxFragment::GetImmediateKindOfSuccessors<WNxAssyConstraint>(feature);
  // If constraints A, B and C use the feature and its group lists B, then A and C are left.
  for (const auto& implicit : GetImplicitAssyConstraintsForWorkGeom(feature)) std::erase(constraints, implicit);
  return constraints;
}

void RemoveAssyConstrGroupForWorkFeature(ZObRef<WNxGeometry3> feature) {
  const auto group = GetAssyConstrGroupForWorkFeature(feature);
  if (!group) return;
  // The constraints are gathered while the group still exists, since they are known only through
  // its inputs.
  WNxNodeSet doomed{group};
  for (const auto& constraint : group->GetConstraints()) doomed.Insert(constraint);
  WNxFeatureUtil::DisconnectNodes(doomed, {feature});
}

}  // namespace WNxGeomUtil
