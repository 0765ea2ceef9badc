#pragma once

#include "host/Scene/GJxDisplayListNode.h"

/// The child of a sketch's node that holds the bars of the constraints shown where their curves meet, apart from the
/// sketch's own items.
class GJxConstraintBarDL : public GJxDisplayListNode {
  ZOB_CLASS(GJxConstraintBarDL, GJxDisplayListNode);

 public:
  GJxConstraintBarDL() = default;

  /// The first such child of `node`; made when there is none and `create` is set, else null.
  static ZObRef<GJxConstraintBarDL> GetDLNode(GJxDisplayListNode& node, bool create);
};
