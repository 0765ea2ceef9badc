#pragma once

#include "host/Scene/Sketches/KVxSketchNode.h"

class WNxConstraint3;
class WNxHandle3;
class WNxLine3;

/// Fills the display list of a 3-D sketch, follows its sketch, and shows and hides the handles of its splines.
class K3xSketch3dNodeEx : public K3xSketch3dNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
  /// Tags the node and follows the changes of its sketch.
  void OnInitialize(K3xSketch3dNode& node) override;
  void OnTerminate(K3xSketch3dNode& node) override;
  /// A change redraws the node; a deletion readies the node to go with its sketch, and alone counts as heard.
  bool OnEvent(K3xSketch3dNode& node, const ZObEvent& event) override;
  void Erased(K3xSketch3dNode& node) override;
  void BuildDisplayList(K3xSketch3dNode& node, GJxDisplayList& list) override;

  /// Shows the handles of a spline that the node draws, and the dimensions of their lengths. The build made their
  /// items; this only makes them visible. Anything else than a drawn 3-D spline changes nothing.
  static void AddSplineHandlesToDisplayList(K3xSketch3dNode& node, const ZObRef<WNxGeometry>& geometry);
  /// Hides those of every spline of the node; the views are told only when a spline had a handle.
  static void RemoveSplineHandlesFromDisplayList(K3xSketch3dNode& node);
  /// The items of the handle's line and of its two points.
  static void SetSplineHandleVisibility(const K3xSketch3dNode& node, const ZObRef<WNxHandle3>& handle, bool visible);
  /// Draws the texts of a dimension item as flat ones, facing the viewer.
  static void EnableDimensionTextAs2D(const GJxDisplayList& item);
  /// The dimension of a handle's length: the first distance on the line or else, when both its points have one, the
  /// first on its start. Null when there is none.
  static ZObRef<WNxConstraint3> FindHandleDistanceDimension(const ZObRef<WNxLine3>& line);
};
