#pragma once

#include "src/Main/Geometry/KQxGeomUtil.h"

/// The pick on an underlay entity or a mesh body that the constraint keeps geometry of, made again on `path`; null
/// for any other constraint, and when what was picked is no longer shown.
KQxGeomUtil::Selection KQxRebuiltSelectionOf(const ZObRef<WNxDirectedConstraint>& constraint, const GJxScenePath& path);
