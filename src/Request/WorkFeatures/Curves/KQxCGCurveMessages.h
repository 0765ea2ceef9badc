/*
 * Defines the identity messages for curves on nonlinear edges and sketch curves.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kEdgeCurveIdentity, 0x604B28A1, u"Curve on a Nonlinear Edge");
HBX_MESSAGE(kSketchCurveCurveIdentity, 0x604B28A2, u"Curve on a Nonlinear Sketch Curve");
