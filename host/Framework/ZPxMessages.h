#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kArgumentMissing, 0xE1020101, u"The argument \"{}\" is missing.");
HBX_MESSAGE(kArgumentUnreadable, 0xE1020102, u"The argument \"{}\" cannot have the value {}.");
HBX_MESSAGE(kArgumentUnwritable, 0xE1020103, u"The argument \"{}\" cannot be written to a transcript.");
HBX_MESSAGE(kRecordMalformed, 0xE1020104, u"The line is not a request followed by key=value arguments.");
HBX_MESSAGE(kRequestUnknown, 0xE1020105, u"There is no request of this name.");
HBX_MESSAGE(kGroupUnbalanced, 0xE1020106, u"The braces of a group of requests do not match.");
HBX_MESSAGE(kDocumentNotOpen, 0xE1020107, u"No open document is named \"{}\".");
HBX_MESSAGE(kDocumentNeeded, 0xE1020108, u"The request needs a document, and none is open.");
HBX_MESSAGE(kDocumentKindUnknown, 0xE1020109, u"There is no kind of document named \"{}\".");
HBX_MESSAGE(kDocumentNameTaken, 0xE102010A, u"A document named \"{}\" is already open.");
HBX_MESSAGE(kRequestNotAllowed, 0xE102010B, u"\"{}\" is not possible in the read-only edition.");
HBX_MESSAGE(kNothingToUndo, 0xE102010C, u"There is nothing to undo.");
HBX_MESSAGE(kNothingToRedo, 0xE102010D, u"There is nothing to redo.");

HBX_MESSAGE(kNewDocumentIdentity, 0x61020101, u"New Document");
HBX_MESSAGE(kUndoIdentity, 0x61020102, u"Undo");
HBX_MESSAGE(kRedoIdentity, 0x61020103, u"Redo");
