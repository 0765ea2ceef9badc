#pragma once

#include "host/Scene/Sketches/KVxSketchNode.h"

class WNxSpline2;

/// Fills the display list of a planar sketch, and brings it up to date after an edit without building it anew.
class KVxSketchNodeEx : public KVxSketchNode::Extra {
 public:
  bool IsKestrale() const override { return true; }
  void BuildDisplayList(KVxSketchNode& node, GJxDisplayList& list) override;
  /// Tags the node, follows the changes of its sketch, forgets the items of geometry that is gone, and gives the node
  /// its node id and, for a block's definition, the flag that says so.
  void OnInitialize(KVxSketchNode& node) override;
  void OnTerminate(KVxSketchNode& node) override;
  /// A change to the sketch redraws the node; its deletion readies the node to go with it. Only the deletion counts as
  /// heard.
  bool OnEvent(KVxSketchNode& node, const ZObEvent& event) override;
  /// The node goes once its sketch has been deleted.
  void Erased(KVxSketchNode& node) override;
  void SetMatrix(KVxSketchNode& node) override;
  void UpdateSketchCache(KVxSketchNode& node) override;
  /// Leaves the node with one attribute that gives its texts the fonts of the sketch's document.
  void SetUpTextStyleManager(KVxSketchNode& node, const ZObRef<WNxPlanarSketch>& sketch) override;
  /// Whether the sketch is being edited.
  bool IsSketchActive(const KVxSketchNode& node) override;
  /// Picks in a sketch go through its selections: the node needs no selector of its own.
  static void SetSelector(KVxSketchNode&) {}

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

 private:
  /// Gives the node the node id of its object when it has none, and the flag of a block's definition when it is one.
  static void InitializeNode(KVxSketchNode& node);
};
