#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kSetUnitSystemIdentity, 0x604B2988, u"Set Units");
HBX_MESSAGE(kSketchPageIdentity, 0x604B288E, u"Sketch Settings");
