/*
 * Defines the tolerance request's name and the message for its refusal.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kModifyToleranceIdentity, 0x604B28AD, u"Modify Tolerance");
HBX_MESSAGE(kToleranceRefused, 0xE04B29D6, u"The tolerance cannot be applied to the parameter.");
