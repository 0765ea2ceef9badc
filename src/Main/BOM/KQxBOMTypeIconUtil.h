#pragma once

#include "host/Kernel/Representations/OZxLocalBOMUtil.h"

class JWxItemDescriptor;
class PJDxRep;

/// Which picture a row of a bill of materials shows.
class KQxBOMTypeIconUtil {
 public:
  /// That of a part for no item.
  static OZxLocalBOMUtil::BOMTypeIcon DetermineTypeIcon(const JWxItemDescriptor* item);
};

class KQxStandardPartUtil {
 public:
  /// Whether the representation is a part of the library of standard parts; false for none.
  static bool IsStandardLbPart(const PJDxRep* rep);
};
