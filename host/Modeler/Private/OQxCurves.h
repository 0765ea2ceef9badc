#pragma once

#include <Geom_Curve.hxx>

#include "host/Modeler/Private/OQxShapes.h"

class OgmCurve3d;

/// A stretch of a curve of the kernel.
struct OQxBoundedCurve {
  Handle(Geom_Curve) basis;
  double first = 0;
  double last = 0;
};

/// Has no basis when the curve is degenerate.
OQxBoundedCurve BoundedCurveOf(const OgmCurve3d& curve);
