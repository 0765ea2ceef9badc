/*
 * Defines the message for copied parameter equations that cannot be turned around.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kCopiedEquationNotDirected, 0xE01300C9, u"The equation of a copied parameter cannot be solved for it.");
