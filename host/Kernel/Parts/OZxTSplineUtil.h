#pragma once

#include "host/Database/ZObInterface.h"

inline constexpr HBxGUID HBxGuidForOZxTSplineUtil = HBxGUID::FromName("OZxTSplineUtil");

/// What the T-spline environment tells about a document. A process-wide service, which the T-spline library
/// registers; without it the cage is shown as it is built.
class OZxTSplineUtil : public OZxInterfaceFor<HBxGuidForOZxTSplineUtil> {
 public:
  /// Whether the document shows the smooth surface of its T-spline bodies, and so places vertices on it, rather than
  /// at the control points of the cage.
  virtual bool ShowsSmoothSurface(const ZObDatabase& database) const = 0;
};
