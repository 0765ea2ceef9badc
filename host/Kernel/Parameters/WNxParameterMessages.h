/*
 * Pairs the failures of parameter editing and computing with a code and a text; where the text has
 * a placeholder, it takes the parameter's name or, for `kIntegerOutOfRange`, the rounded number.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kParameterNameRefused, 0xE01300CF,
            u"A parameter needs a name that is well formed, not reserved and not taken.");
HBX_MESSAGE(kEquationNotDirected, 0xE01300C9, u"The equation would make the parameter \"{}\" depend on itself.");
HBX_MESSAGE(kParameterIsDriven, 0xE1040211, u"The value of \"{}\" is computed by the model and cannot be given.");
HBX_MESSAGE(kUnitChangeBreaksUsers, 0xE1040212, u"\"{}\" is in use and cannot change to a unit of another kind.");
HBX_MESSAGE(kEquationHasNoValue, 0xE1040213, u"The equation of \"{}\" has no finite value.");
HBX_MESSAGE(kIntegerOutOfRange, 0xE1040214, u"{} is too large for a whole number.");
