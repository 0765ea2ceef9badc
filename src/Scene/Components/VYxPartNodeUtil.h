#pragma once

#include "host/Scene/GJxGroupNode.h"

class KQxComponentNode;
class VYxPartNode;

/// The scene's paths pass through surrogates, which have no counterpart in the browser or the model.
namespace VYxPartNodeUtil {

/// Pushes the part's surrogate, if it has one.
void AddSceneSpecificPathElements(const ZObRef<VYxPartNode>& part, GJxScenePath& path);
void RemoveSceneSpecificPathElements(GJxScenePath& path);

/// Ends a roll node. With `clearBodies`, also the scratch partition that was kept for its shapes.
void DestroyRollNode(KQxComponentNode& node, bool clearBodies);

}  // namespace VYxPartNodeUtil

/// Places the node of a patched hole, and draws and picks what is that node's own as if it were its own.
class VYxPatchHoleInstanceNode : public GJxInstanceNode {
  ZOB_CLASS(VYxPatchHoleInstanceNode, GJxInstanceNode);

 public:
  using GJxInstanceNode::GJxInstanceNode;

  void ForEachChild(const std::function<void(GJxSceneNode&)>&) const override {}
  BBox BoundingBox(const GJxSceneContext* context = nullptr) const override;
  void Render(GJxRenderContext& context) override;
  void Select(GJxSelectionContextBase& context) override;
};
