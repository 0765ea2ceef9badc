#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick in one view of the model is.

HBX_MESSAGE(kViewTypeEdgeSelectionName, 0x604B2EE0, u"Edge in a View");
HBX_MESSAGE(kViewTypeVertexSelectionName, 0x604B2EE2, u"Vertex in a View");
HBX_MESSAGE(kViewTypeFaceSelectionName, 0x604B2EEA, u"Face in a View");
HBX_MESSAGE(kViewTypeLoopSelectionName, 0x604B2EED, u"Loop in a View");
