#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kNewFolderBaseName, 0x604B2FD8, u"Folder");
HBX_MESSAGE(kRefdDocNeedsUpdateTooltip, 0x604B2DBB, u"A referenced document needs to be updated.");
HBX_MESSAGE(kReorderFoldersIdentity, 0x604B2943, u"Reorder Folders");
HBX_MESSAGE(kReorderIntoFolderIdentity, 0x604B2947, u"Move into Folder");
HBX_MESSAGE(kAddModelStateTooltip, 0x604B3001, u"Add a model state to the document.");
HBX_MESSAGE(kModelStatesFolderLabel, 0x604B3117, u"Model States");
HBX_MESSAGE(kModelStateNotActiveTooltip, 0x604B2FF4, u"This model state is not active.");
HBX_MESSAGE(kRepresentationsFolderLabel, 0x604B2FE9, u"Representations");
HBX_MESSAGE(kAnalysisFolderLabel, 0x604B2E19, u"Analysis");
HBX_MESSAGE(kAnalysesShown, 0x604B2F6C, u"Visible");
HBX_MESSAGE(kAnalysesHidden, 0x604B2F6B, u"Hidden");
