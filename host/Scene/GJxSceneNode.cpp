/*
 * Implements what scene nodes have in common: their tie to a logical object, their attributes,
 * their boxes and the news of changes. A change comes in through `Invalidate`, which raises the
 * revision, drops what was derived from the old state and then notifies observers. Boxes are
 * worked out on demand from the children upwards, and each node remembers who used its box, so
 * that a change travels back up. Undo and redo bypass `Invalidate` and drop the derived state
 * directly.
 */
#include "host/Scene/GJxSceneNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/GJxSceneVisitor.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "host/Utility/HBxString.h"

ZOB_DEFINE(GJxSceneNode);

namespace {

class BoxVisitor : public GJxSceneVisitor {
 public:
  using GJxSceneVisitor::GJxSceneVisitor;

  // A hidden node adds no box of its own, but its children are still visited, since an attribute
  // of higher priority may show them.
  void Visit(GJxSceneNode& node) override {
    const BBox own = Context().ShownNode().BoundingBox(&Context());
    if (!own.IsEmpty() && Context().IsVisible()) box.Extend(own.Transformed(Context().CurrentMatrix()));
    VisitChildren(node);
  }

  BBox box;
};

// Relies on the order of `EChange`: the values 0 to 2 are items added, items removed and a new
// transform. An attribute change does not count, because `Extents` does not look at attributes.
bool MovesExtents(GJxSceneNode::EChange change) {
  return change <= GJxSceneNode::kTransformChanged || change == GJxSceneNode::kGeometryChanged;
}

}  // namespace

// The tag map holds plain pointers, which must go before the node does.
GJxSceneNode::~GJxSceneNode() { GJxSceneTagMap::Get().Forget(*this); }

void GJxSceneNode::Initialize(const ZObRefBase& logical) {
  m_logical = logical;
  OnInitialize();
}

// `OnTerminate` runs while the logical object is still set. A second call finds it null and skips
// the hook, so `OnDelete` may follow an earlier `Terminate`.
void GJxSceneNode::Terminate() {
  if (!m_logical.IsNull()) OnTerminate();
  StopObserving();
  m_tag = nullptr;
  m_logical = nullptr;
}

void GJxSceneNode::Destroy(bool children) {
  if (auto* const group = ZObDynamicCast<GJxGroupNode>(this); group && children) {
    // Goes over a copy, because a deleted child takes itself out of this group. A child with two
    // parents stays alive for the other one.
    for (const auto& child : std::vector(group->GetChildren())) {
      if (child && child->GetParents().size() == 1) child->Destroy(true);
    }
  }
  ZOb::Delete(this);
}

void GJxSceneNode::OnDelete() {
  Terminate();
  for (const auto& parent : std::vector(GetParents())) {
    if (parent) parent->RemoveChild(this);
  }
  DropExtents();
}

void GJxSceneNode::SetAttributeStack(SmartPtr<GJxAttributeStack> stack) {
  // The field is written only for a different stack, but the node is told of a change in either
  // case.
  if (stack != *m_attributes) m_attributes = std::move(stack);
  Invalidate(false, kAttributesChanged);
}

GJxAttributeStack& GJxSceneNode::EnsureAttributeStack() {
  if (!*m_attributes) m_attributes = ZObNew<GJxAttributeStack>(Segment());
  return **m_attributes;
}

void GJxSceneNode::PushAttribute(SmartPtr<GJxAttribute> attribute) {
  EnsureAttributeStack().Push(std::move(attribute));
  Invalidate(false, kAttributesChanged);
}

bool GJxSceneNode::RemoveAttribute(const SmartPtr<GJxAttribute>& attribute) {
  if (!*m_attributes || !m_attributes->Remove(attribute)) return false;
  Invalidate(false, kAttributesChanged);
  return true;
}

bool GJxSceneNode::IsVisible(const GJxSceneContext* context) const {
  return context ? context->IsVisible() : GJxSceneContext(nullptr, {this}).IsVisible();
}

// The event only refers to the path, so an observer that needs it later must copy it.
void GJxSceneNode::NotifyOfVisibilityChange(const GJxScenePath& path) { NotifyOf(GJxVisibilityEvent(path)); }

void GJxSceneNode::Invalidate(bool children, EChange change) {
  ++m_revision;
  if (change == kGeometryChanged) {
    // This write makes undo reach the node, where `OnUndoRedo` drops the graphics again. Outside a
    // transaction there is nothing to undo.
    if (ZObTxnMgr::IsOpen()) ++m_geometryEdits.Edit();
    DropGraphics();
  }
  if (MovesExtents(change)) DropExtents();
  if (auto* const group = ZObDynamicCast<GJxGroupNode>(this); group && children) {
    group->ForEachChild([change](GJxSceneNode& child) { child.Invalidate(true, change); });
  }
  // Whatever observes the node hears of the change, by its code.
  NotifyOf(ZObEvent(static_cast<ZObNotifier*>(this), change));
}

void GJxSceneNode::InvalidateOcc(EChange change, const GJxScenePath& path) {
  // The revision grows on this node, whereas the box is dropped at the top of the path and,
  // through the watchers, above it.
  ++m_revision;
  if (path.Top() && path.Top().Get() != this && MovesExtents(change)) path.Top()->DropExtents();
}

BBox GJxSceneNode::NetBoundingBox(GJxSceneContext& context) {
  BoxVisitor visitor(context);
  Accept(visitor);
  return visitor.box;
}

const BBox& GJxSceneNode::Extents() const {
  if (!m_extents) {
    BBox box = BoundingBox();
    // A child's extents are already in this node's coordinates. If a child's box from 0 to 1 is
    // moved by 10 and this node by 5, the child gives 10 to 11 and this node keeps 15 to 16.
    ForEachChild([&](const GJxSceneNode& child) { box.Extend(WatchExtents(child)); });
    m_extents = box.Transformed(Matrix());
  }
  return *m_extents;
}

const BBox& GJxSceneNode::WatchExtents(const GJxSceneNode& child) const {
  const BBox& extents = child.Extents();
  auto& watchers = child.m_extentsWatchers;
  // A node that many instances watch is not searched each time, but tidied whenever its list has filled up.
  if (watchers.size() == watchers.capacity()) {
    // Duplicates arise when a node drops its own box and asks again while the child's box stands.
    // Four entries for two nodes shrink to two, while four different nodes get room for eight.
    std::ranges::sort(watchers);
    watchers.erase(std::ranges::unique(watchers).begin(), watchers.end());
    watchers.reserve(2 * watchers.size());
  }
  watchers.emplace_back(this);
  return extents;
}

void GJxSceneNode::DropExtents() const {
  m_extents.reset();
  // The list is emptied before the walk, so a node reached again by another way has nobody left to
  // tell. Watchers enter themselves anew when they next work out their boxes.
  for (const ZObRefBase& watcher : std::exchange(m_extentsWatchers, {})) {
    if (const auto node = ZObRef<GJxSceneNode>::DynamicCast(watcher)) node->DropExtents();
  }
}

void GJxSceneNode::Select(GJxSelectionContextBase& context) { Render(context); }

void GJxSceneNode::Accept(GJxSceneVisitor& visitor) {
  const GJxSceneContext::Scope scope(visitor.Context(), *this);
  visitor.Visit(*this);
}

void GJxSceneNode::AddToDump(std::vector<std::u16string>& lines) const {
  lines.push_back(HBxFormat(u"{} {}", ToUtf16(GetMeta().GetName()), GetNodeId()));
}

void GJxSceneNode::PostRestore() {
  // Loading sets the tag without going through `AttachScene`, so the map has to be told here.
  GJxSceneTagMap::Get().List(*this);
  if (!m_logical.IsNull()) OnInitialize();
}

void GJxSceneNode::OnUndoRedo() {
  ++m_revision;
  m_deletePending = false;
  DropGraphics();
  DropExtents();
}

void GJxSceneNode::Save(ZObStream& stream) const {
  // A stack with nothing to save is written as null, and the loaded node then starts without one.
  const bool keepsStack = *m_attributes && m_attributes->HasSavedAttributes();
  stream.Write(m_logical);
  stream.Write(m_tag);
  stream.Write(m_nodeId);
  stream.Write(keepsStack ? *m_attributes : nullptr);
}

// Must read the fields in the order in which `Save` writes them.
void GJxSceneNode::Load(ZObStream& stream) {
  stream.Read(m_logical);
  stream.Read(m_tag);
  stream.Read(m_nodeId);
  stream.Read(m_attributes);
}
