#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Graph/WNxNode.h"

class ZPxDesignView;

/// Shows or hides nodes of a part: coordinate systems, work features, sketches and their blocks, features, pictures,
/// bodies, client features, point clouds and underlays. In the active view they change in the kernel and the scene;
/// a view that is not a system one also keeps them as its overrides. The nodes are sorted by kind when the request
/// first runs, and written sorted, so that a replay does not sort again.
class JTxShowHideRequest : public ZPxChangeRequest {
 public:
  /// A null view is the document's active one.
  explicit JTxShowHideRequest(WNxNodes nodes = {}, bool show = false, ZObRef<ZPxDesignView> view = {});

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

  /// The lists after sorting, in the order in which they are written.
  const WNxNodes& GetCoordinateSystems() const { return m_coordinateSystems; }
  const WNxNodes& GetSceneNodes() const { return m_sceneNodes; }
  const WNxNodes& GetSketches() const { return m_sketches; }
  const WNxNodes& GetFeatures() const { return m_features; }
  const WNxNodes& GetBodies() const { return m_bodies; }
  /// Client features, mesh folders and mesh features.
  const WNxNodes& GetMeshes() const { return m_meshes; }
  const ZObRef<ZPxDesignView>& GetDesignView() const { return m_view; }

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  void Classify(ZPxSceneDoc* doc);
  void ClearLists();
  HBxResult AddUCSWorkgeometries(const ZObRef<WNxNode>& ucs);
  HBxResult AddIFOBaseSolidChilds(const ZObRef<WNxNode>& feature);
  /// Changes the nodes and their scene nodes themselves.
  void ShowHideWithoutDesignView(ZPxSceneDoc* doc, bool isSystemView);
  bool HasOverrides(bool isSystemView) const;
  void RevNotificationField(ZPxSceneDoc* doc, bool bodiesChanged);

  WNxNodes m_coordinateSystems;
  WNxNodes m_sceneNodes;
  WNxNodes m_sketchBlocks;
  WNxNodes m_sketches;
  WNxNodes m_features;
  WNxNodes m_pictures;
  WNxNodes m_bodies;
  WNxNodes m_meshes;
  WNxNodes m_pointClouds;
  WNxNodes m_annotations;
  WNxNodes m_splineDistances;
  WNxNodes m_underlays;
  WNxNodes m_inputNodes;
  ZObRef<WNxNode> m_printerDevice;
  ZObRef<ZPxDesignView> m_view;
  /// The lists hold the sorted input.
  bool m_classified = false;
  bool m_show;
};

namespace JTxShowHideRequestUtils {

/// Adds to `nodes` what a show or hide of everything in a part changes: the nodes that the view, or the active one
/// for null, does not yet show or hide as asked, and those that are shown and hidden in the kernel alone. False,
/// with nothing added, outside a part or without the service that answers for design views.
bool GetNodesForShowHideAll(WNxNodes& nodes, ZPxSceneDoc* doc, ZObRef<ZPxDesignView> view, bool show,
                            bool withAnnotations);

}  // namespace JTxShowHideRequestUtils
