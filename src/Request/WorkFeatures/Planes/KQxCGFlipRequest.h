#pragma once

#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Geometry/WNxSurface.h"

/// Turns work planes over, with the sketches that lie on them, as one undoable change.
class KQxCGFlipRequest : public ZPxChangeRequest {
 public:
  KQxCGFlipRequest();
  /// Of the selections, only those of work planes count.
  explicit KQxCGFlipRequest(const ZPxSelectionSet::Selections& selections);
  explicit KQxCGFlipRequest(ZObRefVect<WNxPlane> planes);

  /// Flips the first of the nodes in hand that is a plane constraint or a distance or angle dimension of a 3-D sketch.
  /// False when none is.
  bool FlipNormals();
  /// Those of the sketches on the plane, and on the planes that are constrained to it.
  static void FlipSketches(const ZObRef<WNxPlane>& plane);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  HBxResult FlipPlane(const ZObRef<WNxPlane>& plane);
  /// How records that listed the nodes to flip were replayed: one node in all, and the sketches of the first plane.
  HBxResult ReplayNodes();

  ZObRefVect<WNxPlane> m_selectedPlanes;
  /// The candidates for the plane in hand.
  ZObRefVect<WNxNode> m_nodes;
  /// What was flipped, or is to be flipped again in a replay.
  ZObRefVect<WNxPlane> m_planes;
  bool m_fromTranscript = false;
  /// Whether the record held "Scene Nodes".
  bool m_hasNodes = false;
};
