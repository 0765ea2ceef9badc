// Design views applied to instances of components outside the document's own scene, and the surrogate bodies of the
// surface-repair environment kept in step with the document's views.
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/Cached/ZJxCachedGraphicsInstanceNode.h"
#include "host/Framework/DesignViews/OZxDesignViewUtil.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/DesignViews/KQxDVOccColorModifier.h"
#include "src/DesignViews/KQxDVOccVisibilityModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/DesignViews/ZJxDVOccBackgroundModifier.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace KQxDesignViewUtil {

namespace {

// These two go to the colour and background attributes that ApplyModifierToInstance builds; a
// visibility attribute asks its modifier for a priority instead.
constexpr GJxAttributePriority kInstanceColorPriority = 2;
constexpr GJxAttributePriority kInstanceRolePriority = 3;

using Modifier = ZPxDesignViewModifier;

// Null when the document has no styles, no rendering collection or no rendering style under that
// name, so the result must be tested before an attribute is built on it.
ZObRef<ZPxRenderingStyle> StyleNamed(ZPxSceneDoc& doc, std::u16string_view name) {
  auto* const styles = GetDocInterface<OZxStyles>(&doc);
  const auto appearances = styles ? styles->GetCollection(NZxStylesManager::c_RenderingCollection) : nullptr;
  return appearances ? ZObRef<ZPxRenderingStyle>::DynamicCast(appearances->GetStyleByName(name, ZPxStyleFilter::kAll))
                     : nullptr;
}

// Turns one modifier into attributes on the stack. The first kind that matches decides, and a kind
// not tested here adds nothing. The modifier's path is resolved in the document and then put
// behind the base: with base [Assembly] and path [A, B], the attribute is aimed at [Assembly, A,
// B].
void ApplyModifierToInstance(GJxSceneNode& instance, ZPxSceneDoc& doc, const GJxScenePath& base,
                             const ZObRef<Modifier>& modifier, GJxAttributeStack& stack) {
  const auto* const occurrence = ZObDynamicCast<KQxDesignViewOccModifier>(modifier.Get());
  GJxScenePath path;
  if (modifier->IsDynCast(Modifier::kOccurrenceVisibility)) {
    const auto* const visibility = ZObDynamicCast<KQxDVOccVisibilityModifier>(modifier.Get());
    // Without a resolved path the attribute would have no target, so such a modifier is passed
    // over.
    if (!visibility || !visibility->GetScenePath(doc, path)) return;
    const auto attribute = ZObNew<GJxSceneVisibilityAttr>(instance.Segment(), true);
    attribute->SetVisibility(visibility->IsVisible());
    attribute->SetPendingPath(base + path);
    attribute->SetPriority(visibility->GetDefaultPriority(*attribute));
    stack.Push(attribute);
  } else if (modifier->IsDynCast(Modifier::kOccurrenceColor)) {
    const auto* const color = ZObDynamicCast<KQxDVOccColorModifier>(modifier.Get());
    const auto style = color ? StyleNamed(doc, color->GetColor()) : nullptr;
    // The style is null whenever the colour modifier is, so testing the style first also protects
    // the call on color.
    if (!style || !color->GetScenePath(doc, path)) return;
    const auto attribute = ZObNew<VYxPartDrawAttr>(instance.Segment(), style, kInstanceColorPriority);
    attribute->SetPendingPath(base + path);
    stack.Push(attribute);
  } else if (modifier->IsDynCast(Modifier::kBackground)) {
    const auto* const background = ZObDynamicCast<ZJxDVOccBackgroundModifier>(modifier.Get());
    // An enabled modifier adds nothing; the background role is given for a disabled one.
    if (!background || background->IsEnabled() || !occurrence->GetScenePath(doc, path)) return;
    const auto attribute =
        ZObNew<VYxPartRoleAttr>(instance.Segment(), VYxPartRoleAttr::kBackground, kInstanceRolePriority);
    attribute->SetPendingPath(base + path);
    stack.Push(attribute);
  } else if (modifier->IsDynCast(Modifier::kGroup)) {
    // Children share the base and the stack, so however deep the groups are nested, their
    // attributes end up in one flat stack in the order of the children.
    for (const auto& child : modifier->GetChildModifiers()) ApplyModifierToInstance(instance, doc, base, child, stack);
  }
}

/// The surface-repair environment of the document, while it is in use; null otherwise.
const KQxCommandCtx* RepairEnvironmentOf(const ZPxSceneDoc* doc) {
  const KQxCommandCtx* const repair = doc ? doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kSurfaceRepair) : nullptr;
  return repair && repair->IsEnabled() ? repair : nullptr;
}

}  // namespace

// Adds to the stack that the instance already has and clears nothing from it first, so a caller
// that replaces one view by another must deal with the earlier attributes itself.
void ApplyDesignView(const ZObRef<GJxInstanceNode>& instance, ZPxSceneDoc* doc, const ZObRef<ZPxDesignView>& view) {
  if (!doc || !instance || !view) return;
  if (!instance->GetAttributeStack()) instance->SetAttributeStack(ZObNew<GJxAttributeStack>(instance->Segment()));
  GJxScenePath base;
  // The base stays empty when the instance does not place an assembly; the paths of the modifiers
  // are then used as they are.
  if (const auto assembly = ZObRef<ZJxAssmNode>::DynamicCast(instance->InstancedNode())) base.Push(assembly);
  ZPxDesignViewModifierIterator modifiers(view);
  while (const auto modifier = modifiers.GetNext())
    ApplyModifierToInstance(*instance, *doc, base, modifier, *instance->GetAttributeStack());
}

// Copies the path without a leading scene root and, where the last node places a component, adds
// that component. For a component instance B in an assembly document, [root, A, B] becomes [A, B,
// component of B]. An invalid path gives false and leaves the output as it was. The two arguments
// must be different objects, because the output is cleared before the input is read.
bool MakeDVAttributePath(const GJxScenePath& path, GJxScenePath& attributePath) {
  if (!path.IsValid()) return false;
  attributePath.Clear();
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(path.Root());
  for (size_t i = 0; i < path.Size(); ++i) {
    if (i == 0 && doc && path[i] == ZObRefBase(doc->GetSceneRoot())) continue;
    attributePath.Push(path[i]);
  }
  // A cached instance keeps its attributes under the component that it places.
  if (const auto cached = ZObRef<ZJxCachedGraphicsInstanceNode>::DynamicCast(attributePath.Top())) {
    if (cached->InstancedNode()) attributePath.Push(cached->InstancedNode());
    return true;
  }
  // TODO(KQxSimulationInstanceNode): a simulation instance on the way keeps the path as it is.
  const auto top = ZObRef<ZJxComponentInstanceNode>::DynamicCast(attributePath.Top());
  // The document that owns the last node decides, not the one at the root of the path: outside an
  // assembly document the path stays as copied.
  const ZPxSceneDoc* const owner = top ? ZPxSceneDoc::Of(top) : nullptr;
  if (owner && owner->GetDocumentType() == OZxDocument::kAssembly) {
    if (const auto component = top->GetComponentNode()) attributePath.Push(component);
  }
  return true;
}

// Outside the repair environment only a body is touched, and it becomes legally visible whatever
// the flag says. Inside it, the flag goes to the surrogate of a body, or to a 3D sketch node
// itself, on the occurrence under edit.
void SynchNodeVisibilityInRE(const ZObRef<GJxSceneNode>& node, bool visible) {
  if (!node) return;
  ZPxSceneDoc* const doc = ZPxSceneDoc::Of(node);
  const auto body = ZObRef<VYxBodyNode>::DynamicCast(node);
  if (!RepairEnvironmentOf(doc)) {
    if (body) KQxSceneNodeUtil::MakeNodeLegallyVisible(body);
    return;
  }
  if (!node.IsKindOf<K3xSketch3dNode>() && !(body && body->HasSurrogateNode())) return;
  const ZObRef<GJxSceneNode> shown = body ? ZObRef<GJxSceneNode>(body->GetSurrogateNode()) : node;
  if (!shown) return;
  GJxScenePath path = GetEditContextScenePath(QHxDocUtil::GetTopMostDocument(doc));
  path.Push(shown);
  // The earlier occurrence attribute goes first, so that the new one does not stand beside an
  // outdated one.
  KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(shown, KQxSceneNodeUtil::RootRefresh::kDirty);
  KQxSceneNodeUtil::MakeNodeOccurenceVisible(shown, path, {.occurrence = visible, .child = false, .transient = false});
  if (!body) return;
  // The surrogate stands in for the body here, so the body's own node is taken out of sight, even
  // when the surrogate is being hidden.
  KQxSceneNodeUtil::MakeNodeLegallyInvisible(body);
  // The visibility call above needs the path through the surrogate, while the colour lookup needs
  // the document's own nodes. The path is rewritten in place, so this must stay between the two.
  AdjustScenePathInRE(path);
  SynchBodyColorInRE(body, QHxDocUtil::GetTopMostDocument(doc), path);
}

// Rewrites [Component, surrogate part, surrogate body] as [Component, body]. A path without a
// surrogate part comes out unchanged.
void AdjustScenePathInRE(GJxScenePath& path) {
  if (!path.IsValid()) return;
  GJxScenePath adjusted;
  for (const auto& node : path) {
    const auto part = ZObRef<VYxPartNode>::DynamicCast(node);
    if (!part || !part->IsSurrogate()) {
      adjusted.Push(node);
      continue;
    }
    // The surrogate part stands for the document's own: its node is followed by the original of the top node.
    ZObRef<GJxSceneNode> original;
    if (const auto body = ZObRef<VYxBodyNode>::DynamicCast(path.Top())) {
      original = body->IsSurrogate()
                     ? ZObRef<GJxSceneNode>(GJxSceneTagMap::Get().GetScene<VYxBodyNode>(body->GetBody()))
                     : ZObRef<GJxSceneNode>(body);
    } else if (const auto sketch = ZObRef<K3xSketch3dNode>::DynamicCast(path.Top())) {
      original = GJxSceneTagMap::Get().GetScene<K3xSketch3dNode>(sketch->GetSketch3d());
    }
    // With no original found, the path simply ends before the surrogate part. Whatever lay between
    // that part and the top node is dropped as well.
    if (original) adjusted.Push(original);
    break;
  }
  // Assigned only after the loop, which still iterates over the old path and reads its top node.
  path = std::move(adjusted);
}

// Takes the path by value, because the search for a style may shorten it. If neither lookup finds
// a style, the surrogate keeps the colour it has.
void SynchBodyColorInRE(const ZObRef<GJxSceneNode>& bodyNode, ZPxSceneDoc* doc, GJxScenePath path) {
  const auto body = ZObRef<VYxBodyNode>::DynamicCast(bodyNode);
  if (!body || !body->HasSurrogateNode() || !doc || path.IsEmpty()) return;
  const OZxDesignViewUtil* const utility = GetDesignViewUtilInterface(doc);
  const auto manager = doc->GetDesignViewMgr();
  const auto view = manager ? manager->GetActiveDesignView() : nullptr;
  if (!utility || !view) return;
  // TODO(OZxBodyManagerUtil): the body-manager utility says whether the body is coloured as a body of its own.
  const bool ofBody = false;
  OZxDesignViewUtil::Appearance appearance = utility->GetRenderingStyle(*doc, path, view, ofBody);
  if (!appearance.style) {
    // A body without a style of its own takes that of the node above it: after [Component, Body]
    // has failed, [Component] is asked.
    path.Pop();
    appearance = utility->GetRenderingStyle(*doc, path, view, false);
    if (!appearance.style) return;
  }
  KQxSceneNodeUtil::SetNodeLegallyColor(body->GetSurrogateNode(), appearance.style);
}

}  // namespace KQxDesignViewUtil
