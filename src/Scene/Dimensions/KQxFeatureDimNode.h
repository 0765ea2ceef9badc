#pragma once

#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

class WNxComponent;
class WNxNode;

/// Draws the dimensions of a feature while it is edited or its dimensions are shown, under the scene node of its part
/// or component. It is never saved. It remembers the sketches that were made visible for it, and hides them again when
/// it goes.
class KQxFeatureDimNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxFeatureDimNode, GJxDisplayListNode);

 public:
  /// Lets a library above see each node as it is made.
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void OnConstruct(KQxFeatureDimNode&) {}
  };

  /// The list draws in the dimension colour of the colour scheme, in front of the model.
  KQxFeatureDimNode();

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_matrix; }

  const ZObRefVect<WNxNode>& GetVisOverrideList() const { return m_visOverrides; }
  /// The sketch keeps its place as often as it is added.
  void AddNodeToVisOverrideList(const ZObRef<WNxNode>& sketch) { m_visOverrides.push_back(sketch); }
  /// Takes the first entry of the sketch, or all of them, off the list and gives the sketch its own visibility back.
  void RemoveNodeFromVisOverrideList(const ZObRef<WNxNode>& sketch, bool all);

 private:
  OgmMatrix3d m_matrix;
  ZObRefVect<WNxNode> m_visOverrides;
};

namespace KQxFeatureDimUtil {

/// Destroys the component's feature dimension node, with the pre-selections of its dimensions, and hides again the
/// sketches that it showed. Nothing happens when the component has none.
void DeleteFeatureDimNode(const ZObRef<WNxComponent>& component);
/// Has the dimensions of the component's feature dimension node built anew when they are next drawn.
void InvalidateFeatureDimNode(const ZObRef<WNxComponent>& component);

}  // namespace KQxFeatureDimUtil
