#pragma once

#include "host/Kernel/Assemblies/WNxAssyConstraint.h"

using WNxAssyConstraints = ZObRefVect<WNxAssyConstraint>;

/// Ties a work feature of an assembly to the constraints that were made with it to hold it in place.
class WNxAssyConstrGroupForWorkFeature : public WNxConstraint {
  ZOB_CLASS(WNxAssyConstrGroupForWorkFeature, WNxConstraint);

 public:
  WNxAssyConstrGroupForWorkFeature(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> feature,
                                   const WNxAssyConstraints& constraints);

  ZObRef<WNxGeometry3> GetWorkFeature() const;
  /// Those that are left.
  WNxAssyConstraints GetConstraints() const;

  bool Needs(const WNxNode& dependency) const override { return !dependency.IsConstraint(); }

 private:
  WNxAssyConstrGroupForWorkFeature() = default;
  HBxResult CheckWiring() const override { return {}; }
};

namespace WNxGeomUtil {

/// Takes the place of the group that the feature has.
ZObRef<WNxAssyConstrGroupForWorkFeature> CreateAssyConstrGroupForWorkFeature(ZObRef<WNxGeometry3> feature,
                                                                             const WNxAssyConstraints& constraints);
ZObRef<WNxAssyConstrGroupForWorkFeature> GetAssyConstrGroupForWorkFeature(ZObRef<WNxGeometry3> feature);
/// The constraints of its group, and the others that have the feature as an operand.
WNxAssyConstraints GetImplicitAssyConstraintsForWorkGeom(ZObRef<WNxGeometry3> feature);
WNxAssyConstraints GetExplicitAssyConstraintsForWorkGeom(ZObRef<WNxGeometry3> feature);
/// Deletes the group and its constraints. The feature stays.
void RemoveAssyConstrGroupForWorkFeature(ZObRef<WNxGeometry3> feature);

}  // namespace WNxGeomUtil
