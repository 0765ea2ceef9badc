#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick of an interface glyph is.

HBX_MESSAGE(kCompInterfaceSelectionName, 0x604B2EF5, u"Component Interface");
HBX_MESSAGE(kCompositeCompInterfaceSelectionName, 0x604B2EF6, u"Composite Component Interface");
