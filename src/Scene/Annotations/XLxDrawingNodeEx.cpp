// The hooks of the nodes that show the emblems and tables of drawings: the scene tag map finds each node from what it
// shows, for as long as the node shows it.

#include "host/Scene/Annotations/XLxDrawingNodes.h"
#include "host/Scene/GJxSceneTagMap.h"

namespace {

void Tag(GJxDisplayListNode& node) {
  if (const ZObRefBase& shown = node.Logical()) GJxSceneTagMap::Get().AttachScene(shown, node);
}

template <class Node>
void Untag(Node& node) {
  if (const ZObRefBase& shown = node.Logical()) GJxSceneTagMap::Get().DetachScene<Node>(shown);
  if (node.GetSelector()) node.SetSelector(nullptr);
}

class XLxEmblemNodeEx : public XLxEmblemNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
  void OnInitialize(XLxEmblemNode& node) override { Tag(node); }
  void OnTerminate(XLxEmblemNode& node) override { Untag(node); }
  // TODO(NZxObjectNameKey): `GetOnk` gives the formatted text of the emblem's object-name key, built by the emblem's
  // own rule while transcripts use those keys and by the general rule of objects otherwise.
};

class XLxTableNodeEx : public XLxTableNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
  void OnInitialize(XLxTableNode& node) override { Tag(node); }
  void OnTerminate(XLxTableNode& node) override { Untag(node); }
};

XLxEmblemNodeEx emblemNodeHook;
XLxTableNodeEx tableNodeHook;

}  // namespace
