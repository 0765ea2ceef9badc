#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class WNxComponent;
class WNxNode;

/// Rolls a component to one of its nodes, so that it is seen as it was before that. Only in a preview, or with
/// `refresh`, is anything told of it.
class RollbackReq : public ZPxChangeRequest {
 public:
  explicit RollbackReq(const ZObRef<WNxComponent>& component = {}, const ZObRef<WNxNode>& node = {},
                       bool refresh = false);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<WNxComponent> m_component;
  ZObRef<WNxNode> m_node;
  bool m_refresh;
};
