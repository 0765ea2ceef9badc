/*
 * The names that mark a design view as a system one, each with its message id.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kIsolateDesignViewName, 0x604BA8F5, u"Isolate");
HBX_MESSAGE(kSystemPartsDesignViewName, 0x604BA8F3, u"System Parts View");
HBX_MESSAGE(kSystemLibraryDesignViewName, 0x604BA988, u"System Library View");
HBX_MESSAGE(kSystemDesignViewName, 0x604BA8F4, u"System View");
