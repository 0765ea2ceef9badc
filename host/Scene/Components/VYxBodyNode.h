#pragma once

#include "host/Kernel/Parts/WNxBody.h"
#include "host/Scene/GJxBodyDLNode.h"
#include "host/Scene/GJxExtra.h"

class VYxBodyOutline;
class VYxPartNode;
class ZPxRenderingStyle;

/// Shows a body of a part, or one that an assembly has made. A surrogate shows an earlier shape of another body node's
/// body, and has no tag.
class VYxBodyNode : public GJxExtended<VYxBodyNode, GJxBodyDLNode> {
  ZOB_CLASS(VYxBodyNode, GJxBodyDLNode);

 public:
  enum class SubType : uint8_t { kPlain = 0, kWeld = 1, kSimulation = 2 };

  class Extra : public GJxNodeExtra<VYxBodyNode, Extra> {
   public:
    virtual void CtorInit(VYxBodyNode&) {}
    virtual void OpacityInit(VYxBodyNode&) {}
    /// Gives the node the present shapes of its body.
    virtual void GetModelerBody(VYxBodyNode&) {}
    virtual void PopulateBodyDL(VYxBodyNode&, GJxBodyDisplayList&) {}
    virtual void PopulateBodyOutline(VYxBodyNode&, bool /*drawOutline*/) {}
    /// This sets the node's user visibility; false for a node that has none.
    virtual bool SetVisibility(VYxBodyNode& node, const ZObRef<WNxNode>& feature, bool visible, bool applyToBody);
    virtual bool SetOpaque(VYxBodyNode&, bool /*opaque*/) { return false; }
    /// The path to what the active document edits; false when it is no assembly.
    virtual bool GetEditTargetScenePath(GJxScenePath&) { return false; }
  };

  /// From the root of the active assembly's scene to the component that is edited in its window; false when the active
  /// document is no assembly.
  static bool GetEditTargetScenePath(GJxScenePath& path) { return Extra::Head().GetEditTargetScenePath(path); }

  /// Paints every face and edge that is added in one colour, to show what an update has made anew.
  static inline bool c_bColorTagChanges = false;

  /// `part` is null for a body of an assembly.
  VYxBodyNode(const ZObRef<VYxPartNode>& part, const ZObRef<WNxBody>& body, bool visible,
              SubType subType = SubType::kPlain);
  /// A surrogate for `source`.
  VYxBodyNode(const ZObRef<VYxPartNode>& part, const VYxBodyNode& source, std::vector<OQxBODY> shapes,
              SubType subType = SubType::kPlain);

  ENodeType NodeType() const override { return kBodyNode; }
  const ZObRef<WNxBody>& GetBody() const { return m_body; }
  const ZObRef<VYxPartNode>& GetPartNode() const { return m_part; }
  SubType GetSubType() const { return m_subType; }
  WNxBody::Type GetType() const { return m_type; }
  WNxBody::Use GetUse() const { return m_use; }
  void SetTypeAndUse(WNxBody::Type type, WNxBody::Use use);
  bool IsConstructionSurface() const {
    return m_type == WNxBody::Type::kSurface && m_use == WNxBody::Use::kConstruction;
  }

  /// One for each of the node's shapes.
  const std::vector<uint32_t>& GetNodeIds() const { return m_nodeIds; }
  bool IsMultiBody() const { return m_multiBody; }
  void SetNodeIds(std::vector<uint32_t> ids, bool multiBody);
  using GJxSceneNode::GetNodeId;
  /// 0 for a shape that is not the node's.
  uint32_t GetNodeId(const OQxBODY& shape) const;

  /// A node is active once it has taken its shapes from its body; asking for them activates it.
  bool IsActive() const { return m_active; }
  void Activate() const;
  /// Whether every entity of the display list still lies in one of the node's shapes.
  bool ActivatedEntitiesAreOK() const;
  /// In a multi-body node some may be null.
  const std::vector<OQxBODY>& GetModelerBodies() const;
  /// The first that is not null.
  OQxBODY GetModelerBody() const;
  bool IsModelerBodyNull() const { return !GetModelerBody(); }
  void SetModelerBodies(std::vector<OQxBODY> shapes);
  /// The entity of the node's shapes that `entity` stands for; null when there is none.
  OQxENTITY Activate(const OQxDualCurrency& entity) const;
  OQxFACE ActivateFace(const OQxDualCurrency& face) const { return OQxFACE(Activate(face)); }
  OQxEDGE ActivateEdge(const OQxDualCurrency& edge) const { return OQxEDGE(Activate(edge)); }
  /// Follows the node from shape to shape.
  std::weak_ptr<const OQxDualCurrencySynchronizer> DualCurrencySynchronizer() const;

  /// Up to date.
  GJxBodyDisplayList& GetBodyDL() const { return GetBodyDisplayList(); }
  /// Makes the display list anew, at once.
  void PopulateBodyDL();
  void RecordFaceEdge(const OQxFACE& face, const OQxEDGE& edge) { m_faceEdges[face].push_back(edge); }
  /// The edges recorded for a face when it was added to the display list, the latest first.
  std::vector<OQxEDGE> GetFaceEdges(const OQxDualCurrency& face) const;
  /// The first texture made for each decal in the present display list, by the decal's id.
  std::map<uint32_t, SmartPtr<GJxPrimitiveAttr>>& DecalTextures() { return m_decalTextures; }

  /// For highlights: see `GJxBodyDisplayList`.
  void DrawFaces(GJxGraphicsContext& graphics) const { GetBodyDL().DrawFaces(graphics); }
  void DrawEdges(GJxGraphicsContext& graphics) const { GetBodyDL().DrawEdges(graphics); }
  void DrawFace(const OQxDualCurrency& face, GJxGraphicsContext& graphics) const {
    GetBodyDL().DrawFace(face, graphics);
  }
  void DrawEdge(const OQxDualCurrency& edge, GJxGraphicsContext& graphics) const {
    GetBodyDL().DrawEdge(edge, graphics);
  }
  void DrawEdges(const OQxDualCurrency& face, GJxGraphicsContext& graphics) const;
  void DrawSilhouettes(const OQxDualCurrency& face, GJxGraphicsContext& graphics) const {
    GetBodyDL().DrawSilhouettes(face, graphics);
  }

  /// Null until `PopulateBodyOutline` has been called.
  VYxBodyOutline* GetBodyOutline() const { return m_outline.get(); }
  VYxBodyOutline& EnsureBodyOutline();
  void PopulateBodyOutline(bool drawOutline) { Extra::Head().PopulateBodyOutline(*this, drawOutline); }
  /// Whether a highlight shows the outline in place of the body.
  bool ShouldDrawBodyOutline() const { return m_drawOutline; }
  void SetDrawBodyOutline(bool draw) { m_drawOutline = draw; }

  /// With `applyToBody` the body is shown or hidden too; with a `feature`, all features of its surface.
  bool SetVisible(const ZObRef<WNxNode>& feature, bool applyToBody) {
    return Extra::Head().SetVisibility(*this, feature, true, applyToBody);
  }
  bool SetInvisible(const ZObRef<WNxNode>& feature, bool applyToBody) {
    return Extra::Head().SetVisibility(*this, feature, false, applyToBody);
  }
  bool IsOpaque() const;
  /// False when that changes nothing: only construction surfaces can be translucent.
  bool SetOpaque(bool opaque) { return Extra::Head().SetOpaque(*this, opaque); }
  /// The node's own colour; null when it has that of its part.
  ZObRef<ZPxRenderingStyle> GetColor() const;
  void SetColor(const ZObRef<ZPxRenderingStyle>& style);

  bool IsSurrogate() const { return m_isSurrogate; }
  /// The surrogate that is shown in this node's place while an assembly is rolled back.
  bool HasSurrogateNode() const { return m_surrogate.IsLoaded(); }
  ZObRef<VYxBodyNode> GetSurrogateNode() const { return m_surrogate; }
  void SetSurrogateNode(const ZObRef<VYxBodyNode>& surrogate);
  /// Shows other shapes than the body's, until the node is next told that its geometry has changed.
  void SetSurrogateBodyDL(std::vector<OQxBODY> shapes);

  BBox BoundingBox(const GJxSceneContext* context = nullptr) const override;
  void Render(GJxRenderContext& context) override;

 protected:
  ~VYxBodyNode() override;

  void BuildDisplayList(GJxDisplayList& list) override;
  void DropGraphics() override;

 private:
  ZObRef<VYxPartNode> m_part;
  ZObRef<WNxBody> m_body;
  ZObField<ZObRef<VYxBodyNode>> m_surrogate;
  SubType m_subType;
  WNxBody::Type m_type = WNxBody::Type::kSolid;
  WNxBody::Use m_use = WNxBody::Use::kModel;
  bool m_isSurrogate = false;
  bool m_multiBody = false;
  bool m_drawOutline = false;
  bool m_active = false;
  std::vector<uint32_t> m_nodeIds;
  std::vector<OQxBODY> m_shapes;
  std::shared_ptr<OQxDualCurrencySynchronizer> m_synchronizer = std::make_shared<OQxDualCurrencySynchronizer>();
  std::unordered_map<OQxFACE, std::vector<OQxEDGE>> m_faceEdges;
  std::map<uint32_t, SmartPtr<GJxPrimitiveAttr>> m_decalTextures;
  std::unique_ptr<VYxBodyOutline> m_outline;
};
