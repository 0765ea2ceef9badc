#pragma once

#include "host/Scene/Components/VYxBodyNode.h"

class VYxFaceProxy;

/// Fills the display lists of body nodes, and keeps the nodes in step with their bodies.
class VYxBodyNodeEx : public VYxBodyNode::Extra {
 public:
  bool IsKestrale() const override { return true; }

  void CtorInit(VYxBodyNode& node) override;
  void OpacityInit(VYxBodyNode& node) override;
  void OnInitialize(VYxBodyNode& node) override;
  void OnTerminate(VYxBodyNode& node) override;
  bool OnEvent(VYxBodyNode& node, const ZObEvent& event) override;
  void Erased(VYxBodyNode& node) override;
  void GetModelerBody(VYxBodyNode& node) override;
  bool SetVisibility(VYxBodyNode& node, const ZObRef<WNxNode>& feature, bool visible, bool applyToBody) override;
  bool SetOpaque(VYxBodyNode& node, bool opaque) override;
  void PopulateBodyOutline(VYxBodyNode& node, bool drawOutline) override;
  bool GetEditTargetScenePath(GJxScenePath& path) override;

  /// The steps of this are virtual, so that a later hook can replace any one of them.
  void PopulateBodyDL(VYxBodyNode& node, GJxBodyDisplayList& list) override;
  virtual void PopulateBodyDLFace(VYxBodyNode& node, const OQxFACE& face, GJxBodyDisplayList& list);
  virtual void PopulateBodyDLEdge(VYxBodyNode& node, const OQxEDGE& edge, bool wireOrMixed, GJxBodyDisplayList& list);
  virtual void PopulateFaceEdgeMap(VYxBodyNode& node, const OQxFACE& face);
  /// Forgets the textures that the faces of the node's decals share.
  virtual void ClearDecalCache(VYxBodyNode& node);
  virtual void ProcessFaceColorData(VYxBodyNode& node, const OQxFACE& face, GJxBodyDisplayList& list);
  /// Null for a face that no feature made.
  virtual SmartPtr<VYxFaceProxy> MakeFaceProxy(VYxBodyNode& node, const OQxFACE& face);

 private:
  /// Whether the body is drawn only as an outline, because all that makes it has been rolled away.
  static bool IsOutlineOnly(const VYxBodyNode& node);
  static void TakeBodyData(VYxBodyNode& node);
  ZObRef<ZPxRenderingStyle> FindFaceStyle(const VYxBodyNode& node, const std::u16string& name);

  /// Styles by name, while one list is being populated.
  std::map<std::u16string, ZObRef<ZPxRenderingStyle>>* m_faceStyles = nullptr;
};

/// The scene of the active view has to work out its colours again, since something that may have had one is gone.
void InvalidateDesignViewColors(const ZObRefBase& anyObjectOfDocument);
