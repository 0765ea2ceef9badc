#pragma once

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Text/GJxTextStyleManager.h"

/// The fonts of a document by their numbers. Without a document they are those of the process.
class KQxFontUtil {
 public:
  /// Null for an unknown number.
  static const HWxTextStyle* GetStyle(int32_t font, const ZPxSceneDoc* doc) {
    return GJxTextStyleManager::FindStyle(DatabaseOf(doc), font);
  }
  /// The number of an equal font, which the document gets if it has none.
  static int32_t CreateFontID(const HWxTextStyleTemplate& font, const ZPxSceneDoc* doc) {
    return GJxTextStyleManager::Of(DatabaseOf(doc)).FindOrAdd(font);
  }

 private:
  static ZObDatabase* DatabaseOf(const ZPxSceneDoc* doc) { return doc ? doc->GetZObDb() : nullptr; }
};
