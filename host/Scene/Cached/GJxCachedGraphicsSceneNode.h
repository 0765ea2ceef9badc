#pragma once

#include "host/Scene/GJxBodyDLNode.h"
#include "host/Scene/GJxExtra.h"

class GJxSelectionContextBase;

/// A leaf of a light-weight scene: it draws what it kept of a node of the real scene, and outlives that node's
/// document. Once the document is loaded it can hand its display over to the real node, its full graphics node.
class GJxCachedGraphicsSceneNode : public GJxBodyDLNode {
  ZOB_CLASS(GJxCachedGraphicsSceneNode, GJxBodyDLNode);

 public:
  /// What the library above adds to picking such nodes.
  class Extra : public GJxExtraChain<Extra> {
   public:
    Extra() = default;
    Extra(const Extra&) : GJxExtraChain<Extra>() {}
    Extra& operator=(const Extra&) { return *this; }

    virtual void Select(GJxCachedGraphicsSceneNode*, GJxSelectionContextBase*) {}
    virtual void SetSelector(GJxCachedGraphicsSceneNode*) {}
  };

  bool IsCachedNode() const override { return true; }

  /// The real node that shows the same now; null while its document is not loaded or the display is not handed over.
  ZObRef<GJxSceneNode> GetFullGfxNode() const { return m_fullNode.Get(); }
  void SetFullGfxNode(const ZObRef<GJxSceneNode>& node);
  /// The cached node of the component that holds this one; null for a node that lies in none.
  ZObRef<GJxGroupNode> GetOwnerNode() const;

  /// Nothing is drawn or picked of a node that has handed its display over.
  void Render(GJxRenderContext& context) override;
  void Select(GJxSelectionContextBase& context) override;

 protected:
  GJxCachedGraphicsSceneNode() { Extra::Head().SetSelector(this); }

 private:
  ZObField<ZObRef<GJxSceneNode>> m_fullNode;
  ZOB_FIELDS(m_fullNode);
};
