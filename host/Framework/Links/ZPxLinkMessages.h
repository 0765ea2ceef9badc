/*
 * Defines the message that names the request for creating container items.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kInsertObjectIdentity, 0x61190101, u"Insert Object");
