// The hooks by which the design application marks the graphics nodes and custom body nodes of add-ins as its own. They
// leave picking, selectors and visibility to the host.

#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"

namespace {

class GJxCustomGraphicsGroupDLNodeEx : public GJxCustomGraphicsGroupDLNode::Extra {
 public:
  void SetSelector(GJxCustomGraphicsGroupDLNode*) override {}
  bool IsKestrale() const override { return true; }
};

class GJxCustomBodyGraphicsEx : public GJxCustomBodyNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
  void Select(GJxCustomBodyNode*, GJxSelectionContextBase*) override {}
  /// Showing the node is the host's to do; the answer only says that the node is known here.
  bool SetVisibility(GJxCustomBodyNode*, WNxNode*, bool) override { return true; }
};

GJxCustomGraphicsGroupDLNodeEx groupNodeHook;
GJxCustomBodyGraphicsEx bodyNodeHook;

}  // namespace
