/*
 * Pairs the names shown for picks on an underlay, and for joint origins placed on one, with a
 * number and a UTF-16 text. No number occurs twice, and they do not follow the order of the lines:
 * the last line has 0x604B2F5E, while 0x604B2F60 is already in use further up, so a new number has
 * to be checked against the whole list.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a pick on an underlay is.

HBX_MESSAGE(kPlwnCurveSelectionName, 0x604B2DB9, u"Underlay Curve");
HBX_MESSAGE(kPlwnEntitySelectionName, 0x604B2F51, u"Underlay Geometry");
HBX_MESSAGE(kPlwnBlockRefSelectionName, 0x604B2F52, u"Underlay Block Reference");
HBX_MESSAGE(kPlwnPointSelectionName, 0x604B2F54, u"Underlay Point");
HBX_MESSAGE(kPlwnLinePointSelectionName, 0x604B2F55, u"Underlay Line Point");
HBX_MESSAGE(kPlwnLineVectorSelectionName, 0x604B2F56, u"Underlay Line Direction");
HBX_MESSAGE(kPlwnEllipArcCenterPointSelectionName, 0x604B2F57, u"Underlay Arc Center Point");
HBX_MESSAGE(kPlwnEllipArcAxisSelectionName, 0x604B2F58, u"Underlay Arc Axis");
HBX_MESSAGE(kPlwnEllipArcNormalSelectionName, 0x604B2F59, u"Underlay Arc Normal");
HBX_MESSAGE(kPlwnObjectSelectionName, 0x604B2F53, u"Underlay");
HBX_MESSAGE(kPlwnLoopSelectionName, 0x604B2F60, u"Underlay Loop");
HBX_MESSAGE(kPlwnCropSelectionName, 0x604B2E88, u"Underlay Crop");
// For a joint origin, an end, middle or center point has a name apart from that of a plain point.
HBX_MESSAGE(kJointPlwnPointSelectionName, 0x604B2F5A, u"Joint Origin on an Underlay Point");
HBX_MESSAGE(kJointPlwnEntitySelectionName, 0x604B2F5B, u"Joint Origin on Underlay Geometry");
HBX_MESSAGE(kJointPlwnEndPointSelectionName, 0x604B2F5C, u"Joint Origin on an Underlay End Point");
HBX_MESSAGE(kJointPlwnMidPointSelectionName, 0x604B2F5D, u"Joint Origin on an Underlay Mid Point");
HBX_MESSAGE(kJointPlwnCenterPointSelectionName, 0x604B2F5E, u"Joint Origin on an Underlay Center Point");
