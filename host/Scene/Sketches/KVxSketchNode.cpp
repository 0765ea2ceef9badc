/*
 * Ties scene nodes to the sketches and block instances that they show, and keeps the sketch node's
 * cached state fresh. Attaching gives the node the object's id, enters the pair in the scene tag
 * map and then initializes the node. What goes into the cache is left to the Extra hook; the code
 * here decides when it is refreshed. The lookups give null for whatever has no entry.
 */
#include "host/Scene/Sketches/KVxSketchNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Text/GJxTextStyleManager.h"

ZOB_DEFINE(KVxSketchNodeBase);
ZOB_DEFINE(KVxSketchNode);
ZOB_DEFINE(K3xSketch3dNode);
ZOB_DEFINE(KVxRigidSetInstanceNode);
ZOB_DEFINE(KQxOccGraphicsAttribute);
ZOB_DEFINE(KVxInstancePositionOverrideAttribute);
ZOB_DEFINE_TRANSIENT(GJxSketchEditTargetAttr);
ZOB_DEFINE_TRANSIENT(KQxTextStyleMgrAttribute);

namespace {

void Attach(GJxSceneNode& node, const ZObRef<WNxNode>& logical) {
  if (!logical) return;
  node.SetNodeId(logical->GetNodeId());
  GJxSceneTagMap::Get().AttachScene(logical, node);
  // The id and the tag are set before this call, so whatever it triggers can already find the
  // logical object.
  node.Initialize(logical);
}

}  // namespace

void KVxAttachToSketch(GJxSceneNode& node, const ZObRef<WNxSketch>& sketch) {
  Attach(node, sketch);
  // A null sketch counts as hidden, and only a hidden node gets the design-view priority.
  const bool visible = sketch && sketch->IsSceneVisible();
  const auto attribute = ZObNew<KQxUserVisibilityAttr>(node.Segment(), visible);
  if (!visible) attribute->SetPriority(GJxVisibilityPriority::kDesignView);
  node.PushAttribute(attribute);
}

ZObRef<GJxDisplayListItem> KVxSketchNodeBase::Find(const ItemMap& map, const ZObRefBase& object) {
  // Searching with find, not the index operator, keeps a failed lookup from adding an empty entry.
  const auto found = map.find(object);
  return found == map.end() ? nullptr : found->second;
}

ZObRef<GJxDisplayListNode> KVxSketchNode::LookUpHandle(const ZObRefBase& point, const ZObRefBase& spline) const {
  const auto found = m_handles.find({point, spline});
  return found == m_handles.end() ? nullptr : found->second;
}

ZObRef<GJxDisplayList> KVxSketchNode::LookUpDOF(const ZObRefBase& geometry) const {
  const auto found = m_dofs.find(geometry);
  return found == m_dofs.end() ? nullptr : found->second;
}

KQxTextStyleMgrAttribute::KQxTextStyleMgrAttribute(const ZObRef<WNxPlanarSketch>& sketch)
    : m_manager(&GJxTextStyleManager::Of(ZOb::DatabaseOf(sketch))) {}

KVxSketchNode::KVxSketchNode(const ZObRef<WNxPlanarSketch>& sketch) {
  KVxAttachToSketch(*this, sketch);
  Extra::Head().SetUpTextStyleManager(*this, sketch);
}

void KVxSketchNode::OnInitialize() {
  GJxExtended::OnInitialize();
  Extra::Head().UpdateSketchCache(*this);
}

void KVxSketchNode::Invalidate(bool children, EChange change) {
  // Refreshed before the base class passes the change on, so whatever reacts to it reads the new
  // placement and visibility.
  Extra::Head().UpdateSketchCache(*this);
  GJxExtended::Invalidate(children, change);
}

void KVxSketchNode::OnUndoRedo() {
  GJxExtended::OnUndoRedo();
  Extra::Head().UpdateSketchCache(*this);
}

void KVxSketchNode::RebuildDisplayListIfNecessary() {
  // Asking for the list is what builds it, so the result is dropped.
  if (!IsDisplayListValid()) GetDisplayList();
}

KVxRigidSetInstanceNode::KVxRigidSetInstanceNode(const ZObRef<WNxRigidSetInstance2>& instance,
                                                 const ZObRef<KVxSketchNode>& definition)
    : GJxExtended(To3d(instance->GetInstanceTransform()), definition) {
  // The instance must not be null, since its transform is read before this body runs.
  Attach(*this, instance);
  Extra::Head().InitializeNode(*this);
}

ZObRef<KVxSketchNode> KVxRigidSetInstanceNode::GetParentSketchNode() const {
  return GetParents().empty() ? nullptr : ZObRef<KVxSketchNode>::DynamicCast(GetParents().front());
}

void KQxOccGraphicsAttribute::SetLineStyle(const HWxLineStyle& style, uint32_t aspects) {
  // Starts from a default style and copies the chosen aspects: a mask of 10, kPattern with kScale,
  // leaves the width at its default.
  HWxLineStyle applied;
  if (aspects & kPattern) applied.SetPatternOf(style);
  if (aspects & kWeight) applied.SetWidth(style.GetWidth());
  if (aspects & kScale) applied.SetScale(style.GetScale());
  GJxSceneMaterialAttr::SetLineStyle(applied);
  // Replaces the earlier mask, so an aspect left out of this call is off afterwards.
  m_aspects = aspects;
}

ZObRef<GJxDisplayList> K3xSketch3dNode::GetConstraintsDL() const {
  // Checked first, because asking for a list that is due would build it.
  if (!IsDisplayListValid()) return nullptr;
  for (const auto& list : GetDisplayList()->GetItemsOfKind<GJxDisplayList>()) {
    if (list->GetItemID() == kConstraintsListId) return list;
  }
  return nullptr;
}
