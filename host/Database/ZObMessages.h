#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kNotADocument, 0xE1020001, u"\"{}\" is not a Kestrale document.");
HBX_MESSAGE(kDocumentDamaged, 0xE1020002, u"The document \"{}\" cannot be read: {}.");
