#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kProgramFault, 0xE1010004, u"The program has met a fault: {}");
HBX_MESSAGE(kInternalFault, 0xE1010005, u"The program has met a fault that no data should cause: {}");
