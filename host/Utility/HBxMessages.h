#pragma once

#include "host/Utility/HBxMessageId.h"

/// Stops a request and rolls it back without a message: the user cancelled, or has been told already.
HBX_MESSAGE(kCancelled, 0x204BA0F5, u"The operation was cancelled.");

HBX_MESSAGE(kUnexpectedException, 0xE1010001, u"The operation failed unexpectedly: {}");
HBX_MESSAGE(kCannotReadFile, 0xE1010002, u"Cannot read \"{}\": {}.");
HBX_MESSAGE(kCannotWriteFile, 0xE1010003, u"Cannot write \"{}\": {}.");
