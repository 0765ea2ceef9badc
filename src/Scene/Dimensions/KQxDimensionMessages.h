#pragma once

#include "host/Utility/HBxMessageId.h"

/// Put before the value of a dimension that an equation computes.
HBX_MESSAGE(kEquationNote, 0x604B2FDF, u"fx: ");
