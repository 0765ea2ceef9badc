#pragma once

#include "host/Utility/HBxMessageId.h"

HBX_MESSAGE(kEditParameterIdentity, 0x604B284E, u"Edit Parameters");
HBX_MESSAGE(kCreateCustomFolderIdentity, 0x604B28E9, u"Create Parameter Group");
HBX_MESSAGE(kDeleteCustomFolderIdentity, 0x604B28EA, u"Delete Parameter Group");
HBX_MESSAGE(kEditCustomFolderIdentity, 0x604B28EB, u"Edit Parameter Group");
HBX_MESSAGE(kParameterVisibilityIdentity, 0x604B3438, u"Parameter Visibility");

HBX_MESSAGE(kParameterGivenUniqueName, 0xA04B2A17, u"The name \"{}\" is taken, so the new parameter is named \"{}\".");
HBX_MESSAGE(kCannotCreateParameter, 0xE04B29E0, u"The parameter \"{}\" cannot be created.");
HBX_MESSAGE(kCannotEditParameter, 0xE04B29A1, u"The parameter cannot be changed.");
HBX_MESSAGE(kParameterEditRestricted, 0xE04B2A38, u"The program that made this parameter does not let it be edited.");
HBX_MESSAGE(kCannotRenameParameter, 0xE01300D1, u"A parameter cannot be named \"{}\".");
HBX_MESSAGE(kParameterEquationRefused, 0xE04B29C3, u"The parameter cannot have the equation {}.");
HBX_MESSAGE(kParameterUnitUnreadable, 0xE04B29C4, u"\"{}\" is not a unit.");
HBX_MESSAGE(kParameterNotBoolean, 0xE04B2A23, u"\"{}\" is not a true/false parameter.");
HBX_MESSAGE(kParameterNotText, 0xE04B2A24, u"\"{}\" is not a text parameter.");
HBX_MESSAGE(kParameterUnitMismatch, 0xE04B2A25, u"The unit is for another kind of parameter than \"{}\".");
HBX_MESSAGE(kParameterTakesNoEquation, 0xE04B2A26, u"\"{}\" is not a kind of parameter that has an equation.");
HBX_MESSAGE(kCannotCreateCustomFolder, 0xE04B29F6, u"The parameter group cannot be created; its name may be taken.");
HBX_MESSAGE(kCannotDeleteCustomFolder, 0xE04B29F7, u"The parameter group cannot be deleted.");
HBX_MESSAGE(kCannotEditCustomFolder, 0xE04B29F8, u"The parameter group cannot be changed in this way.");
HBX_MESSAGE(kParameterNotInDocument, 0xE04B356E, u"The parameter does not belong to this document.");
