/*
 * Defines the labels of the origin folder, bodies folder and pattern occurrences.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kOriginFolderLabel, 0x61070301, u"Origin");
HBX_MESSAGE(kBodiesFolderLabel, 0x61070302, u"Bodies");
HBX_MESSAGE(kOccurrenceLabel, 0x61070303, u"Occurrence");
