#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kUpdateLinkedParametersIdentity, 0x604B286F, u"Update Linked Parameters");
HBX_MESSAGE(kDeleteParameterFolderIdentity, 0x604B287E, u"Delete Parameter Folder");
HBX_MESSAGE(kEditStartCellIdentity, 0x604B28E8, u"Edit Start Cell");

HBX_MESSAGE(kEmbeddedSpreadsheetNotSaved, 0x604BA3AC, u"The embedded spreadsheet cannot be written out for reading.");
HBX_MESSAGE(kLinkedRowsSkipped, 0xA1190201, u"Some parameters of the spreadsheet cannot be taken over.");
