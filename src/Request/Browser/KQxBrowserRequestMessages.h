/*
 * Defines the names of the browser's requests and the messages they fail with, each tying a
 * constant to a code and a text. Requests hand the names to their base class and wrap the failures
 * in HBxError. No two entries here share a code, and a new one has to keep it so.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"
#include "src/Main/KQxMessages.h"

HBX_MESSAGE(kDeleteSelectionIdentity, 0x604B283F, u"Delete Selection");
HBX_MESSAGE(kRollbackIdentity, 0x604B2840, u"Roll Back");
/* Also the name of a composite rename that has no parent request to take a name from. */
HBX_MESSAGE(kRenameNodeIdentity, 0x604B2851, u"Rename");
HBX_MESSAGE(kAddOleLinkEmbedEntryIdentity, 0x604B2852, u"Add Linked or Embedded Object Entry");
/* Breaking a link goes by this name too, since the same request does both. */
HBX_MESSAGE(kDeleteOleLinkEmbedEntryIdentity, 0x604B2853, u"Delete Linked or Embedded Object");
HBX_MESSAGE(kRenameOleLinkEmbedEntryIdentity, 0x604B2855, u"Rename Linked or Embedded Object");
HBX_MESSAGE(kInsertOleImageIdentity, 0x604B2880, u"Insert Image");
HBX_MESSAGE(kMoveOleImageIdentity, 0x604B2881, u"Move Image");
HBX_MESSAGE(kResizeOleImageIdentity, 0x604B2882, u"Resize Image");
HBX_MESSAGE(kChangeOleImagePriorityIdentity, 0x604B2883, u"Change Image Priority");
HBX_MESSAGE(kChangeOleImageVisibilityIdentity, 0x604B2884, u"Change Image Visibility");
HBX_MESSAGE(kRenameRootIdentity, 0x604B28A8, u"Rename Component");
HBX_MESSAGE(kRenameAssemblyFeatureIdentity, 0x604B28B4, u"Rename Assembly Feature");
HBX_MESSAGE(kRenameCustomNodeIdentity, 0x604B28B7, u"Rename Custom Node");
HBX_MESSAGE(kDeleteCustomNodeIdentity, 0x604B28ED, u"Delete Custom Node");
HBX_MESSAGE(kDeleteFolderIdentity, 0x604B2922, u"Delete Folder");
HBX_MESSAGE(kCreateFolderIdentity, 0x604B2941, u"Create Folder");
HBX_MESSAGE(kRenameEntryIdentity, 0x604B2944, u"Rename Browser Entry");
HBX_MESSAGE(kReorderEntriesIdentity, 0x604B2946, u"Reorder Browser Entries");
HBX_MESSAGE(kFolderPropertyIdentity, 0x604B294F, u"Change Folder Property");
HBX_MESSAGE(kChangeOleImageTransparencyIdentity, 0x604B2986, u"Change Image Transparency");
HBX_MESSAGE(kChangeOleImageChromaKeyIdentity, 0x604B2989, u"Change Image Transparent Color");
HBX_MESSAGE(kChangeOleLinkSourceIdentity, 0x604B3459, u"Change Link Source");

/* From here on the texts report failures. A {} stands for the text that the caller supplies, so a
   caller has to pass one exactly where the message has the placeholder. */
HBX_MESSAGE(kNameIsEmpty, 0xE04B29BC, u"The name must not be empty.");
HBX_MESSAGE(kLabelTaken, 0xE04B29C1, u"The name \"{}\" is already in use.");
HBX_MESSAGE(kBodyNameUnsuitable, 0xE04B2A1B, u"\"{}\" cannot name a body, because it could not name a file.");
HBX_MESSAGE(kCannotReorderEntries, 0xE04B2A1D, u"The browser entries cannot be moved there.");
HBX_MESSAGE(kFolderInputInvalid, 0xE04B2A28, u"The folder, its place or its property is missing.");
HBX_MESSAGE(kBlockNameInvalid, 0xE04B2A2A, u"The name of a block cannot hold any of < > / \\ \" : ; ? * | , = `.");
HBX_MESSAGE(kPunchParametersNotRenamed, 0xE04B2A44, u"The parameters of the punch cannot be named after \"{}\".");
HBX_MESSAGE(kNoItemForEntry, 0xE04B2856, u"There is no linked or embedded object to show in the browser.");
HBX_MESSAGE(kNoEntryToRename, 0xE04B2857, u"There is no linked or embedded object entry to rename.");
HBX_MESSAGE(kNoImageToInsert, 0xE04B2885, u"There is no picture or no group to place it in.");
/* Covers an item that is missing, deleted or embedded, and also a transcript whose item number
   finds nothing. */
HBX_MESSAGE(kNoLinkToChange, 0xE04B345A, u"There is no linked object whose source could be changed.");
/* The placeholder takes the name of an operation, not of an object as in the texts above: "Delete
   Selection" could not be carried out, for example. */
HBX_MESSAGE(kSomeDeletionsFailed, 0xA04B9DE0, u"\"{}\" could not be carried out for everything that was selected.");
