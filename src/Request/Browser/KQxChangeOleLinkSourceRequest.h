#pragma once

#include <filesystem>

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class ZPxOleClientItem;

/// Points a linked object of a document at another file and reads the link again.
class KQxChangeOleLinkSourceRequest : public ZPxChangeRequest {
 public:
  KQxChangeOleLinkSourceRequest() : KQxChangeOleLinkSourceRequest(nullptr, {}) {}
  KQxChangeOleLinkSourceRequest(ZObRef<ZPxOleClientItem> item, std::u16string newSourcePath);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<ZPxOleClientItem> m_item;
  std::u16string m_newSourcePath;
};
