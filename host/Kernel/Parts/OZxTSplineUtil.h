#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Database/ZObRef.h"

class WNxNode;
class WNxTSplineMiniDistanceConstraint;

inline constexpr HBxGUID HBxGuidForOZxTSplineUtil = HBxGUID::FromName("OZxTSplineUtil");

/// What the T-spline environment tells about a document. A process-wide service, which the T-spline library
/// registers; without it the cage is shown as it is built.
class OZxTSplineUtil : public OZxInterfaceFor<HBxGuidForOZxTSplineUtil> {
 public:
  /// Whether the document shows the smooth surface of its T-spline bodies, and so places vertices on it, rather than
  /// at the control points of the cage.
  virtual bool ShowsSmoothSurface(const ZObDatabase& database) const = 0;
  /// The node of the T-spline body that the constraint keeps away; null when the environment knows of none.
  virtual ZObRef<WNxNode> GetOwner(const WNxTSplineMiniDistanceConstraint& constraint) const = 0;
};
