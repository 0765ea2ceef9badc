/*
 * Pairs the texts that fields show for sheet sizes and for a missing value with their message
 * numbers.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kValueNotAvailable, 0x604B2D00, u"N/A");

/* The numbers do not follow the order of these lines: A0 to A4 come right after A, and B only at
   0x604B2FBC. Which size code shows which text is settled by kSheetSizes. */
HBX_MESSAGE(kSheetSizeA, 0x604B2FB6, u"A");
HBX_MESSAGE(kSheetSizeB, 0x604B2FBC, u"B");
HBX_MESSAGE(kSheetSizeC, 0x604B2FBD, u"C");
HBX_MESSAGE(kSheetSizeD, 0x604B2FC0, u"D");
HBX_MESSAGE(kSheetSizeE, 0x604B2FC1, u"E");
HBX_MESSAGE(kSheetSizeF, 0x604B2FC2, u"F");
HBX_MESSAGE(kSheetSizeCustom, 0x604B2FBE, u"Custom Size");
HBX_MESSAGE(kSheetSizeA0, 0x604B2FB7, u"A0");
HBX_MESSAGE(kSheetSizeA1, 0x604B2FB8, u"A1");
HBX_MESSAGE(kSheetSizeA2, 0x604B2FB9, u"A2");
HBX_MESSAGE(kSheetSizeA3, 0x604B2FBA, u"A3");
HBX_MESSAGE(kSheetSizeA4, 0x604B2FBB, u"A4");
HBX_MESSAGE(kSheetSizeCustomMetric, 0x604B2FBF, u"Custom Size (mm)");
HBX_MESSAGE(kSheetSize9x12, 0x604B32B8, u"9 x 12 in");
HBX_MESSAGE(kSheetSize12x18, 0x604B32B9, u"12 x 18 in");
HBX_MESSAGE(kSheetSize18x24, 0x604B32BA, u"18 x 24 in");
HBX_MESSAGE(kSheetSize24x36, 0x604B32BB, u"24 x 36 in");
HBX_MESSAGE(kSheetSize36x48, 0x604B32BC, u"36 x 48 in");
HBX_MESSAGE(kSheetSize30x42, 0x604B32BD, u"30 x 42 in");
