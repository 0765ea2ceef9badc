/*
 * Numbers and texts of the messages on geometry: errors for constraints whose inputs define
 * nothing, and labels for work features and for the coordinate planes, axes and centre point.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kGeometryInputMissing, 0xE1080101, u"The definition of this geometry is incomplete.");
HBX_MESSAGE(kNoSuchPoint, 0xE1080102, u"The inputs no longer define a point.");
HBX_MESSAGE(kNoSuchLine, 0xE1080103, u"The inputs no longer define an axis.");
HBX_MESSAGE(kNoSuchPlane, 0xE1080104, u"The inputs no longer define a plane.");
HBX_MESSAGE(kNoSuchCurve, 0xE1080105, u"The inputs no longer define a curve of this kind.");
HBX_MESSAGE(kNoSuchDirection, 0xE1080106, u"The inputs no longer define a direction.");
HBX_MESSAGE(kNoSuchFrame, 0xE1080107, u"The points no longer define a coordinate system.");
HBX_MESSAGE(kNoSuchSurface, 0xE1080108, u"The inputs no longer define a surface of this kind.");

/* These share their low digits with the errors above and differ in the top byte: 0x61080101 here,
   0xE1080101 for kGeometryInputMissing. */
HBX_MESSAGE(kWorkPointLabel, 0x61080101, u"Work Point");
HBX_MESSAGE(kWorkAxisLabel, 0x61080102, u"Work Axis");
HBX_MESSAGE(kWorkPlaneLabel, 0x61080103, u"Work Plane");

/* Seven consecutive numbers, from 0x604B2CEE to 0x604B2CF4. */
HBX_MESSAGE(kXYPlaneLabel, 0x604B2CEE, u"XY Plane");
HBX_MESSAGE(kYZPlaneLabel, 0x604B2CEF, u"YZ Plane");
HBX_MESSAGE(kXZPlaneLabel, 0x604B2CF0, u"XZ Plane");
HBX_MESSAGE(kXAxisLabel, 0x604B2CF1, u"X Axis");
HBX_MESSAGE(kYAxisLabel, 0x604B2CF2, u"Y Axis");
HBX_MESSAGE(kZAxisLabel, 0x604B2CF3, u"Z Axis");
HBX_MESSAGE(kCenterPointLabel, 0x604B2CF4, u"Center Point");
