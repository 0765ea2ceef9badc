#pragma once

#include <string>

#include "host/Foundation/Properties/KQxTextParamEnums.h"
#include "host/Geometry/OgmPoint3d.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"

/// A cell of a bill of materials.
struct WNxLBOMTextPropertyInfo {
  ZObRefBase localBom;
  std::u16string rowCookie;
  std::u16string propertySet;
  std::u16string propertyId;
  std::u16string memberId;

  ZOB_FIELDS(localBom, rowCookie, propertySet, propertyId, memberId);
};

/// The place and look of a picture.
struct WNxTextImageInfo {
  static constexpr uint32_t kNoTransparentColor = 0xFFFFFFFF;

  OgmPoint3d origin;
  OgmPoint3d lowerLeft;
  OgmPoint3d upperRight;
  /// 0 for a picture that is embedded, not linked.
  int32_t linkFlag = 1;
  uint32_t transparentColor = kNoTransparentColor;
  int32_t transparencyMode = 0;

  ZOB_FIELDS(origin, lowerLeft, upperRight, linkFlag, transparentColor, transparencyMode);
};

/// What a computed field of a formatted string is made of.
struct WNxTextField {
  KQxTextParamEnums::ECategory category = KQxTextParamEnums::kDTGeneral;
  std::u16string propSetName;
  /// Names the property within its category; for a picture, its container item.
  int32_t defId = 0;
  /// The name of the property, a prompt, a precision token, or the file of a picture.
  std::u16string primString;
  /// Tells the fields of one string apart.
  int32_t uniqueId = 0;
  /// Formatted text: what the field showed last.
  std::u16string cachedValue;
  WNxTextImageInfo image;
  /// The occurrence whose property is shown in place of the usual one.
  PJDxPassiveOccPath pathOverride;
  WNxLBOMTextPropertyInfo bomCell;
};

/// A field apart from any string or document.
struct WNxTextPropertyInfo : WNxTextField {
  uint64_t objectFlags = 0;
};
