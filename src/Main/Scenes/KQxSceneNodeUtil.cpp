/*
 * Shows, hides, colours and cuts open scene nodes, mostly through attributes hung on them. Three
 * kinds of visibility exist side by side. Legal visibility goes by whether an attribute is
 * present. The user's visibility changes an attribute that the node already has, and can carry
 * over to the model object. Occurrence visibility needs a pair of attributes, one on the root of
 * the path and one on the node, and the removal here finds the first through the second. The
 * rolling code combines the legal and the occurrence kind.
 */
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxErrorLogger.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Kernel/Geometry/WNxGeometry3.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxClientFeature.h"
#include "host/Kernel/Graph/WNxNodeEvent.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Scene/Components/KQxVisibilityAttribs.h"

namespace {

using enum GJxSceneNode::ENodeType;
using enum GJxSceneNode::EChange;

// SliceNode gives this to each cut it makes, by which the next call recognises and replaces it.
constexpr GJxAttributePriority kSlicePriority = 1001;

// Needed only for hiding, since showing uses kUserShown for all types. Any type other than a block
// instance or an image falls through to kUserHidden.
GJxAttributePriority HidingPriorityOf(const GJxSceneNode& node) {
  if (node.NodeType() == kRigidSetInstanceNode) return GJxVisibilityPriority::kUserHiddenBlock;
  return node.NodeType() == kSketchImageNode ? GJxVisibilityPriority::kUserHiddenImage
                                             : GJxVisibilityPriority::kUserHidden;
}

// The event carries the object's owner, not the object itself.
void PostVisibilityChanged(const WNxNode& object) {
  ZObNotifier::NotifyOf(ZObEvent(object.GetOwner(), WNxDesignUnit::kNodeLookChangedEvent));
}

// The segment is transacted just when the node's own is, so that an attribute follows the same
// transaction rule as the node it hangs on.
ZObSegment& TransientSegmentLike(const GJxSceneNode& node) {
  return ZOb::TransientSegment(node.Segment().IsTransacted() ? ZOb::ETransacted::kYes : ZOb::ETransacted::kNo);
}

}  // namespace

void MarkSceneNodeDirty(const ZObRef<GJxSceneNode>& node) {
  if (node) node->Invalidate(false, kAttributesChanged);
}

// A null `object` limits the change to the scene: no model flag is set and no event about the
// object goes out. OnNodeEdited relies on this.
void SetSceneNodeVisibilityAttr(const ZObRef<GJxSceneNode>& node, const ZObRef<WNxNode>& object, bool visible) {
  if (!node) return;
  if (node->GetAttributeStack()) {
    const auto attribute = KQxUserVisibilityAttr::FindVisibilityAttr(*node);
    if (!attribute) return;
    attribute->SetVisibility(visible);
    // The priority depends on the value, so both change together. Hiding a block instance gives
    // false with kUserHiddenBlock; showing it again gives true with kUserShown.
    attribute->SetPriority(visible ? GJxVisibilityPriority::kUserShown : HidingPriorityOf(*node));
    if (object) visible ? object->SetVisible() : object->SetInvisible();
  }
  if (object) {
    // Posted after the flag has been set, so that a listener reads the new state.
    WNxNodeEvent::Post(object, WNxNodeEvent::kEdited);
    PostVisibilityChanged(*object);
  }
  MarkSceneNodeDirty(node);
  SetSketchNodeVisibleInActiveContext(node, visible);
}

namespace KQxSceneNodeUtil {

// A node that already has the attribute gets no second one, so hiding does not count up: two calls
// are undone by one MakeNodeLegallyVisible.
void MakeNodeLegallyInvisible(const Node& node) {
  if (node && !node->FindAttribute<KQxLegallyVisibleAttr>())
    node->PushAttribute(ZObNew<KQxLegallyVisibleAttr>(node->Segment()));
}

// The node is marked dirty even when there was no attribute to remove.
void MakeNodeLegallyVisible(const Node& node) {
  if (node && node->GetAttributeStack()) node->GetAttributeStack()->RemoveAll<KQxLegallyVisibleAttr>();
  MarkSceneNodeDirty(node);
}

// Visible is the default: a null node and a node without the attribute both count as visible.
bool IsNodeLegallyVisible(const Node& node) {
  const auto attribute = node ? node->FindAttribute<KQxLegallyVisibleAttr>() : nullptr;
  return !attribute || attribute->IsVisible();
}

// Only the first node is asked, as ChangeNodesLegalVisibility treats all nodes of an object alike.
// An object without nodes, such as a sketch that is switched off, counts as visible.
bool IsNodeLegallyVisible(const ZObRef<WNxNode>& object) {
  const auto nodes = GetSceneNodesOf(object);
  return nodes.empty() || IsNodeLegallyVisible(nodes.front());
}

// The nodes are looked up at the time of the call, so a sketch that is switched off at that moment
// is passed over and keeps the verdict it has.
void ChangeNodesLegalVisibility(const ZObRefVect<WNxNode>& objects, bool visible) {
  for (const auto& object : objects) {
    for (const Node& node : GetSceneNodesOf(object))
      visible ? MakeNodeLegallyVisible(node) : MakeNodeLegallyInvisible(node);
  }
}

ZObRefVect<GJxSceneNode> GetSceneNodesOf(const ZObRef<WNxNode>& object) {
  // Only sketches are dropped for being invisible. SketchNodeOf gives null for a work plane, which
  // therefore passes whatever its flag says.
  if (!object || (SketchNodeOf(object) && !object->IsVisible())) return {};
  ZObRefVect<GJxSceneNode> nodes;
  for (const auto type :
       {kSketchNode, kSketchPlaneNode, kSketch3dNode, kWorkplaneNode, kWorkaxisNode, kWorkpointNode}) {
    if (const Node node = SceneOf(object, type)) nodes.push_back(node);
  }
  return nodes;
}

void UpdateVisibilityOfNodesAfterStopNode(const ZObRef<WNxComponent>& component) {
  if (!component) return;
  bool isAfter = false;
  for (const auto& object : WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(component->GetFragment())) {
    // Once raised, the flag stays up, so the result rests on the browser order. With sketch A, the
    // stop node and sketch B, A becomes visible and B invisible; the stop node itself already
    // counts as after.
    isAfter |= object.IsKindOf<WNxStopNode>();
    if (const auto client = ZObRef<WNxClientObject>::DynamicCast(object)) client->SetAfterStopNode(isAfter);
    // Either lookup may give null, which both functions below accept.
    for (const Node& node : {SceneOf(object, kSketchNode), SceneOf(object, kClientFeatureNode)}) {
      isAfter ? MakeNodeLegallyInvisible(node) : MakeNodeLegallyVisible(node);
    }
  }
}

void MakeNodeUserVisible(const Node& node, const ZObRef<WNxNode>& object) {
  SetSceneNodeVisibilityAttr(node, object, true);
}

void MakeNodeUserInvisible(const Node& node, const ZObRef<WNxNode>& object) {
  SetSceneNodeVisibilityAttr(node, object, false);
}

bool IsNodeUserVisible(const Node& node) { return KQxUserVisibilityAttr::IsNodeUserVisible(node); }

void OnNodeEdited(const Node& node, const ZObRef<WNxNode>& object) {
  if (!node || !object) return;
  const bool isUnsuppressed = object->IsUnsuppressed();
  // A suppressed object hides its node whatever its own flag says. An unsuppressed one shows the
  // node if it is visible itself, and otherwise leaves the node's visibility as it was.
  if (!isUnsuppressed || object->IsVisible()) {
    SetSceneNodeVisibilityAttr(node, nullptr, isUnsuppressed);
    PostVisibilityChanged(*object);
  }
  if (isUnsuppressed && node) node->Invalidate(false, kTransformChanged);
}

// The root may itself be the component node; if not, one is searched for below it. Null without a
// document or a root.
ZObRef<KQxComponentNode> GetCompNodeOf(const ZPxSceneDoc* doc) {
  const ZObRef<GJxGroupNode> root = doc ? doc->GetSceneRoot() : nullptr;
  const auto component = ZObRef<KQxComponentNode>::DynamicCast(root);
  return component || !root ? component : root->FindChildOfKind<KQxComponentNode>();
}

ZObRef<ZPxRenderingStyle> GetCurrentBodyColor(const ZObRef<VYxBodyNode>& body) {
  if (!body) return nullptr;
  if (const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(body); doc && doc->GetDocumentType() == OZxDocument::kPart) {
    // The first attribute whose path ends at the body decides. Documents other than parts skip
    // this and use the body's own colour.
    for (const auto& attribute : doc->GetSceneRoot()->FindAttributes<VYxPartDrawAttr>()) {
      if (attribute->GetOccurrencePath().Top() == body) return attribute->GetRenderingStyle();
    }
  }
  return body->GetColor();
}

void SetNodeLegallyColor(const ZObRef<VYxBodyNode>& body, const ZObRef<ZPxRenderingStyle>& style) {
  if (body) body->SetColor(style);
}

void SliceNode(const GJxScenePath& path, const OgmPlane& plane, const std::optional<GJxScenePath>& exception) {
  const Node root = path.Root();
  if (!root) return;
  // Must run before the new cut is pushed, or it would remove that too. Cuts of priority 1001 or 0
  // go, while one of 500, for example, stays.
  root->EnsureAttributeStack().RemoveIf<GJxSceneSliceCapAttr>([](const GJxSceneSliceCapAttr& earlier) {
    return earlier.GetPriority() == kSlicePriority || earlier.GetPriority() == 0;
  });
  const auto slice = ZObNew<GJxSceneSliceCapAttr>(root->Segment());
  slice->SetPriority(kSlicePriority);
  slice->SetSlicingMode(GJxSceneSlicingAttr::kHalfSection);
  // The plane is given in the root's coordinates, so the root has to be the reference.
  slice->SetReferenceNode(root);
  slice->SetPlane(0, {plane.pointOnPlane(), plane.normal()});
  slice->SetCapMaterial(HWxMaterial(GJxSceneSliceCapAttr::CapColor(0)));
  // The attribute sits on the root, so its path starts one node lower: root, A, B is stored as A,
  // B.
  slice->SetPendingPath(path.WithoutRoot());
  if (exception) slice->AddExceptionPath(*exception);
  root->PushAttribute(slice);
  root->Invalidate(false, kSliceAdded);
}

// Goes by the root alone; the rest of the path plays no part.
void UnSliceNode(const GJxScenePath& path) {
  const Node root = path.Root();
  if (!root) return;
  root->RemoveAttribute(root->FindAttribute<GJxSceneSliceCapAttr>());
  root->Invalidate(false, kSliceRemoved);
}

// Each child gets two attributes. The one on the root names a single occurrence by its path; the
// one on the child speaks for the others. The child's also keeps the root and its partner, without
// which the removal could not find the partner again.
void MakeChildrenNodeOccurencesVisible(const ZObRefVect<GJxSceneNode>& children, const GJxScenePath& parentPath,
                                       const OccurrenceVisibility& visibility) {
  constexpr GJxAttributePriority kPriority = GJxVisibilityPriority::kOccurrence;
  const Node root = parentPath.Root();
  if (!root) return;
  for (const Node& child : children) {
    if (!child) continue;
    const GJxScenePath path = parentPath.WithoutRoot() + child;
    const auto onRoot = ZObNew<KQxOccVisibilityAttrib>(TransientSegmentLike(*root), kPriority, visibility.occurrence,
                                                       path, visibility.transient);
    root->EnsureAttributeStack().Push(onRoot);
    root->InvalidateOcc(kAttributesChanged, path);

    // A block's definition is also what its instances show, and they must not be hidden with it.
    const bool staysShown = IsBlockDefinition(child->Logical());
    // With `child` false, an ordinary sketch gets false at kOccurrence, but a block definition
    // gets true at kUserShown.
    child->PushAttribute(ZObNew<KQxOccVisibilityAttrib>(TransientSegmentLike(*child),
                                                        staysShown ? GJxVisibilityPriority::kUserShown : kPriority,
                                                        staysShown || visibility.child, root, onRoot));
  }
  if (visibility.markRoot) MarkSceneNodeDirty(root);
}

void MakeNodeOccurenceVisible(const Node& node, const GJxScenePath& path, const OccurrenceVisibility& visibility) {
  if (path.IsEmpty())
    QHxErrorLogger::Get().LogError(u"Empty Scene Path at KQxSceneNodeUtil::_MakeNodeOccurenceVisible()");
  // The node is cut off the path here and put back by the callee: root, A, node is passed as root,
  // A and stored as A, node.
  MakeChildrenNodeOccurencesVisible({node}, path.Trimmed(1), visibility);
}

// `visible` reaches only the named occurrence. `child` keeps its default of false, so the others
// are hidden either way.
void MakeNodeOccurenceVisibleTransiently(const Node& node, const GJxScenePath& path, bool visible) {
  MakeNodeOccurenceVisible(node, path, {.occurrence = visible, .transient = true});
}

// The nodes should share one root, since only the last root found is refreshed. Nodes without the
// attribute are skipped, and if none has it, nothing is refreshed.
void RemoveChildrenOccurenceVisibilityAttribute(const ZObRefVect<GJxSceneNode>& nodes, RootRefresh refresh) {
  Node root;
  for (const Node& node : nodes) {
    const auto own = node ? node->FindAttribute<KQxOccVisibilityAttrib>() : nullptr;
    if (!own) continue;
    node->RemoveAttribute(own);
    root = own->GetRootNode();
    if (root) root->EnsureAttributeStack().Remove(own->GetSourceAttribute());
  }
  if (root && refresh != RootRefresh::kNone) {
    root->Invalidate(false, refresh == RootRefresh::kDirty ? kAttributesChanged : kOccurrenceVisibilityChanged);
  }
}

void RemoveOccurenceVisibilityAttribute(const Node& node, RootRefresh refresh) {
  RemoveChildrenOccurenceVisibilityAttribute({node}, refresh);
}

Node SketchNodeOf(const ZObRefBase& object) {
  const Node planar = SceneOf(object, kSketchNode);
  return planar ? planar : SceneOf(object, kSketch3dNode);
}

ZObRefVect<GJxSceneNode> HiddenSketchNodesOf(const ZObRef<WNxNode>& feature) {
  // A feature's own sketches lie before any other node of the browser on the way up, such as a work plane.
  const auto isOwn = [&](const WNxNode& dependency, const WNxNode& dependent) {
    // A sketch needed by a helper that the browser does not show is reached through that helper;
    // one needed only by a work plane shown in the browser is not.
    return dependent.Needs(dependency) && (&dependent == feature.Get() || !dependent.IsBrowserVisible());
  };
  ZObRefVect<GJxSceneNode> nodes;
  for (const auto& object : WNxFragment::GetAllDependencies(feature, isOwn)) {
    if (const Node node = SketchNodeOf(object); node && !object->IsVisible()) nodes.push_back(node);
  }
  return nodes;
}

bool IsBlockDefinition(const ZObRefBase& object) { return object.IsKindOf<WNxSketchRigidSetDef>(); }

// Covers more than GetSceneNodesOf, which gives no nodes for coordinate systems and underlays.
bool IsWorkFeatureNode(const Node& node) {
  constexpr GJxSceneNode::ENodeType kTypes[] = {kWorkplaneNode, kWorkaxisNode, kWorkpointNode, kUCSNode, kUnderlayNode};
  return node && std::ranges::count(kTypes, node->NodeType()) > 0;
}

}  // namespace KQxSceneNodeUtil
