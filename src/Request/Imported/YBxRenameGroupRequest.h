#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class JQxCollector;

/// Renames a group of imported geometry. No other group of its component may have exactly that name.
class YBxRenameGroupRequest : public ZPxChangeRequest {
 public:
  explicit YBxRenameGroupRequest(ZObRef<JQxCollector> group = {}, std::u16string name = {});

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

  ZObRef<JQxCollector> m_group;
  std::u16string m_name;
};
