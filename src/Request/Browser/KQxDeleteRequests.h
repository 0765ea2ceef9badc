#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxCompositChangeRequest.h"

class QLxExternalEntry;

/// Deletes an entry that a client program added to the browser.
class KQxDeleteCustomNodeRequest : public ZPxChangeRequest {
 public:
  explicit KQxDeleteCustomNodeRequest(const ZObRef<QLxExternalEntry>& entry = {});

  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<QLxExternalEntry> m_entry;
};

/// Runs a delete request for each selected thing, as one step. It goes on past those that fail and allow that, and
/// then ends with one warning; any other failure cancels it all.
class KQxCompositeDeleteRequest : public ZPxCompositChangeRequest {
 public:
  KQxCompositeDeleteRequest();

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};
