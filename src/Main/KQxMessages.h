#pragma once

#include "host/Utility/HBxMessageId.h"

// The results that requests and utilities of every subject raise.

HBX_MESSAGE(kOperationFailed, 0xE04B299A, u"The geometry cannot be made from these inputs.");
HBX_MESSAGE(kDimensionOverConstrains, 0xE04B29A2, u"This dimension would over-constrain the sketch.");
HBX_MESSAGE(kInvalidInput, 0xE04B29D4, u"An input of the request is missing or not valid.");
HBX_MESSAGE(kTranscriptFailed, 0xE04B29D8, u"An argument cannot be written to the transcript or read from it.");
HBX_MESSAGE(kReferenceFailed, 0xE04B2A2E, u"An object that the request refers to cannot be reached.");
HBX_MESSAGE(kNamedObjectNotFound, 0xE04BA1C0, u"The object that \"{}\" stands for was not found.");
HBX_MESSAGE(kRequestDataInvalid, 0xE04B3574, u"The request is incomplete, or cannot be used in this way.");

// The undo name that requests of several subjects share.
HBX_MESSAGE(kEditModelIdentity, 0x604B283D, u"Edit Model");
