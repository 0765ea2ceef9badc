#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick on an underlay is.

HBX_MESSAGE(kPlwnCurveSelectionName, 0x604B2DB9, u"Underlay Curve");
HBX_MESSAGE(kPlwnEntitySelectionName, 0x604B2F51, u"Underlay Geometry");
HBX_MESSAGE(kPlwnBlockRefSelectionName, 0x604B2F52, u"Underlay Block Reference");
HBX_MESSAGE(kPlwnPointSelectionName, 0x604B2F54, u"Underlay Point");
HBX_MESSAGE(kPlwnLinePointSelectionName, 0x604B2F55, u"Underlay Line Point");
