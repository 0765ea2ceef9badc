#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick of the freedoms of an instance is.

HBX_MESSAGE(kDOFSelectionName, 0x604B2EC0, u"Degrees of Freedom");
