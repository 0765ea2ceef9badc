/*
 * Defines the errors that reading an expression can give; WNxParsedExpression keeps the code and
 * the offending word apart until PostError joins them.
 */
#pragma once

#include "host/Utility/HBxMessageId.h"

// Each of these takes the offending word.
HBX_MESSAGE(kExpressionSyntax, 0xE1040201, u"The expression cannot be read at \"{}\".");
HBX_MESSAGE(kExpressionUnknownName, 0xE1040202, u"There is no numeric parameter \"{}\".");
HBX_MESSAGE(kExpressionWrongDimension, 0xE1040203, u"The units do not fit at \"{}\".");
HBX_MESSAGE(kExpressionDivisionByZero, 0xE1040204, u"The expression divides by zero at \"{}\".");
HBX_MESSAGE(kExpressionOutOfRange, 0xE1040205, u"The expression has no finite value at \"{}\".");
HBX_MESSAGE(kExpressionTooDeep, 0xE1040206, u"The expression is nested too deeply at \"{}\".");
