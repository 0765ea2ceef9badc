#pragma once

#include <string_view>

#include "host/Database/ZObRef.h"

class WNxTemplate;

namespace XLxStandardUtil {

/// The arrowhead of this name, which is one for the whole process; null when there is none.
ZObRef<WNxTemplate> GetServiceTemplate(std::u16string_view name);

}  // namespace XLxStandardUtil
