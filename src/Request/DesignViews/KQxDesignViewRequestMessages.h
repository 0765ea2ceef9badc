/*
 * Defines the names under which the design view requests appear and the texts they report, each
 * tying a constant to a number and a string.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kSaveCurrentDesignViewCameraIdentity, 0x604B2978, u"Save Current Camera in Design View");
HBX_MESSAGE(kRestoreDesignViewCameraIdentity, 0x604B2979, u"Restore Design View Camera");
HBX_MESSAGE(kAutoSaveDesignViewCameraIdentity, 0x604B297A, u"Save Design View Camera Automatically");
HBX_MESSAGE(kSaveDesignViewDisplayCfgIdentity, 0x604B297B, u"Set Design View Camera");
HBX_MESSAGE(kEnableAllUserActionsIdentity, 0x604B3085, u"Enable All User Actions");
HBX_MESSAGE(kDisableUserActionsIdentity, 0x604B3086, u"Disable User Actions");
HBX_MESSAGE(kToggleDimensionVisibilityIdentity, 0x604B3088, u"Toggle Sketch Dimension Visibility");
/* The list is not in numeric order, as this number is lower than the one above it; search all of
   it before adding a new number. */
HBX_MESSAGE(kShowHideIdentity, 0x604B3087, u"Show or Hide");
HBX_MESSAGE(kRenameDesignViewIdentity, 0x604B3440, u"Rename Design View");
/* The braces take the name of the view. */
HBX_MESSAGE(kDesignViewNotRenamed, 0xE04B3572, u"The design view \"{}\" could not be renamed.");
HBX_MESSAGE(kDesignViewNameTaken, 0xE04B3573, u"Another design view is already named \"{}\".");
/* Both feature preview requests share this identity. */
HBX_MESSAGE(kUpdateComponentIdentity, 0x604B2872, u"Update Component");
/* Returned as a warning, while the timeout below is returned as an error. */
HBX_MESSAGE(kPreviewInterrupted, 0xA04BA986, u"The preview was stopped before it was complete.");
HBX_MESSAGE(kPreviewTimedOut, 0xE04BA930, u"The preview took too long, and was stopped.");
