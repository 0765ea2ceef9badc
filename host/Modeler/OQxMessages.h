/*
 * Gives each failure of the modeller a name, a code and a text. The codes count up from 0xE1030101
 * without gaps or repeats, and the first and last texts hold a `{}` for a detail to be filled in.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kModelingFailed, 0xE1030101, u"The modeller could not complete the operation: {}.");
HBX_MESSAGE(kNoModelerEntity, 0xE1030102, u"The operation was given no body, face or edge to work on.");
HBX_MESSAGE(kBadSolidSize, 0xE1030103, u"No solid can be made with these dimensions.");
HBX_MESSAGE(kWireNotConnected, 0xE1030104, u"The curves do not join end to end.");
HBX_MESSAGE(kWireNotCoverable, 0xE1030105, u"The outline must be closed, lie in one plane and not cross itself.");
HBX_MESSAGE(kBadSweep, 0xE1030106, u"Sweeping the profile this way does not give a solid.");
HBX_MESSAGE(kDamagedBody, 0xE1030107, u"The data of a body are damaged.");
HBX_MESSAGE(kNotAStepFile, 0xE1030108, u"\"{}\" holds no STEP geometry that can be read.");
