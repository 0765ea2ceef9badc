#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kSuppressedNameAddition, 0x61060010, u" (Suppressed)");
HBX_MESSAGE(kUnresolvedNameAddition, 0x61060011, u" (Unresolved)");
