/*
 * Holds the ZOB_DEFINE that goes with each ZOB_CLASS of the header; the interface
 * IToSurfaceProjection, which has no ZOB_CLASS, needs none.
 */
#include "host/Kernel/Sketch/WNxSketchGroups.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxFaceSet.h"

ZOB_DEFINE(WNxSketchGroup);
ZOB_DEFINE(WNxSketchFragment);
ZOB_DEFINE(WNxProjectCutEdges);
ZOB_DEFINE(WNxOffsetCurve3);
ZOB_DEFINE(WNxIntersectionCurve);
ZOB_DEFINE(WNxSilhouette3DCurves);
ZOB_DEFINE(WNxToSurfaceProjection);
ZOB_DEFINE(WNxCurveToSurfaceProjection);
ZOB_DEFINE(WNxSketchToSurfaceProjection);
ZOB_DEFINE(WNxEquationCurve2);
ZOB_DEFINE(WNxEquationCurve3);
