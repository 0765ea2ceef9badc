#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kWorkbookDamaged, 0xE1190001, u"The workbook is damaged: {}.");
HBX_MESSAGE(kWorkbookTooLarge, 0xE1190002, u"The workbook is too large to open.");
HBX_MESSAGE(kWorkbookUnsupported, 0xE1190003, u"The workbook is encrypted, or in a format that cannot be read.");
HBX_MESSAGE(kWorkbookFormatNotWritable, 0xE1190004, u"Cannot save \"{}\": workbooks are saved in the XML format only.");
HBX_MESSAGE(kWorkbookHasNoSheet, 0xE1190005, u"A workbook without a worksheet cannot be saved.");
HBX_MESSAGE(kWorkbookNotOpen, 0xE1190006, u"No workbook is open.");
HBX_MESSAGE(kWorkbookNotPacked, 0xE1190007, u"The workbook could not be compressed: {}.");
