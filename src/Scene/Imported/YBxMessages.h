/*
 * Defines the identifiers and English texts for the imported geometry selections and for renaming
 * a group.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

/* The selection classes name these constants in `ZPX_SELECTION`. `YBxEntrySelection` takes its
   name as a reference template argument, which needs an object with static storage. */
HBX_MESSAGE(kImportedSelectionName, 0x604B2EB1, u"Imported Geometry");
HBX_MESSAGE(kImportedBodySelectionName, 0x604B2EB2, u"Imported Body");
HBX_MESSAGE(kImportedGroupSelectionName, 0x604B2EB3, u"Imported Group");
HBX_MESSAGE(kImportedFolderSelectionName, 0x604B2EB4, u"Construction Folder");
HBX_MESSAGE(kImportedRepairSelectionName, 0x604B2EB5, u"Repaired Geometry");
HBX_MESSAGE(kImportedSubGroupSelectionName, 0x604B2EB6, u"Imported Subgroup");
HBX_MESSAGE(kImportedSolidsSelectionName, 0x604B2EB7, u"Imported Solids");
HBX_MESSAGE(kImportedSurfacesSelectionName, 0x604B2EB8, u"Imported Surfaces");
HBX_MESSAGE(kImportedWiresSelectionName, 0x604B2EB9, u"Imported Wires");
HBX_MESSAGE(kImportedPointsSelectionName, 0x604B2EBA, u"Imported Points");
HBX_MESSAGE(kImportedFaultsSelectionName, 0x604B2EBB, u"Imported Geometry with Faults");
HBX_MESSAGE(kImportedEdgeSelectionName, 0x604B2EBC, u"Imported Edge");
HBX_MESSAGE(kImportedFaceSelectionName, 0x604B2EBF, u"Imported Face");

HBX_MESSAGE(kRenameImportedGroupIdentity, 0x604B28F2, u"Rename Imported Group");
/* A set of nine characters, not a sentence; the backslash and the quotation mark are escaped. */
HBX_MESSAGE(kCharactersForbiddenInNames, 0x604B2E04, u"\\/:*?\"<>|");
/* The braces mark the place for the characters, so a translation has to keep them. */
HBX_MESSAGE(kNameHasForbiddenCharacter, 0xE04B29BD, u"A name cannot hold any of the characters {}.");
