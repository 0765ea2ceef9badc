#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class ZPxOleClientItem;

/// Removes a linked or embedded object from its document, or turns a linked one into a copy of its file.
class KQxDeleteOleLinkEmbedEntryRequest : public ZPxChangeRequest {
 public:
  KQxDeleteOleLinkEmbedEntryRequest() : KQxDeleteOleLinkEmbedEntryRequest(nullptr, false) {}
  /// With `breakLink`, a linked item stays as an embedded one; an embedded item then stays as it is.
  KQxDeleteOleLinkEmbedEntryRequest(ZObRef<ZPxOleClientItem> item, bool breakLink);

  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  // TODO(KQxOleLinkEmbedEntry): a request made from a browser entry without an item deletes that entry.
  ZObRef<ZPxOleClientItem> m_item;
  bool m_breakLink;
};
