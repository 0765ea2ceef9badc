#pragma once

#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Scene/Components/ZJxSceneUtil.h"

/// How the node of a work feature keeps up with its document.
namespace KQxWorkFeatureNodeUtil {

/// Tags the node with its logical object, and subscribes it to the news of that.
void Follow(GJxSceneNode& node, const ZObRef<WNxComponent>& component);
bool OnEvent(GJxSceneNode& node, const ZObEvent& event);
void Erased(GJxSceneNode& node);
/// For a new axis or point of a component that is edited in place. The request that makes a plane sees to that.
void KeepSeenWhileEdited(const ZObRef<GJxSceneNode>& node, const ZObRef<WNxComponent>& component);
/// A new stack, which holds the visibility that `object` has in the model and then `look`.
void SetupAttributes(GJxSceneNode& node, const WNxNode& object, const SmartPtr<KQxWorkGeometryAttribute>& look,
                     float opacity);

}  // namespace KQxWorkFeatureNodeUtil

/// What the extensions of planes, axes and points share. The three attribute classes are those of the user's features,
/// of the origin's, and of those of a coordinate system.
template <class Node, class Geometry, class UserLook, class OriginLook, class UCSLook>
class KQxWorkFeatureNodeEx : public Node::Extra {
 public:
  explicit KQxWorkFeatureNodeEx(float opacity)
      : m_opacity(opacity), m_builder(Geometry::_GetMeta(), [this](KQxComponentNode& owner, const auto& object) {
          BuildMissingNode(owner, ZObRef<Geometry>::DynamicCast(object));
        }) {}

  bool IsKestrale() const override { return true; }
  void SetVisible(Geometry& geometry) override { geometry.SetVisible(); }
  GJxScenePath GetEditTargetScenePath() const override { return ZJxSceneUtil::GetEditTargetScenePath(); }

  void OnInitialize(Node& node) override { KQxWorkFeatureNodeUtil::Follow(node, node.GetComponent()); }
  void OnTerminate(Node& node) override { GJxDataUtil::GetSceneTagMap().DetachScene(node); }
  bool OnEvent(Node& node, const ZObEvent& event) override { return KQxWorkFeatureNodeUtil::OnEvent(node, event); }
  void Erased(Node& node) override { KQxWorkFeatureNodeUtil::Erased(node); }

  void InitializeData(Node& node) override {
    if (node.GetGeometry()) node.SetNodeId(node.GetGeometry()->GetNodeId());
  }

  void SetupAttributes(Node& node) override {
    if (!node.GetGeometry()) return;
    node.SetBaseGeometry(node.GetGeometry()->IsBaseGeometry());
    node.SetUCSGeometry(node.GetGeometry()->IsUCSGeometry());
    KQxWorkFeatureNodeUtil::SetupAttributes(node, *node.GetGeometry(), MakeLook(node), m_opacity);
  }

  void UpdateCache(Node& node, uint32_t flags) override {
    const auto geometry = ZObRef<Geometry>::DynamicCast(node.GetGeometry());
    if (!geometry) return;
    if (flags & Node::kSceneVisibility) node.SetSceneVisible(geometry->IsSceneVisible());
    if (flags & (Node::kPlacement | Node::kRedraw)) node.SetMatrix(PlacementOf(*geometry));
  }

  ZObRef<Node> BuildSceneNode(const ZObRef<WNxComponent>& component, const ZObRef<Geometry>& geometry,
                              bool existing) override {
    // An update of the component may have come first, and made the node.
    if (const auto node = SceneOf<Node>(geometry); node || existing) return node;
    const auto parent = SceneOf<KQxComponentNode>(component);
    if (!parent || !geometry) return nullptr;
    const auto node = ZObNew<Node>(parent->Segment(), component, geometry);
    node->Initialize(geometry);
    parent->AddChild(node);
    KQxWorkFeatureNodeUtil::KeepSeenWhileEdited(node, component);
    return node;
  }

 private:
  virtual OgmMatrix3d PlacementOf(const Geometry& geometry) const = 0;
  /// Sizes a node to the model, without changing the model.
  virtual void Fit(Node&) {}

  static SmartPtr<KQxWorkGeometryAttribute> MakeLook(Node& node) {
    if (node.IsUCSGeometry()) return ZObNew<UCSLook>(node.Segment());
    if (node.IsBaseGeometry()) return ZObNew<OriginLook>(node.Segment());
    return ZObNew<UserLook>(node.Segment());
  }

  void BuildMissingNode(KQxComponentNode& owner, const ZObRef<Geometry>& geometry) {
    const auto node =
        geometry->IsWorkGeometry() ? BuildSceneNode(owner.GetLogicalComponent(), geometry, false) : nullptr;
    if (node && (!node->RestoreExtent() || geometry->IsAutoResizable())) Fit(*node);
  }

  float m_opacity;
  KQxSceneBuilder m_builder;
};
