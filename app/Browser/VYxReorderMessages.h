/*
 * Holds the message that identifies the request to reorder features.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kReorderFeaturesIdentity, 0x61160001, u"Reorder Features");
