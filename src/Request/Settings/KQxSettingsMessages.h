#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kSetUnitSystemIdentity, 0x604B2988, u"Set Units");
HBX_MESSAGE(kSketchPageIdentity, 0x604B288E, u"Sketch Settings");
HBX_MESSAGE(kTolerancePageIdentity, 0x604B28AA, u"Tolerance Settings");
HBX_MESSAGE(kAngularTolerancePrefix, 0x604B3078, u"Standard Angular Tolerance ");
HBX_MESSAGE(kLinearTolerancePrefix, 0x604B3079, u"Standard Linear Tolerance ");
HBX_MESSAGE(kToleranceNotValid, 0xE04B29D7, u"A standard tolerance is not a value of its quantity.");
