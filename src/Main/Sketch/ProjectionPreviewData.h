#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Modeler/OQxENTITY.h"
#include "host/Scene/GJxDisplayListNode.h"

class KQxComponentNode;
class KVxSketchNode;
class Sketch3dProjectData;
class WNxPart;
class ZPxSceneDoc;

/// Holds the preview of a sketch's projection under the part's component node, drawn in the reference colour.
class ProjectionPreviewDisplayListNode : public GJxDisplayListNode {
  ZOB_CLASS(ProjectionPreviewDisplayListNode, GJxDisplayListNode);

 public:
  ProjectionPreviewDisplayListNode() = default;

 protected:
  ~ProjectionPreviewDisplayListNode() override = default;
};

/// The preview of the geometry of a planar sketch projected along its normal onto faces, bodies and work planes, while
/// a command projects it. There is at most one for each sketch node. The command makes it and ends it; the sketch's
/// display projects all geometry again when it is built, and the geometry that changed when it is updated.
class ProjectionPreviewData {
 public:
  /// A body to project onto, either whole or through some of its faces.
  struct Target {
    OQxBODY body;
    /// Empty for the whole body.
    std::vector<OQxFACE> faces;
    /// Made here, from a work plane, and let go with the targets.
    bool ownsBody = false;
  };

  /// Makes the node's preview, or gives its preview the targets of `data` (which may be null: no targets), and has the
  /// node built again. Nothing happens unless the document shows a part.
  static void CreateProjectionPreviewData(ZPxSceneDoc& doc, KVxSketchNode& node, const Sketch3dProjectData* data);
  static void DestroyProjectionPreviewData(const KVxSketchNode& node);
  static void ProjectionPreviewForAllSketchGeometry(KVxSketchNode& node);
  static void ProjectionPreviewIncrementalUpdate(KVxSketchNode& node, const std::vector<WNxSketchOccGeom>& geometries);
  /// Null when the node has no preview.
  static ProjectionPreviewData* GetProjectionPreviewData(const KVxSketchNode& node);

  ProjectionPreviewData(ZObRef<WNxPart> part, const Sketch3dProjectData* data);
  /// A copy shows what the original shows, but neither the node nor any body is its own: only the original takes the
  /// node from the scene and lets its tool bodies go.
  ProjectionPreviewData(const ProjectionPreviewData& other);
  ProjectionPreviewData& operator=(const ProjectionPreviewData& other);
  ~ProjectionPreviewData();

  void InitializeProjectionTargets(const Sketch3dProjectData* data);
  void ClearProjectionTargets();
  /// While the sketch is edited, and there is something to project onto.
  bool ShouldShowPreview(const KVxSketchNode& node) const;
  void DoProjectionPreviewForAllSketchGeometry(KVxSketchNode& node);
  void DoProjectionPreviewIncrementalUpdate(KVxSketchNode& node, const std::vector<WNxSketchOccGeom>& geometries);

  const ZObRef<ProjectionPreviewDisplayListNode>& GetPreviewNode() const { return m_previewNode; }
  const std::vector<Target>& GetTargets() const { return m_targets; }
  /// The preview items of one sketch geometry; empty when it has none.
  ZObRefVect<GJxDisplayListItem> GetItems(const WNxSketchOccGeom& geometry) const;

 private:
  void DoProjectionPreview(const std::vector<WNxSketchOccGeom>& geometries, const OgmVector3d& normal);
  void ProjectGeometry(const WNxSketchOccGeom& geometry, const OgmVector3d& normal, GJxDisplayList& list);
  void RemoveDisplayListItemsForGeom(const WNxSketchOccGeom& geometry, GJxDisplayList& list);
  /// Takes the node from the scene if it is this preview's, and lets the targets go.
  void Release();

  ZObRef<WNxPart> m_part;
  ZObRef<KQxComponentNode> m_componentNode;
  ZObRef<ProjectionPreviewDisplayListNode> m_previewNode;
  std::vector<Target> m_targets;
  std::map<WNxSketchOccGeom, ZObRefVect<GJxDisplayListItem>> m_items;
  /// False for a copy.
  bool m_ownsNode = true;
};
