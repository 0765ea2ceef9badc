#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick in the preview of a pattern is.

HBX_MESSAGE(kPreviewBodyNodeSelectionName, 0x604B2FF0, u"Preview Body");
HBX_MESSAGE(kPreviewFaceSelectionName, 0x604B2FF1, u"Preview Face");
HBX_MESSAGE(kPatternMemberSelectionName, 0x604B2FF2, u"Pattern Member");
HBX_MESSAGE(kPatternPreviewItemSelectionName, 0x604B2FF3, u"Pattern Preview");
