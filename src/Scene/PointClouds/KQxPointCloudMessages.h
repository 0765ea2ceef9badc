#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick of a point cloud is.

HBX_MESSAGE(kPointCloudPointSelectionName, 0x604B2F4E, u"Point of a Point Cloud");
HBX_MESSAGE(kPointCloudPlaneSelectionName, 0x604B2F4F, u"Plane Fitted to a Point Cloud");
HBX_MESSAGE(kPointCloudSelectionName, 0x604B2F3A, u"Point Cloud");
