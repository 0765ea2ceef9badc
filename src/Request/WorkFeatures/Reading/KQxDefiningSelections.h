#pragma once

#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Scene/GJxSelection.h"

// The way back from geometry that follows a pick to a selection of what was picked. `component` is the path to the
// node of the component that this lies in. Null when it is gone.

/// Of the face or the edge that the geometry is taken from directly; for a vector, of its direction.
SmartPtr<GJxSelection> MakeSelectionFromMatchedGeom(const ZObRef<WNxGeometry3>& geometry,
                                                    const GJxScenePath& component);
/// Follows copies back to a work feature, a face, an edge or the curve of a sketch.
SmartPtr<GJxSelection> MakeSelectionOfSource(const ZObRef<WNxGeometry3>& geometry, const GJxScenePath& component);
/// The face or the work plane that a selection is the normal of; any other selection as it is.
SmartPtr<GJxSelection> SurfaceOfNormal(const SmartPtr<GJxSelection>& selection);
