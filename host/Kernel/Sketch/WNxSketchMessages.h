#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kLoopCurveLost, 0xE1080201, u"A curve of the profile or path is gone, or has no length.");
HBX_MESSAGE(kProfileIsEmpty, 0xE1080202, u"The profile or path has no curves.");

HBX_MESSAGE(kSketchLabel, 0x61080201, u"Sketch");
HBX_MESSAGE(kSketch3dLabel, 0x61080202, u"3D Sketch");
