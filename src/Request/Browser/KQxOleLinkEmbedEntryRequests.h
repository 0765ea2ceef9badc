#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class KQxOleLinkEmbedEntry;
class ZPxOleClientItem;

/// Gives a linked or embedded object its entry in the browser's link/embed folder, making the folder if need be. It
/// runs in the transaction of whatever added the object, or in none.
class KQxAddOleLinkEmbedEntryRequest : public ZPxNoTxnRequest {
 public:
  KQxAddOleLinkEmbedEntryRequest() : KQxAddOleLinkEmbedEntryRequest(nullptr) {}
  explicit KQxAddOleLinkEmbedEntryRequest(ZObRef<ZPxOleClientItem> item);

  /// Null until the request has run.
  const ZObRef<KQxOleLinkEmbedEntry>& GetEntry() const { return m_entry; }

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<ZPxOleClientItem> m_item;
  ZObRef<KQxOleLinkEmbedEntry> m_entry;
};

/// Gives the entry of a linked or embedded object, and the object itself, a new name.
class KQxRenameOleLinkEmbedEntryRequest : public ZPxChangeRequest {
 public:
  KQxRenameOleLinkEmbedEntryRequest() : KQxRenameOleLinkEmbedEntryRequest(nullptr, {}) {}
  KQxRenameOleLinkEmbedEntryRequest(ZObRef<KQxOleLinkEmbedEntry> entry, std::u16string name);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<KQxOleLinkEmbedEntry> m_entry;
  std::u16string m_name;
};
