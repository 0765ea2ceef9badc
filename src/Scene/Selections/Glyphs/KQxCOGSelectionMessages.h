#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick of a glyph of the centre of gravity is.

HBX_MESSAGE(kCOGWorkplaneSelectionName, 0x604B2F21, u"Center of Gravity Plane");
HBX_MESSAGE(kCOGWorkpointSelectionName, 0x604B2F22, u"Center of Gravity Point");
