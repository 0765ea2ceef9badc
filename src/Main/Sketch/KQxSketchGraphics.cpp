// Putting the nodes of sketches into the scene, and showing and hiding them.

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Sketch/KQxSketchUtil.h"
#include "src/Main/Sketch/KVxSketchPlaneNode.h"

namespace {

using KQxSceneNodeUtil::RootRefresh;
using Parent = KQxSketchUtil::Parent;

/// Above the user's choice for the definition's node, which its instances need, and below what a command shows.
constexpr GJxAttributePriority kBlockDefinitionHidden = 5;

// Keeps a sketch to one node of each kind: a node that SceneOf finds is reused as it is, and only
// a new one is added to the parent. The parent is dereferenced without a test, so callers check it
// first.
template <class Node>
ZObRef<Node> FindOrAdd(Parent parent, const auto& sketch) {
  if (const auto node = SceneOf<Node>(sketch)) return node;
  const auto node = ZObNew<Node>(parent->Segment(), sketch);
  parent->AddChild(node);
  return node;
}

// An existing node is made visible too, which brings back one that Hide had switched off. A null
// parent or sketch gives null and changes nothing.
template <class Node>
ZObRef<Node> Show(Parent parent, const auto& sketch) {
  if (!parent || !sketch) return nullptr;
  const auto node = FindOrAdd<Node>(parent, sketch);
  SetSceneNodeVisibilityAttr(node, nullptr, true);
  return node;
}

// Unlike Hide, this gives the node up, so the next Show has to build a new one. A sketch without
// such a node is left alone.
template <class Node>
void Destroy(KQxSketchUtil::Sketch sketch) {
  if (const auto node = SceneOf<Node>(sketch)) node->Destroy(true);
}

// The node stays in the scene for Show to reuse. A sketch that has no node is not marked invisible
// either.
void Hide(ZObRef<WNxSketch> sketch) {
  const auto node = SceneOf<KVxSketchNodeBase>(sketch);
  if (!node) return;
  SetSceneNodeVisibilityAttr(node, nullptr, false);
  sketch->SetInvisible();
}

/// Those that the sketch has.
ZObRefVect<GJxSceneNode> NodesOf(KQxSketchUtil::Sketch sketch, KQxSketchUtil::Extras extras = {true, true}) {
  return ZObOfKind<GJxSceneNode>(std::array<ZObRefBase, 3>{
      extras.indicator ? SceneOf<KVxSketchCSIndicator>(sketch) : nullptr,
      extras.plane ? SceneOf<KVxSketchPlaneNode>(sketch) : nullptr, SceneOf<KVxSketchNode>(sketch)});
}

bool IsEditedInPlace(const GJxScenePath& path) {
  const ZPxSceneDoc* doc = QHxDocUtil::DocumentOf(path.Root());
  return doc && doc->GetInPlaceEditor() && doc->GetInPlaceEditor()->IsConnected();
}

/// Marking the root would redraw the whole assembly around a part that is edited in place.
template <class Node>
void ShowOccurrence(Parent parent, const GJxScenePath& path, const auto& sketch) {
  if (!parent || !sketch) return;
  // Has to be worked out before FindOrAdd, after which a new node can no longer be told from an
  // old one. The root is marked for a 3-D sketch and for a node still to be created; for an
  // existing node it is marked unless the document is edited in place.
  const bool markRoot = std::is_same_v<Node, K3xSketch3dNode> || !SceneOf<Node>(sketch) || !IsEditedInPlace(path);
  const auto node = FindOrAdd<Node>(parent, sketch);
  // The path passed in stops short of the node, which is therefore appended to name the
  // occurrence.
  KQxSceneNodeUtil::MakeNodeOccurenceVisible(node, path + node, {.markRoot = markRoot});
}

// Works together with AddSketchGraphics, which calls back here for each definition that has no
// node yet, so nested definitions are covered. The test for an existing node keeps a definition
// that several sketches use from being added twice.
void AddBlockDefinitions(Parent parent, const WNxPlanarSketch& sketch) {
  for (const auto& definition : sketch.GetSketchBlockDefs()) {
    if (SceneOf<KVxSketchNode>(definition)) continue;
    const auto node = KQxSketchUtil::AddSketchGraphics(parent, definition);
    // The attribute sits on the parent and is aimed at the node by its path. The node's own
    // visibility, which AddSketchGraphics has just switched on, is left as it is for the instances
    // built on it.
    const auto hidden = ZObNew<GJxSceneVisibilityAttr>(node->Segment(), false, kBlockDefinitionHidden);
    hidden->SetPendingPath({node});
    parent->PushAttribute(hidden);
  }
}

void ApplyOwnLook(const WNxGeom2GraphicsAttr& own, KQxOccGraphicsAttribute& look) {
  if (own.IsColorOn()) look.SetColor(own.GetColor());
  // A bool times a flag gives the flag or 0. With pattern and weight on and scale off, aspects is
  // kPattern | kWeight, and SetLineStyle is told to take just those two.
  const uint32_t aspects = own.IsLinePatternOn() * KQxOccGraphicsAttribute::kPattern |
                           own.IsLineWeightOn() * KQxOccGraphicsAttribute::kWeight |
                           own.IsLineScaleOn() * KQxOccGraphicsAttribute::kScale;
  // With no line aspect switched on, the client id is not passed on either, even if a color was
  // set above.
  if (aspects == 0) return;
  look.SetLineStyle(own.GetLinestyle(), aspects);
  look.SetClientId(own.GetClientId());
}

// The steps go from weak to strong, a later color replacing an earlier one: first the constraint
// state, then the sketch-only look, then the instance's own formatting. If none applies, the look
// stays unset.
void ChooseLook(const WNxRigidSetInstance2& instance, KQxOccGraphicsAttribute& look) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  // A linked instance gets no color for being fully constrained, even when it is.
  if (!instance.IsUnderConstrained() && !instance.IsGeomFlagOn(WNxGeometry::kLinkedFlag)) {
    // The active document decides between drawing and model color, not the document that holds the
    // instance. Without an active document the model color is taken.
    const ZPxSceneDoc* active = QHxDocUtil::GetActiveDocument();
    const bool inDrawing = active && active->GetDocumentType() == OZxDocument::kDrawing;
    look.SetColor(inDrawing ? scheme.GetDraftFullConstrainCurveColor() : scheme.GetFullConstrainCurveColor());
  }
  if (instance.IsGeomFlagOn(WNxGeometry2::kSketchOnlyFlag)) {
    look.SetLineStyle({HWxLineStyle::kDotted, 1}, KQxOccGraphicsAttribute::kPattern | KQxOccGraphicsAttribute::kWeight);
    look.SetColor(scheme.GetCutPreviewColor());
  }
  const auto own = instance.FindAttribute<WNxGeom2GraphicsAttr>();
  const auto sketch = instance.GetSketch();
  // The sketch can suppress the formatting of its instances; an instance without a sketch keeps
  // its own.
  if (own && !(sketch && sketch->FindAttribute<WNxGeomFormattingSuppressedAttribute>())) ApplyOwnLook(*own, look);
}

}  // namespace

ZObRef<KVxSketchNode> KQxSketchUtil::AddSketchGraphics(Parent parent, Sketch sketch, Extras extras) {
  if (!parent || !sketch) return nullptr;
  if (extras.plane) AddSketchPlaneGraphics(parent, sketch);
  // Definitions go first, because AddRigidSetInstanceGraphics adds nothing for an instance whose
  // definition has no node. Once the sketch has its node, its definitions are not gone through
  // again.
  if (!SceneOf<KVxSketchNode>(sketch)) AddBlockDefinitions(parent, *sketch);
  const auto node = Show<KVxSketchNode>(parent, sketch);
  if (extras.indicator) AddSketchCSIndicatorGraphics(parent, sketch);
  return node;
}

void KQxSketchUtil::AddSketchPlaneGraphics(Parent parent, Sketch sketch) { Show<KVxSketchPlaneNode>(parent, sketch); }

void KQxSketchUtil::AddSketchCSIndicatorGraphics(Parent parent, Sketch sketch) {
  Show<KVxSketchCSIndicator>(parent, sketch);
}

void KQxSketchUtil::AddSketch3dGraphics(Parent parent, ZObRef<WNxSketch3d> sketch) {
  Show<K3xSketch3dNode>(parent, sketch);
}

void KQxSketchUtil::AddRigidSetInstanceGraphics(ZObRef<KVxSketchNode> parent, ZObRef<WNxRigidSetInstance2> instance) {
  // The new node is built on the definition's node. If that is not in the scene, the instance gets
  // no node and the caller is not told.
  const auto definition = parent && instance ? SceneOf<KVxSketchNode>(instance->GetDefinition()) : nullptr;
  if (!definition) return;
  const auto node = ZObNew<KVxRigidSetInstanceNode>(parent->Segment(), instance, definition);
  node->EnsureAttributeStack();
  if (!instance->IsVisible()) {
    node->PushAttribute(ZObNew<KQxUserVisibilityAttr>(node->Segment()));
    SetSceneNodeVisibilityAttr(node, nullptr, false);
  }
  const auto look = ZObNew<KQxOccGraphicsAttribute>(node->Segment());
  ChooseLook(*instance, *look);
  if (look->IsColorOn() || look->IsLinePatternOn() || look->IsLineWeightOn()) node->PushAttribute(look);
  // The node joins the scene last, when its attributes are complete.
  parent->AddChild(node);
}

// The indicator and the plane are destroyed, but the sketch's node is only hidden, so
// AddSketchGraphics finds it again. The visibility modifier is dropped only for a sketch that has
// a node.
void KQxSketchUtil::RemoveSketchGraphics(Sketch sketch, bool removeViewModifier) {
  RemoveSketchCSIndicatorGraphics(sketch);
  RemoveSketchPlaneGraphics(sketch);
  if (removeViewModifier && SceneOf<KVxSketchNode>(sketch)) KQxDesignViewUtil::RemoveVisibilityModifier(sketch);
  Hide(sketch);
}

void KQxSketchUtil::RemoveSketchPlaneGraphics(Sketch sketch) { Destroy<KVxSketchPlaneNode>(sketch); }

void KQxSketchUtil::RemoveSketchCSIndicatorGraphics(Sketch sketch) { Destroy<KVxSketchCSIndicator>(sketch); }

// The node is kept, and AddSketch3dGraphics shows the same one again.
void KQxSketchUtil::RemoveSketch3dGraphics(ZObRef<WNxSketch3d> sketch) { Hide(sketch); }

void KQxSketchUtil::MakeSketchLegallyVisible(Sketch sketch) {
  for (const auto& node : NodesOf(sketch)) KQxSceneNodeUtil::MakeNodeLegallyVisible(node);
}

void KQxSketchUtil::MakeSketchLegallyInvisible(Sketch sketch, Extras extras) {
  for (const auto& node : NodesOf(sketch, extras)) KQxSceneNodeUtil::MakeNodeLegallyInvisible(node);
}

// The plane and the indicator are optional, but the sketch's own node is shown whatever the extras
// say. Nodes that do not exist yet are created on the way.
void KQxSketchUtil::MakeSketchOccurenceVisible(Parent parent, const GJxScenePath& path, Sketch sketch, Extras extras) {
  if (extras.plane) MakeSketchPlaneOccurenceVisible(parent, path, sketch);
  if (extras.indicator) ShowOccurrence<KVxSketchCSIndicator>(parent, path, sketch);
  ShowOccurrence<KVxSketchNode>(parent, path, sketch);
}

void KQxSketchUtil::MakeSketchPlaneOccurenceVisible(Parent parent, const GJxScenePath& path, Sketch sketch) {
  ShowOccurrence<KVxSketchPlaneNode>(parent, path, sketch);
}

void KQxSketchUtil::MakeSketch3dOccurenceVisible(Parent parent, const GJxScenePath& path, ZObRef<WNxSketch3d> sketch) {
  ShowOccurrence<K3xSketch3dNode>(parent, path, sketch);
}

void KQxSketchUtil::UpdateSketchOccurenceInvisible(Sketch sketch, RootRefresh refresh) {
  for (const auto& node : NodesOf(sketch)) KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(node, refresh);
}

void KQxSketchUtil::MakeSketchOccurenceInvisible(Sketch sketch) {
  UpdateSketchOccurenceInvisible(sketch, RootRefresh::kDirty);
}

void KQxSketchUtil::MakeSketch3dOccurenceInvisible(ZObRef<WNxSketch3d> sketch) {
  KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(SceneOf<K3xSketch3dNode>(sketch), RootRefresh::kDirty);
}

void KQxSketchUtil::MarkPictureAsEdited(const ZPxSceneDoc* doc, uint32_t item, ZObRef<WNxDesignUnit> unit) {
  if (!unit) return;
  for (const auto& sketch :
       ZObOfKind<WNxPlanarSketch>(WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(unit->GetFragment()))) {
    for (const auto& picture : sketch->GetPictures()) {
      // A picture from an image file is passed over whatever its item id. The search goes on after
      // a match, so several pictures of one item are all handled.
      if (!picture->IsImageFile() && picture->GetCntrItemID() == item) MarkThisPictureAsEdited(doc, item, picture);
    }
  }
}

// The way from picture to box leads through the frame constraint to the geometry that it takes as
// input, and from there to the rigid box. The first side that has a box settles the matter.
void KQxSketchUtil::MarkThisPictureAsEdited(const ZPxSceneDoc* doc, uint32_t item, ZObRef<WNxPicture> picture) {
  const auto frame = WNxFragment::GetImmediateKindOfSuccessor<WNxPictureFrameConstraint>(picture);
  for (const auto& side : WNxFragment::GetImmediateKindOfPredecessors<WNxGeometry2>(frame)) {
    const auto box = WNxFragment::GetImmediateKindOfSuccessor<WNxRigidBox2>(side);
    if (!box) continue;
    // Comes before the size is looked at, so the box is marked even if its aspect turns out
    // unchanged or no extent is found.
    box->MarkEdited();
    const auto held = doc ? doc->GetCntrItem(item) : nullptr;
    const auto extent = held ? held->GetExtent() : std::nullopt;
    // A picture without width has no shape to take.
    if (!extent || extent->width == 0) return;
    // Height over width, divided as doubles: an extent 400 wide and 300 high gives 0.75.
    const double aspect = static_cast<double>(extent->height) / extent->width;
    if (aspect == box->GetAspect()) return;
    box->SetAspect(aspect);
    picture->SetAspect(aspect);
    // The solver data is refreshed after both aspects are set, and not at all if the aspect was
    // already right.
    return WNxSketchUtil::RefreshSolverData(side);
  }
}
