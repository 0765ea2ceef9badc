#pragma once

#include "host/Scene/ClientGraphics/GJxCustomGraphicsNodes.h"
#include "host/Scene/GJxExtra.h"

class WNxClientObject;
class WNxComponent;

/// Holds the graphics that an add-in gives one of its features, so that they come and go with the feature.
class KQxClientFeatureNode : public GJxExtended<KQxClientFeatureNode, GJxClientGraphicsCollectionNode> {
  ZOB_CLASS(KQxClientFeatureNode, GJxClientGraphicsCollectionNode);

 public:
  class Extra : public GJxNodeExtra<KQxClientFeatureNode, Extra> {
   public:
    /// The feature's node, made now if it has none. Null when its component has no scene.
    virtual ZObRef<KQxClientFeatureNode> BuildSceneNode(const ZObRef<WNxClientObject>&) { return nullptr; }
  };

  explicit KQxClientFeatureNode(const ZObRef<WNxClientObject>& feature);

  ENodeType NodeType() const override { return kClientFeatureNode; }
  ZObRef<WNxClientObject> GetClientFeature() const;
  ZObRef<WNxComponent> GetComponent() const;
};
