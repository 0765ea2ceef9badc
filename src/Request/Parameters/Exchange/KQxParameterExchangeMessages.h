#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kFormatExportedParameterIdentity, 0x604B2939, u"Format Exported Parameter");
HBX_MESSAGE(kGetParametersIdentity, 0x604B292D, u"Get Parameters");
HBX_MESSAGE(kPasteParameterIdentity, 0x604B2981, u"Paste Parameter");
HBX_MESSAGE(kImportParametersIdentity, 0x604B2999, u"Import Parameters");
HBX_MESSAGE(kDeriveParametersIdentity, 0x604B28B8, u"Derive Parameters");

HBX_MESSAGE(kCannotReadParametersFrom, 0xE04B2A10, u"No parameters can be read from \"{}\".");
HBX_MESSAGE(kCannotDeriveParameters, 0xE04B29E3, u"No parameters can be derived from \"{}\".");
HBX_MESSAGE(kPasteParameterFailed, 0xE04BA103, u"The parameter cannot be pasted.");
HBX_MESSAGE(kPasteParameterWarned, 0xA04BA104, u"The parameter was pasted, but not quite as it was copied.");
