#pragma once

#include <optional>

#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class HBxTemporaryFolder;

namespace ZPxCntrItemUtil {

/// Links a file to a document, or embeds it. Null, after posting the reason, for a file that cannot be read.
ZObRef<ZPxOleClientItem> CreateNonOLECntr(ZPxSceneDoc& doc, const std::filesystem::path& file,
                                          ZPxOleClientItem::EType type);

/// Gives a document an item of its own like `item`, which may be another document's.
ZObRef<ZPxOleClientItem> CopyItem(const ZPxOleClientItem& item, ZPxSceneDoc& doc);

/// Writes the contents of an embedded item into `folder`, under the name that its file had.
std::optional<std::filesystem::path> SaveEmbeddedSpreadsheetToTemp(const ZPxOleClientItem& item,
                                                                   const HBxTemporaryFolder& folder);

}  // namespace ZPxCntrItemUtil

/// Links a file to a document, or embeds it. It is a step of the request that uses the item, and is not recorded.
class ZPxCreateCntrItemRequest : public ZPxChangeRequest {
 public:
  ZPxCreateCntrItemRequest(std::filesystem::path file, ZPxOleClientItem::EType type);

  const ZObRef<ZPxOleClientItem>& GetCntrItem() const { return m_item; }

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  std::filesystem::path m_file;
  ZPxOleClientItem::EType m_type;
  ZObRef<ZPxOleClientItem> m_item;
};
