/*
 * Pairs each name constant with a numeric message id and its English text, for picks of assembly
 * features, pattern folders, pattern occurrences and client features. The declarations do not
 * follow the order of their ids.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// What the user is told that a selection of an assembly's history is.

HBX_MESSAGE(kAssemblyFeatureSelectionName, 0x604B2EC1, u"Assembly Feature");
HBX_MESSAGE(kAssemblyFeaturePatternFolderSelectionName, 0x604B2EC9, u"Assembly Feature Pattern Folder");
HBX_MESSAGE(kAssemblyChamferSelectionName, 0x604B2ECA, u"Assembly Chamfer");
HBX_MESSAGE(kAssemblyCosmeticWeldSelectionName, 0x604B2ECF, u"Assembly Cosmetic Weld");
HBX_MESSAGE(kAssemblyExtrusionSelectionName, 0x604B2EC4, u"Assembly Extrusion");
HBX_MESSAGE(kAssemblyFilletSelectionName, 0x604B2ECB, u"Assembly Fillet");
HBX_MESSAGE(kAssemblyHoleSelectionName, 0x604B2EC3, u"Assembly Hole");
HBX_MESSAGE(kAssemblyFeaturePatternSelectionName, 0x604B2EC7, u"Assembly Feature Pattern");
HBX_MESSAGE(kAssemblyProxyCosmeticWeldSelectionName, 0x604B2ED0, u"Cosmetic Weld of a Weldment");
HBX_MESSAGE(kAssemblyProxyWeldBeadSelectionName, 0x604B2ECE, u"Weld Bead of a Weldment");
HBX_MESSAGE(kAssemblyPushFaceSelectionName, 0x604B2ECC, u"Assembly Push Face");
HBX_MESSAGE(kAssemblyRevolutionSelectionName, 0x604B2EC5, u"Assembly Revolution");
HBX_MESSAGE(kAssemblySweepSelectionName, 0x604B2EC6, u"Assembly Sweep");
// This id lies outside the run from 0x604B2EC1 to 0x604B2ED3 that holds the others, so compare a
// new id with the whole list and not just with its neighbours.
HBX_MESSAGE(kAssemblyThreadSelectionName, 0x604B2E51, u"Assembly Thread");
// The text leaves out "Assembly"; the bead of a weldment has a longer text of its own, which keeps
// the two apart.
HBX_MESSAGE(kAssemblyWeldBeadSelectionName, 0x604B2ECD, u"Weld Bead");
HBX_MESSAGE(kAssemblyFeatureSketchSelectionName, 0x604B2EC2, u"Assembly Feature Sketch");
HBX_MESSAGE(kAssemblyFeaturePatternOccurrenceSelectionName, 0x604B2EC8, u"Assembly Feature Pattern Occurrence");
HBX_MESSAGE(kAssemblyClientFeatureSelectionName, 0x604B2ED3, u"Assembly Client Feature");
