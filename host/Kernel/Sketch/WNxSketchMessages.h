/*
 * Pairs message codes with their texts: errors about profiles, paths and projected references, and
 * the labels of the two kinds of sketch.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kLoopCurveLost, 0xE1080201, u"A curve of the profile or path is gone, or has no length.");
HBX_MESSAGE(kProfileIsEmpty, 0xE1080202, u"The profile or path has no curves.");
HBX_MESSAGE(kReferenceChangedKind, 0xE1080203, u"The source does not project to geometry of this kind.");
HBX_MESSAGE(kSourceFollowsSketch, 0xE1080204, u"A sketch cannot refer to what is built from it.");

HBX_MESSAGE(kSketchLabel, 0x61080201, u"Sketch");
HBX_MESSAGE(kSketch3dLabel, 0x61080202, u"3D Sketch");
