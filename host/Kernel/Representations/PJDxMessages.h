/*
 * Defines the message whose text names the primary representation.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kPrimaryRepName, 0x61070201, u"[Primary]");
