/*
 * Defines the identifiers and texts of messages about work features and part computation; {} marks
 * where a name goes.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kWorkFeatureWrapperIdentity, 0x604B2871, u"Work Feature");
HBX_MESSAGE(kPendingWorkFeatureName, 0x604B2EB0, u"Pending Work Feature");
HBX_MESSAGE(kPartComputeFailed, 0xA01300D5, u"Not all of {} could be computed.");
HBX_MESSAGE(kPartComputeWarned, 0xA01300D6, u"{} was computed with warnings.");
