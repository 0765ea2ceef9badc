#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a selection of an assembly's history is.

HBX_MESSAGE(kAssemblyFeatureSelectionName, 0x604B2EC1, u"Assembly Feature");
HBX_MESSAGE(kAssemblyFeaturePatternFolderSelectionName, 0x604B2EC9, u"Assembly Feature Pattern Folder");
