#pragma once

#include "host/Framework/Transcript/ZPxTranscriptValues.h"
#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmGeomId.h"
#include "host/Geometry/OgmNurbCurve3d.h"

// Geometry in records, as lists. Every coordinate that is read must be finite.

/// [x, y] and [x, y, z].
ZPX_TRANSCRIPT_VALUE(OgmPoint2d);
ZPX_TRANSCRIPT_VALUE(OgmVector2d);
ZPX_TRANSCRIPT_VALUE(OgmPoint3d);
ZPX_TRANSCRIPT_VALUE(OgmVector3d);
/// Sixteen numbers, row by row.
ZPX_TRANSCRIPT_VALUE(OgmMatrix3d);
/// [minimum, maximum].
ZPX_TRANSCRIPT_VALUE(BBox);
/// [index, sub-index, point, flag].
ZPX_TRANSCRIPT_VALUE(OgmGeomId);
/// The numbers of its `definition`: degree, periodic, then knots, control points, weights and fit points, each after
/// their count.
ZPX_TRANSCRIPT_VALUE(OgmNurbCurve3d);
