/*
 * Message texts of selections: their type name and a refusal.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kSelectionTypeName, 0x61060001, u"Selected Item");
HBX_MESSAGE(kSelectionRefusesOperation, 0xE1060001, u"This cannot be done with the selection \"{}\".");
