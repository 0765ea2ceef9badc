#pragma once

#include <cstdint>

/// The bill of materials that a document shows of itself.
class OZxLocalBOMUtil {
 public:
  /// The picture at the head of a row, as the bill of materials numbers them.
  enum BOMTypeIcon : uint32_t {
    kPartIcon = 0,
    kAssemblyIcon = 1,
    kVirtualIcon = 2,
    kRolledIcon = 3,
    // The first of five, 5 to 9, for the sub-types of part and assembly documents.
    kFirstSubTypeIcon = 5,
    kStandardPartIcon = 10,
    kPartOfIconType1Icon = 11,
  };
};
