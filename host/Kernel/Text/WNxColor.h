#pragma once

#include "host/Graphics/HWxColor.h"

/// The kernel stores the same colours as the graphics layer draws.
using WNxColor = HWxColor;
