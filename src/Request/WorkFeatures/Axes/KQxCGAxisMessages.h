#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kRevolvedFaceAxisIdentity, 0x604B286A, u"Work Axis of a Revolved Face");
HBX_MESSAGE(kRevolvedFaceAxisName, 0x60040317, u"On Revolved Face or Feature");
