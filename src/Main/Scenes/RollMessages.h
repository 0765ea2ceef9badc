/*
 * Defines the errors returned when a roll is refused or cannot be shown.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kRollPastStopNode, 0xE04B29AF, u"The model cannot be rolled to what lies below the end-of-part marker.");
HBX_MESSAGE(kRollNotShown, 0x200402F3, u"The model could not be shown as it was at that point.");
