#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kGetPointIdentity, 0x604B283C, u"Take Point");
HBX_MESSAGE(kGetVectorFailed, 0xE04B299B, u"No direction can be taken from this input.");
