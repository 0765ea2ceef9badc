#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"

inline constexpr HBxGUID HBxGuidForOZxAssemblyConstraintFactory = HBxGUID::FromName("OZxAssemblyConstraintFactory");

/// Makes the constraints of an assembly from what was picked in it.
class OZxAssemblyConstraintFactory : public OZxInterfaceFor<HBxGuidForOZxAssemblyConstraintFactory> {
 public:
  struct Definition {
    WNxAssyConstraint::Type type;
    SmartPtr<ZPxSelection> first = {};
    SmartPtr<ZPxSelection> second = {};
    /// The direction that an angle is measured about, or what a symmetry has besides. It is optional.
    SmartPtr<ZPxSelection> third = {};
    /// The offset or the angle. The expression holds if there is one.
    double value = 0;
    std::u16string equation = {};
    bool reversed = false;
  };

  /// In the assembly where the path of the first selection starts. Null, with nothing left behind, when a selection
  /// gives no geometry or the expression is not valid.
  virtual ZObRef<WNxAssyConstraint> CreateConstraint(const Definition& definition) const = 0;
};
