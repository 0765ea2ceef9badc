#pragma once

#include "host/Scene/GJxExtra.h"
#include "host/Scene/Images/GJxImageNode.h"

class WNxPicture;

/// Shows a picture of a planar sketch, under the node of the sketch and where the picture lies in it.
class KVxImageNode : public GJxExtended<KVxImageNode, GJxImageNode> {
  ZOB_CLASS(KVxImageNode, GJxImageNode);

 public:
  class Extra : public GJxNodeExtra<KVxImageNode, Extra> {};

  /// Tags the node with the picture, and gives it the picture's size.
  explicit KVxImageNode(const ZObRef<WNxPicture>& picture);

  ZObRef<WNxPicture> GetPicture() const;
  ENodeType NodeType() const override { return kSketchImageNode; }
  /// From the picture's lower left corner to the coordinates of its sketch.
  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override;

 private:
  KVxImageNode() = default;
};
