#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Graph/WNxNode.h"

class WNxComponent;

/// Brings a whole component, part or assembly, up to date: every node of it is computed again.
class KQxFullUpdateRequest : public ZPxChangeRequest {
 public:
  /// A null component, as a transcript that names none gives, is brought up to date by doing nothing.
  explicit KQxFullUpdateRequest(ZObRef<WNxComponent> component = {});

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<WNxComponent> m_component;
};

/// Brings a component up to date by computing what is behind, with a context that can carry the node that drives the
/// update, such as a joint whose position changed.
class KQxPartialUpdateRequest : public ZPxChangeRequest {
 public:
  explicit KQxPartialUpdateRequest(ZObRef<WNxComponent> component = {}, ZObRef<WNxNode> dependent = {});

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  HBxResult _PostMemberExecute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<WNxComponent> m_component;
  ZObRef<WNxNode> m_dependent;
};
