/*
 * Gives the assembly messages their numbers and texts: errors start with 0xE107 and labels with
 * 0x6107, and each range counts on its own, so 0xE1070101 and 0x61070101 are different messages.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kNothingToPlace, 0xE1070101, u"There is no component to place.");
/* The first name is the component to be placed, the second the assembly that was to take it. */
HBX_MESSAGE(kAssemblyContainsItself, 0xE1070102, u"\"{}\" cannot be placed in \"{}\", which is or lies within it.");
HBX_MESSAGE(kPlacementNotRigid, 0xE1070103, u"A placement may only move and turn.");
HBX_MESSAGE(kAssyConstraintUnmet, 0xE1070104, u"The constraint \"{}\" conflicts with others or with grounding.");
HBX_MESSAGE(kBadPatternCount, 0xE1070105, u"A pattern must have from 1 to {} elements.");
HBX_MESSAGE(kOccurrenceNotEditable, 0xE1070106, u"The occurrence is missing, suppressed or unresolved.");

HBX_MESSAGE(kMateLabel, 0x61070101, u"Mate:");
HBX_MESSAGE(kFlushLabel, 0x61070102, u"Flush:");
HBX_MESSAGE(kAssyConstraintLabel, 0x61070103, u"Constraint:");
HBX_MESSAGE(kComponentPatternLabel, 0x61070104, u"Component Pattern ");
HBX_MESSAGE(kPatternElementLabel, 0x61070105, u"Element:{}");

/* These errors continue from 0xE1070106. */
HBX_MESSAGE(kNoSuchInterface, 0xE1070107, u"The component offers no interface of that identifier.");
HBX_MESSAGE(kInterfaceLocked, 0xE1070108, u"The interface \"{}\" is locked by the author of its component.");
