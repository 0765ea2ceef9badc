#include "src/Scene/Components/ZJxSceneUtil.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxComponentPattern.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/Components/ZJxDOFNode.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneContext.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace ZJxSceneUtil {
namespace {

template <class Node>
ZObRef<Node> AddNode(const ZObRef<GJxGroupNode>& parent, const auto& object) {
  if (!parent) return nullptr;
  const auto node = ZObNew<Node>(parent->Segment(), object);
  parent->AddChild(node);
  return node;
}

GJxScenePath PathTo(const ZObRef<WNxNode>& member, Root root) {
  const auto assembly = member ? SceneOf<ZJxAssmNode>(member->GetOwner()) : nullptr;
  const GJxScenePath path = assembly ? assembly->GetNodeScenePath(member->GetNodeId()) : GJxScenePath();
  return root == Root::kWith && !path.IsEmpty() ? GJxScenePath{assembly} + path : path;
}

bool IsUnresolved(const ZObRef<GJxSceneNode>& node) {
  if (const auto instance = ZObRef<GJxInstanceNode>::DynamicCast(node)) return instance->IsInstancedNodeUnresolved();
  const auto pattern = ZObRef<ZJxComponentPatternNode>::DynamicCast(node);
  const auto element = pattern ? pattern->FindChildOfKind<ZJxComponentPatternElementNode>() : nullptr;
  // All elements place the same components.
  return element ? std::ranges::any_of(element->GetChildren(), IsUnresolved) : node.IsTargetUnresolved();
}

const KQxSceneBuilder patternBuilder(WNxComponentPattern::_GetMeta(),
                                     [](KQxComponentNode&, const ZObRef<WNxNode>& node) {
                                       MakeGraphics(ZObRef<WNxComponentPattern>::DynamicCast(node));
                                     });

}  // namespace

ZObRef<KQxComponentNode> GetGraphics(const ZObRef<WNxComponent>& component) {
  return SceneOf<KQxComponentNode>(component);
}

ZObRef<ZJxAssmNode> GetGraphics(const ZObRef<WNxAssembly>& assembly) { return SceneOf<ZJxAssmNode>(assembly); }

ZObRef<ZJxComponentInstanceNode> GetGraphics(const ZObRef<WNxComponentInstance>& instance) {
  return SceneOf<ZJxComponentInstanceNode>(instance);
}

ZObRef<ZJxComponentPatternNode> GetGraphics(const ZObRef<WNxComponentPattern>& pattern) {
  return SceneOf<ZJxComponentPatternNode>(pattern);
}

ZObRef<ZJxComponentPatternElementNode> GetGraphics(const ZObRef<WNxComponentPatternElement>& element) {
  return SceneOf<ZJxComponentPatternElementNode>(element);
}

ZObRef<GJxGroupNode> EnsureParentNode(const ZObRef<WNxNode>& member) {
  const auto element = ZObRef<WNxComponentPatternElement>::DynamicCast(WNxBrowserUtil::GetBrowserParent(member));
  if (element) return MakeGraphics(element);
  return member ? SceneOf<ZJxAssmNode>(member->GetOwner()) : nullptr;
}

ZObRef<ZJxComponentInstanceNode> MakeGraphics(const ZObRef<WNxComponentInstance>& instance) {
  if (const auto node = GetGraphics(instance)) return node;
  // A pattern instance lies in the node of its element, which it must have before anything is added for it.
  const ZObRef<GJxGroupNode> parent = EnsureParentNode(instance);
  if (!parent) return nullptr;
  // An instance that moves into or out of an element keeps the freedoms node that it has.
  if (!SceneOf<ZJxDOFNode>(instance)) AddNode<ZJxDOFNode>(SceneOf<ZJxAssmNode>(instance->GetOwner()), instance);
  if (instance->IsPatternInstance()) return AddNode<ZJxComponentPatternInstanceNode>(parent, instance);
  return AddNode<ZJxComponentInstanceNode>(parent, instance);
}

ZObRef<ZJxComponentPatternNode> MakeGraphics(const ZObRef<WNxComponentPattern>& pattern) {
  const auto node = GetGraphics(pattern);
  return node ? node : AddNode<ZJxComponentPatternNode>(EnsureParentNode(pattern), pattern);
}

ZObRef<ZJxComponentPatternElementNode> MakeGraphics(const ZObRef<WNxComponentPatternElement>& element) {
  const auto node = GetGraphics(element);
  return node || !element ? node
                          : AddNode<ZJxComponentPatternElementNode>(MakeGraphics(element->GetPattern()), element);
}

GJxScenePath GetPathToInstance(const ZObRef<WNxComponentInstance>& instance, Root root) {
  return PathTo(instance, root);
}

GJxScenePath GetPathToPattern(const ZObRef<WNxComponentPattern>& pattern, Root root) { return PathTo(pattern, root); }

GJxScenePath GetEditTargetScenePath() { return GetEditTargetScenePath(QHxDocUtil::GetActiveDocument()); }

GJxScenePath GetEditTargetScenePath(const ZPxSceneDoc* document) {
  const auto root = document ? ZObRef<ZJxAssmNode>::DynamicCast(document->GetSceneRoot()) : nullptr;
  if (!root) return {};
  return root->GetInstanceScenePath(document->GetEditContext()->GetOccurrencePath().MakePassiveOccPath(), true);
}

ZPxSceneDoc* GetActiveDocument(ZPxSceneDoc* document) { return QHxDocUtil::GetEditingDocument(document); }

bool IsLastNodeUnresolved(const GJxScenePath& path) { return IsUnresolved(path.Top()); }

std::vector<GJxScenePath> GetVisibleAndEnabledBodyRefs(std::vector<GJxScenePath> bodies) {
  std::erase_if(bodies, [](const GJxScenePath& path) {
    const GJxSceneContext context(nullptr, path);
    return !context.IsVisible() || !context.IsSelectable();
  });
  return bodies;
}

void SetAssemblySketchesVisible(const ZObRefVect<WNxNode>& nodes) {
  for (const auto& sketch : nodes) {
    if (!sketch.IsKindOf<WNxSketch>()) continue;
    // A sketch whose node is not made yet is shown once it is.
    if (const auto node = SceneOf(sketch, GJxSceneNode::kSketchNode)) SetSceneNodeVisibilityAttr(node, nullptr, true);
    sketch->SetVisible();
  }
}

void SetDisplayListVisibility(const ZObRef<GJxDisplayListItem>& item, bool visible) {
  if (!item) return;
  if (auto* const attribute = item->FindAttribute<GJxVisibilityPrimAttr>()) return attribute->SetVisible(visible);
  item->Attributes().PushNew<GJxVisibilityPrimAttr>(visible);
}

}  // namespace ZJxSceneUtil
