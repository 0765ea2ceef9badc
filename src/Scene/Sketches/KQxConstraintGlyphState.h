#pragma once

#include "host/Database/ZObRef.h"

class WNxConstraint;
class WNxPlanarSketch;

/// Takes away the glyph states that a changed or vanished constraint leaves behind: its own glyph's when it stands where
/// its curves meet, else those of its geometries that show nothing else any more. With `markGeometry` those geometries
/// are also marked as changed since the last build.
void ClearConstraintGlyphState(const ZObRef<WNxPlanarSketch>& sketch, const ZObRef<WNxConstraint>& constraint,
                               bool markGeometry);
