#pragma once

#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxGroupNode.h"

class WNxClientObject;
class WNxComponent;

/// Holds the graphics that an add-in gives one of its features, so that they come and go with the feature.
class KQxClientFeatureNode : public GJxExtended<KQxClientFeatureNode, GJxGroupNode> {
  ZOB_CLASS(KQxClientFeatureNode, GJxGroupNode);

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
