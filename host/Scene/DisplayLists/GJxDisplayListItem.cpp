/*
 * Draws an item within the state it inherits and restores that state afterwards. Draw brackets the
 * geometry between Enter and Leave, which put the item's transform and attributes on the target
 * and take them off again; lists call it for each item they hold, so state nests along the tree.
 * Changes of geometry travel the other way, from an item up through its parents.
 */
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"

#include <ranges>

#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Utility/HBxScope.h"

ZOB_DEFINE_TRANSIENT(GJxDisplayListItem);

void GJxDLModelProxy::Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) const {
  if (m_item) m_item->DrawInContext(graphics, attributes);
}

BBox GJxDLModelProxy::BoundingBox() const { return m_item ? m_item->BoundingBox() : BBox(); }

ZObRefVect<GJxDisplayListItem> GJxDisplayListItem::GetPath() const {
  ZObRefVect<GJxDisplayListItem> path;
  for (const GJxDisplayListItem* item = this; item; item = item->m_parent.Get()) path.emplace_back(item);
  return path;
}

OgmMatrix3d GJxDisplayListItem::GetNetXform() const {
  const OgmMatrix3d own = GetTransform().value_or(OgmMatrix3d());
  // The item's own transform applies first. With a shift by 10 inside a list that scales by 2, x =
  // 1 becomes 11 and then 22.
  return m_parent ? m_parent->GetNetXform() * own : own;
}

void GJxDisplayListItem::BindModelProxy(const SmartPtr<GJxDLModelProxy>& proxy) {
  if (proxy) proxy->SetDisplayListItem(this);
  SetModelProxy(proxy);
}

GJxPrimAttrStack& GJxDisplayListItem::Attributes() {
  if (!m_attributes) m_attributes = MakeSmart<GJxPrimAttrStack>();
  return *m_attributes;
}

void GJxDisplayListItem::ApplyAttributes(HWxDrawTarget& target, GJxPrimAttrCtx& attributes) const {
  if (m_attributes) m_attributes->Apply(target, attributes);
}

void GJxDisplayListItem::UnApplyAttributes(HWxDrawTarget& target, GJxPrimAttrCtx& attributes) const {
  if (m_attributes) m_attributes->UnApply(target, attributes);
}

void GJxDisplayListItem::Enter(HWxDrawTarget& target, GJxPrimAttrCtx& attributes) const {
  if (const auto transform = GetTransform()) {
    target.Push();
    target.MultiplyModelingMatrix(*transform);
  }
  ApplyAttributes(target, attributes);
}

// Undoes Enter in reverse order. The item must have a transform here exactly if it had one in
// Enter, or Push and Pop no longer pair up.
void GJxDisplayListItem::Leave(HWxDrawTarget& target, GJxPrimAttrCtx& attributes) const {
  UnApplyAttributes(target, attributes);
  if (GetTransform()) target.Pop();
}

void GJxDisplayListItem::Draw(GJxGraphicsContext& graphics) { Draw(graphics, graphics.GetPrimAttrCtx()); }

void GJxDisplayListItem::Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  HWxDrawTarget& target = graphics.GetDrawTarget();
  const HBxScopedValue current(attributes.m_item, this);
  Enter(target, attributes);
  const HBxScopeExit leave([&] { Leave(target, attributes); });

  const auto* const visibility = attributes.Current<GJxVisibilityPrimAttr>();
  // Read after Enter, so the item's own visibility counts as well as an inherited one. A hidden
  // list still goes through its items, because one of them may have a visibility of its own that
  // shows it.
  if (visibility && !visibility->IsVisible() && IsLeaf()) return;
  // Looks at the item's own stack only. The geometry is drawn once for each pass, so three passes
  // draw it three times, each with the attributes of that pass on top.
  const auto* const passes = FindAttribute<GJxMultiPassPrimAttr>();
  if (!passes) return OnDraw(graphics, attributes);
  for (const auto& pass : passes->GetAttrStacks()) {
    const GJxPrimAttrScope scope(*pass, target, attributes);
    OnDraw(graphics, attributes);
  }
}

void GJxDisplayListItem::DrawInContext(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  HWxDrawTarget& target = graphics.GetDrawTarget();
  const auto above = m_parent ? m_parent->GetPath() : ZObRefVect<GJxDisplayListItem>();
  // The path runs from the bottom to the top, so it is entered in reverse and left as it stands.
  // The lists are entered but not drawn, which keeps the item's siblings out.
  for (const auto& list : above | std::views::reverse) list->Enter(target, attributes);
  const HBxScopeExit leave([&] {
    for (const auto& list : above) list->Leave(target, attributes);
  });
  Draw(graphics, attributes);
}

ZObRef<GJxDisplayListItem> GJxDisplayListItem::Clone(ZObSegment& segment) const {
  const ZObRef<GJxDisplayListItem> copy = CopyGeometry(segment);
  copy->m_id = m_id;
  copy->m_flags = m_flags;
  copy->m_proxy = m_proxy;
  // Attributes pushed onto the copy must not show up on the original, hence a stack of its own. A
  // shared GJxDLModelProxy still names the original item.
  if (m_attributes) copy->m_attributes = MakeSmart<GJxPrimAttrStack>(*m_attributes);
  return copy;
}

void GJxDisplayListItem::GeometryChanged() const {
  if (m_parent) m_parent->GeometryChanged();
}

void GJxDisplayListItem::OnDelete() {
  // Detaches instead of removing, as the item is already being deleted. After
  // GJxDisplayList::Remove there is no parent left and nothing to do.
  if (m_parent) m_parent->Detach(this);
}
