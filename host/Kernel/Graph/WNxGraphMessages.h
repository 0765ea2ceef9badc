/*
 * Defines the codes and texts with which the dependency graph reports refused changes and failed
 * computes, along with one label.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kGraphCycle, 0xE1040A01, u"An object cannot depend on itself, directly or through others.");
HBX_MESSAGE(kNodeInputLost, 0xE1040A02, u"Something that this object is defined by has been deleted.");
/* The compute run compares against this code to tell an inherited failure from a node's own. */
HBX_MESSAGE(kNodeInputSick, 0xE1040A03, u"Something that this object is defined by could not be computed.");
HBX_MESSAGE(kNodeIdTaken, 0xE1040A04, u"The node identifier {} is not free.");
HBX_MESSAGE(kReorderBreaksDependency, 0xE1040A05, u"\"{}\" cannot come before \"{}\", which it depends on.");
HBX_MESSAGE(kReorderNotInHistory, 0xE1040A06, u"Only what the browser shows can be reordered, and not next to itself.");
HBX_MESSAGE(kNodesTurnedSick, 0xA1040101, u"Some of the model could not be computed.");
HBX_MESSAGE(kStopNodeLabel, 0x61040101, u"End of Part");
