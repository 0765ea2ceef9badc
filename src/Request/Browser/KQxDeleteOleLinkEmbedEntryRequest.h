#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class KQxOleLinkEmbedEntry;
class ZPxOleClientItem;

/// Removes a linked or embedded object from its document, or turns a linked one into a copy of its file. Made from a
/// browser entry alone, it deletes only that entry.
class KQxDeleteOleLinkEmbedEntryRequest : public ZPxChangeRequest {
 public:
  KQxDeleteOleLinkEmbedEntryRequest() : KQxDeleteOleLinkEmbedEntryRequest(nullptr, false) {}
  /// With `breakLink`, a linked item stays as an embedded one; an embedded item then stays as it is.
  KQxDeleteOleLinkEmbedEntryRequest(ZObRef<ZPxOleClientItem> item, bool breakLink);
  explicit KQxDeleteOleLinkEmbedEntryRequest(ZObRef<KQxOleLinkEmbedEntry> entry);

  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<KQxOleLinkEmbedEntry> m_entry;
  ZObRef<ZPxOleClientItem> m_item;
  bool m_breakLink;
};
