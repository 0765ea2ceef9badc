/*
 * Names the selections of work features and the temporary work plane, pairing each distinct id
 * with the English text of its message.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kTransientWorkplaneSelectionName, 0x604B2F26, u"Temporary Work Plane");
HBX_MESSAGE(kWorkaxisSelectionName, 0x604B2F2C, u"Work Axis Feature");
HBX_MESSAGE(kWorkAxisVectorSelectionName, 0x604B2F2D, u"Work Axis Direction");
HBX_MESSAGE(kWorkplaneSelectionName, 0x604B2F2E, u"Work Plane Feature");
HBX_MESSAGE(kWorkPlaneNormalSelectionName, 0x604B2F2F, u"Work Plane Normal");
HBX_MESSAGE(kWorkpointSelectionName, 0x604B2F30, u"Work Point Feature");
