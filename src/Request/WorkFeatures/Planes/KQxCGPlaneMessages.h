#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kPlanarFacePlaneIdentity, 0x604B2843, u"Work Plane on a Planar Face");
HBX_MESSAGE(kPlanarFacePlaneName, 0x60040304, u"On Planar Face");
HBX_MESSAGE(kFlipPlanesIdentity, 0x604B289C, u"Flip Work Plane Normals");
HBX_MESSAGE(kFlipFailed, 0xE04B29C9, u"The normal of the work plane cannot be flipped.");
