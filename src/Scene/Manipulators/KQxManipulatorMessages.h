#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that the picks of previews are.

HBX_MESSAGE(kBBoxPreviewSelectionName, 0x604B2ED4, u"Bounding Box");
HBX_MESSAGE(kBoundingCylinderPreviewSelectionName, 0x604B2E2B, u"Bounding Cylinder");
