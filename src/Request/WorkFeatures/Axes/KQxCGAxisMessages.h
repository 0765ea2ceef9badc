#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kRevolvedFaceAxisIdentity, 0x604B286A, u"Work Axis of a Revolved Face");
HBX_MESSAGE(kRevolvedFaceAxisName, 0x60040317, u"On Revolved Face or Feature");
HBX_MESSAGE(kLinearEdgeAxisIdentity, 0x604B284A, u"Work Axis on a Linear Edge");
HBX_MESSAGE(kLinearEdgeAxisName, 0x60040313, u"On Line or Edge");
HBX_MESSAGE(kLinearCurveAxisIdentity, 0x604B284B, u"Work Axis on a Sketch Line");
HBX_MESSAGE(kLinearCurveAxisName, 0x60040314, u"On Sketch Line");
HBX_MESSAGE(kLinearCurve3dAxisIdentity, 0x604B2892, u"Work Axis on a 3-D Sketch Line");
HBX_MESSAGE(kLoopCenterAxisIdentity, 0x604B291A, u"Work Axis through the Center of a Loop");
