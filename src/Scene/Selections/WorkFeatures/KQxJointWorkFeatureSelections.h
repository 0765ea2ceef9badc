#pragma once

#include "host/Kernel/Selection/WNxNZxJointOriginSketchObject.h"
#include "src/Scene/Selections/Joints/KQxJointSelectionInterface.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

/// Makes the origin of a joint of a selection of work geometry. The origin is in the coordinates of the component.
///
/// It is stored under the type of its geometry, so `HBxSelection::Generate` gives the plain selection back. Each class
/// has a `GenerateFromTarget` that gives the joint's, or null when the feature is gone.
template <class Base>
class KQxJointWorkSelection : public Base, public KQxJointSelectionInterface {
 public:
  using Base::Base;
  using Base::IsEqual;
  using KQxJointSelectionInterface::IsEqual;

  OgmMatrix3d NetMatrix() const override { return KQxWorkFeatureSelection::ComponentXformOf(this->GetSelectedPath()); }
  OQxENTITY Entity() const override { return {}; }

  NZxPathedObject OnTarget() const override {
    const ZObRef<WNxGeometry3> geometry = this->GetGeometry();
    if (!geometry) return {};
    return this->MakeTarget(ZOb::DatabaseOf(geometry),
                            MakeSmart<WNxNZxJointOriginSketchObject>(geometry, WNxSketchOccPath(),
                                                                     geometry->GetObjectType(), GetJointOrigin()));
  }

  void Draw(GJxGraphicsContext& context, bool highlight) override {
    if (!IsDrawNothing()) Base::Draw(context, highlight);
  }

 protected:
  /// A `Joint` in place of the `Plain` selection that the target gives.
  template <class Joint, class Plain>
  static SmartPtr<HBxSelection> Regenerate(const NZxPathedObject& target) {
    const SmartPtr<Plain> plain = SelectionCast<Plain>(KQxWorkFeatureSelection::GenerateFromTarget(target));
    if (!plain) return nullptr;
    const auto joint = MakeSmart<Joint>(plain->GetModelProxy(), plain->GetPath());
    joint->TakeJointOrigin(target, plain->GetPath());
    return joint;
  }
};

class KQxJointWorkPlaneNormalSelection : public KQxJointWorkSelection<KQxWorkPlaneNormalSelection> {
  ZPX_SELECTION(KQxWorkPlaneNormalSelection, 586);

 public:
  using KQxJointWorkSelection::KQxJointWorkSelection;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  OgmVector3d Direction() const override;
};

class KQxJointWorkAxisVectorSelection : public KQxJointWorkSelection<KQxWorkAxisVectorSelection> {
  ZPX_SELECTION(KQxWorkAxisVectorSelection, 585);

 public:
  using KQxJointWorkSelection::KQxJointWorkSelection;
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  OgmVector3d Direction() const override;
};

/// It has a direction, and shows anything, only with an axis point.
class KQxJointWorkPointSelection : public KQxJointWorkSelection<KQxWorkpointSelection> {
  ZPX_SELECTION(KQxWorkpointSelection, 587);

 public:
  KQxJointWorkPointSelection(const SmartPtr<KQxWorkpointProxy>& proxy, const GJxScenePath& path,
                             const OgmPoint3d& pickPoint = {}, const KQxOriginPlacement& placement = {});
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  OgmVector3d Direction() const override { return HasAxisPoint() ? DirectionToAxisPoint() : OgmVector3d(); }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};
