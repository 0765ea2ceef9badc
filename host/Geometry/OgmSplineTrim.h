#pragma once

#include "host/Geometry/OgmNurbCurve3d.h"

/// The piece of a spline over a range within its interval. It keeps the shape and the parameter exactly.
OgmNurbCurve3d OgmTrimmed(const OgmSplineEnt3d& spline, const OgmInterval& range);
