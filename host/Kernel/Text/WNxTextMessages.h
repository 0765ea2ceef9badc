/*
 * Ties message names to fixed numbers and English texts.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kTextTrue, 0x6040080C, u"True");
HBX_MESSAGE(kTextFalse, 0x6040080D, u"False");
HBX_MESSAGE(kTextLostParameter, 0x61100001, u"<Missing parameter>");
