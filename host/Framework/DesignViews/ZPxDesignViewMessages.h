/*
 * Holds the texts for design views: names shown to the user, and the errors with which the manager
 * and the views refuse a call.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kDefaultDesignViewName, 0x61060030, u"Default View");
HBX_MESSAGE(kReorderDesignViewsIdentity, 0x61060031, u"Reorder Design Views");
HBX_MESSAGE(kDesignViewNameInvalid, 0xE1060030, u"A design view needs a name that no other has; \"{}\" is not one.");
HBX_MESSAGE(kDesignViewForeign, 0xE1060031, u"The design view does not belong to this document.");
/* Also given for the saved active view while a transient one is shown in its place. */
HBX_MESSAGE(kDesignViewInUse, 0xE1060032, u"The active design view cannot be deleted.");
HBX_MESSAGE(kModifierNotAddable, 0xE1060033, u"The override is missing, or is in the design view already.");
HBX_MESSAGE(kModifierNotRemovable, 0xE1060034, u"The override is not in the design view, or has to stay there.");
