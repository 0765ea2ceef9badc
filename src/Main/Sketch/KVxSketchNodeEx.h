#pragma once

#include "host/Scene/Sketches/KVxSketchNode.h"

/// Fills the display list of a planar sketch, and brings it up to date after an edit without building it anew.
class KVxSketchNodeEx : public KVxSketchNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
  void BuildDisplayList(KVxSketchNode& node, GJxDisplayList& list) override;
  void OnTerminate(KVxSketchNode& node) override;

  /// Moves the items of the geometry and dimensions that the sketch marked as changed, drops the items of changed
  /// texts, and adds items for what has none, keeping the spatial index current. Nothing happens without a sketch.
  static void UpdateNodes(KVxSketchNode& node);
  /// The list inside the node's list that holds the dimensions; null before the first build.
  static ZObRef<GJxDisplayList> GetConstraintsDL(const KVxSketchNode& node);
};
