#pragma once

#include "host/Kernel/Graph/WNxObject.h"

class WNxAssyConstraint;

/// In a compute context: how the constraints of an assembly are to be solved.
class WNxConstraintSolvingAttrib : public WNxAttribute {
  ZOB_CLASS(WNxConstraintSolvingAttrib, WNxAttribute);

 public:
  /// What a command says of the constraint that it works on.
  struct Edit {
    ZObRef<WNxAssyConstraint> constraint;
    bool isNew = false;
    bool isPreview = false;
  };
  struct Options {
    bool analyseRedundancy = false;
    bool showConstraintStatus = false;
    int32_t contactSurfaceComplexity = 0;
    Edit edit;
  };

  explicit WNxConstraintSolvingAttrib(const Options& options) : m_options(options) {}

  const Options& GetOptions() const { return m_options; }

 private:
  Options m_options;
};

/// In a compute context: the constraint that is being driven through a range of values.
class WNxAssemblyDrivingConstraintAttribute : public WNxAttribute {
  ZOB_CLASS(WNxAssemblyDrivingConstraintAttribute, WNxAttribute);

 public:
  explicit WNxAssemblyDrivingConstraintAttribute(const ZObRef<WNxAssyConstraint>& constraint)
      : m_constraint(constraint) {}

  const ZObRef<WNxAssyConstraint>& GetConstraint() const { return m_constraint; }

 private:
  ZObRef<WNxAssyConstraint> m_constraint;
};
