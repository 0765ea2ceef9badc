#pragma once

#include "host/Scene/Sketches/KVxSketchNode.h"

class WNxSpline2;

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

  /// Draws the points and handles of a spline that the node draws, with the dimensions of the handles and, when
  /// `showInactive` is set and the spline has few enough fit points, the handles that the other fit points would get.
  /// What is drawn already is left alone.
  static void AddSplineHandlesToDisplayList(KVxSketchNode& node, const ZObRef<WNxSpline2>& spline, bool showInactive);
  /// Takes away everything that the call above added but the spline's own fit points.
  static void RemoveSplineHandlesFromDisplayList(KVxSketchNode& node);
  /// Gives the fit points of an interpolating spline that other curves share the markers of shared points.
  static void ModifyDLOfFitPointsUsedByMoreThanOneCurve(KVxSketchNode& node, const ZObRef<WNxSpline2>& spline);
};
