/*
 * Defines the message ids and texts that name document and folder selections.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kExportFolderSelectionName, 0x604B2E80, u"Export Folder");
HBX_MESSAGE(kDocumentSelectionName, 0x604B2EAF, u"Document");
HBX_MESSAGE(kUserFolderSelectionName, 0x604B2ED7, u"Browser Folder");
