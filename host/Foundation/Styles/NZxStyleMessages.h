/*
 * Gives the name that a document's first rendering style gets.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kDefaultRenderingStyleName, 0x61060020, u"Default");
