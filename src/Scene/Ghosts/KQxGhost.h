#pragma once

#include <set>

#include "host/Graphics/HWxMaterial.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxBodyDLNode.h"
#include "host/Scene/GJxGroupNode.h"
#include "src/Scene/Manipulators/KQxBBoxPreview.h"

class KQxGhostGraphics;
class KQxGhostMgr;
class VYxBodyNode;
class VYxPartNode;
class ZJxComponentInstanceNode;
class ZPxSceneDoc;

/// Holds the ghost nodes of one manager, under the root of its document's scene.
class KQxGhostGroupNode : public GJxGroupNode {
  ZOB_CLASS(KQxGhostGroupNode, GJxGroupNode);

 public:
  KQxGhostGroupNode(KQxGhostMgr* manager, const ZObRef<GJxGroupNode>& root) : m_manager(manager), m_root(root) {}

  KQxGhostMgr* GetManager() const { return m_manager; }
  const ZObRef<GJxGroupNode>& GetRoot() const { return m_root; }

 protected:
  ~KQxGhostGroupNode() override = default;

 private:
  KQxGhostMgr* m_manager;
  ZObRef<GJxGroupNode> m_root;
};

/// The ghost of one body of a loaded component: the body's faces and edges, placed by the graphics' transform.
class KQxGhostNode : public GJxBodyDLNode {
  ZOB_CLASS(KQxGhostNode, GJxBodyDLNode);

 public:
  KQxGhostNode(KQxGhostGraphics* graphics, const ZObRef<VYxBodyNode>& body) : m_graphics(graphics), m_body(body) {}

  /// Fills the list from the body; false when the graphics is not initialised or the refresh fails.
  bool Build();
  /// Takes the colours and the placement of the graphics.
  bool RefreshGhostNode();
  bool IsCreated() const { return m_created; }
  const ZObRef<VYxBodyNode>& GetBodyNode() const { return m_body; }

  OgmMatrix3d Matrix(const GJxSceneContext* = nullptr) const override { return m_matrix; }
  void Render(GJxRenderContext& context) override;

 protected:
  ~KQxGhostNode() override = default;
  void BuildDisplayList(GJxDisplayList& list) override;

 private:
  void ApplyLook(GJxBodyDisplayList& list) const;

  bool m_created = false;
  KQxGhostGraphics* m_graphics;
  ZObRef<VYxBodyNode> m_body;
  OgmMatrix3d m_matrix;
};

/// The ghost of a component that is not loaded: a box of the extent its file was last saved with.
class KQxGhostBBoxNode : public KQxBBoxPreviewNode {
  ZOB_CLASS(KQxGhostBBoxNode, KQxBBoxPreviewNode);

 public:
  explicit KQxGhostBBoxNode(KQxGhostGraphics* graphics) : m_graphics(graphics) {}

  void SetCreated(bool created) { m_created = created; }
  bool IsCreated() const { return m_created; }
  /// Takes the colours and the placement of the graphics.
  bool RefreshGhostBBoxNode();
  void Render(GJxRenderContext& context) override;

 protected:
  ~KQxGhostBBoxNode() override = default;

 private:
  bool m_created = false;
  KQxGhostGraphics* m_graphics;
};

/// The ghost of one occurrence of a component, which follows a transform given by its caller. Its nodes are made on
/// the first refresh of the manager, and made anew when a setter has changed something.
class KQxGhostGraphics {
 public:
  /// Which bodies stand for the component: its own (0), or those that the assemblies above it show in their place.
  enum BodyType : int32_t { kOwnBodies = 0, kOverrideBodies = 1, kEditTargetBodies = 2 };

  KQxGhostGraphics(uint32_t id, const ZObRef<KQxGhostGroupNode>& group, const WNxOccurrencePath& path, bool owned,
                   BodyType bodyType);
  /// Asks its manager to take it back, unless that manager is deleting it.
  virtual ~KQxGhostGraphics();
  KQxGhostGraphics(const KQxGhostGraphics&) = delete;

  uint32_t GetId() const { return m_id; }
  bool IsOwnedByManager() const { return m_owned; }
  const ZObRef<KQxGhostGroupNode>& GetGroupNode() const { return m_group; }

  void SetVisibility(bool visible) { Change(m_visible, visible); }
  void ShowFaces(bool show) { Change(m_showFaces, show); }
  void ShowEdges(bool show) { Change(m_showEdges, show); }
  void ShowSilhouettes(bool show) { Change(m_showSilhouettes, show); }
  /// Also makes the edges take this colour from then on.
  void SetEdgesColor(const HWxColor& color);
  void SetSilhouettesColor(const HWxColor& color) { Change(m_silhouetteColor, color); }
  /// From the space of the component to that of the top assembly.
  void SetXform(const OgmMatrix3d& transform) { Change(m_transform, transform); }
  /// Mirrors bodies other than solids in the XY plane before the transform.
  void SetMirorrSurfaceBody(bool mirror) { Change(m_mirror, mirror); }

  const HWxColor& GetEdgesColor() const { return m_edgeColor; }
  const HWxColor& GetSilhouettesColor() const { return m_silhouetteColor; }
  const HWxMaterial& GetMaterialStyle() const { return m_material; }
  const OgmMatrix3d& GetXform() const { return m_transform; }
  BodyType GetBodyType() const { return m_bodyType; }
  bool IsInitialized() const { return m_initialized; }
  bool IsDirty() const { return m_dirty; }
  bool IsVisible() const { return m_visible; }
  bool AreFacesShown() const { return m_showFaces; }
  bool AreEdgesShown() const { return m_showEdges; }
  bool AreSilhouettesShown() const { return m_showSilhouettes; }
  bool IsEdgeColorSet() const { return m_edgeColorSet; }
  bool IsMirrored() const { return m_mirror; }
  /// The ghost nodes, or the one ghost box node.
  const ZObRefVect<GJxSceneNode>& GetNodes() const { return m_nodes; }
  const GJxScenePath& GetScenePath() const { return m_scenePath; }

  /// Builds the nodes for the bodies of that type; false when the occurrence cannot be resolved.
  bool Initialize(BodyType bodyType);
  /// Initialises if need be, then brings the nodes up to date.
  bool Refresh();
  /// Takes the nodes from the group and deletes them.
  void RemoveGhostNodes(bool invalidate);

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    m_dirty = true;
  }
  bool InitializeLoaded();
  bool InitializeUnloaded();
  void AddNode(const ZObRef<GJxSceneNode>& node);
  /// The scene path of the occurrence, and its transform; false when it has no scene.
  bool Path2Path(GJxScenePath* scenePath, OgmMatrix3d* transform) const;
  ZObRef<VYxBodyNode> FindOverrideBodyNode(const ZObRef<VYxBodyNode>& body) const;

  ZObRef<KQxGhostGroupNode> m_group;
  ZObRef<VYxPartNode> m_componentNode;
  ZObRef<ZJxComponentInstanceNode> m_instanceNode;
  OgmMatrix3d m_transform;
  WNxOccurrencePath m_path;
  ZObRefVect<GJxSceneNode> m_nodes;
  uint32_t m_documentType = 0x8000;
  BodyType m_bodyType;
  GJxScenePath m_scenePath;
  HWxMaterial m_material;
  HWxColor m_edgeColor{1, 1, 1, 1};
  HWxColor m_silhouetteColor{1, 1, 1, 1};
  uint32_t m_id;
  bool m_owned;
  bool m_initialized = false;
  bool m_dirty = true;
  bool m_visible = false;
  bool m_showEdges = true;
  bool m_showFaces = true;
  bool m_showSilhouettes = false;
  bool m_edgeColorSet = false;
  bool m_mirror = false;
};

/// Shows chosen occurrences of a document's components as ghosts, under a group node of its own in the document's
/// scene.
class KQxGhostMgr {
 public:
  explicit KQxGhostMgr(ZPxSceneDoc* doc) : m_doc(doc) {}
  virtual ~KQxGhostMgr() { (void)Destroy(); }
  KQxGhostMgr(const KQxGhostMgr&) = delete;

  /// Hangs the group node under the scene root; true also when already done.
  bool Initialize();
  /// Removes every graphics and the group node; deletes the graphics that it owns.
  bool Destroy();
  bool IsInitialized() const { return m_initialized; }
  const ZObRef<KQxGhostGroupNode>& GetGroupNode() const { return m_group; }

  /// Null while not initialised. `owned`: the manager deletes it; else the caller does, after removing it or not.
  KQxGhostGraphics* CreateGraphics(const WNxOccurrencePath& path, bool owned, KQxGhostGraphics::BodyType bodyType);
  /// False for a graphics of another manager or none. An owned graphics is deleted.
  bool RemoveGraphics(KQxGhostGraphics* graphics);
  /// Brings every graphics up to date; false when one of them cannot be.
  bool Invalidate(bool updateViews);
  size_t GetGraphicsCount() const { return m_graphics.size(); }

 private:
  struct ById {
    bool operator()(const KQxGhostGraphics* a, const KQxGhostGraphics* b) const { return a->GetId() < b->GetId(); }
  };
  friend KQxGhostGraphics;

  void Delete(KQxGhostGraphics* graphics);
  /// Takes a graphics that is being deleted out of the set, with its nodes.
  void Forget(KQxGhostGraphics* graphics);

  ZPxSceneDoc* m_doc;
  uint32_t m_nextId = 1;
  ZObRef<KQxGhostGroupNode> m_group;
  ZObRef<GJxGroupNode> m_root;
  std::set<KQxGhostGraphics*, ById> m_graphics;
  bool m_deleting = false;
  bool m_initialized = false;
};
