/*
 * Two view modifiers that act on one occurrence through attributes on the scene root's stack, each
 * attribute carrying the occurrence's path. Activate makes and pushes them, Passivate takes them
 * off and forgets them, and the setters change value and scene together while the attributes
 * exist. The background modifier rests on its selectability attribute, with a role beside it only
 * while disabled; the transparent one keeps its role throughout and has it on the stack only while
 * transparent. CacheDVAttributes makes separate attributes for a stack that the caller gives and
 * leaves the held ones alone.
 */
#include "src/DesignViews/ZJxDVOccBackgroundModifier.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGroupNode.h"

ZOB_DEFINE(ZJxDVOccBackgroundModifier, .guid = "47C98A81-11D2-CC14-A000-3CA976D456C9");
ZOB_DEFINE(ZJxDVOccTransparentModifier, .guid = "F2E6BC0B-4771-4BEA-CABE-9DB56C1F70F5");

namespace {

constexpr GJxAttributePriority kRolePriority = 3;
constexpr GJxAttributePriority kSelectabilityPriority = 1;

// The flag is true for a role that a modifier holds for the scene root, and false for the fresh
// one that CacheDVAttributes pushes on the stack it was given.
SmartPtr<VYxPartRoleAttr> MakeRole(const GJxSceneNode& root, const GJxScenePath& path, bool docSpecific) {
  const auto role = ZObNew<VYxPartRoleAttr>(root.Segment(), VYxPartRoleAttr::kBackground, kRolePriority);
  role->SetDocSpecific(docSpecific);
  role->SetPendingPath(path);
  return role;
}

SmartPtr<GJxSceneSelectabilityAttr> MakeSelectability(const GJxSceneNode& root, const GJxScenePath& path,
                                                      bool selectable, bool docSpecific) {
  const auto attribute = ZObNew<GJxSceneSelectabilityAttr>(root.Segment(), selectable, kSelectabilityPriority);
  attribute->SetDocSpecific(docSpecific);
  attribute->SetPendingPath(path);
  return attribute;
}

bool Holds(const GJxSceneNode& root, const SmartPtr<GJxAttribute>& attribute) {
  const auto& stack = root.GetAttributeStack();
  return stack && std::ranges::find(stack->GetAttributes(), attribute) != stack->GetAttributes().end();
}

/// Pushes the attribute unless the root holds it already: one entry, so that one removal takes it away.
void PushOnce(GJxSceneNode& root, const SmartPtr<GJxAttribute>& attribute) {
  // A null attribute is ignored, which Activate relies on: an enabled background modifier has no
  // role to push.
  if (attribute && !Holds(root, attribute)) root.PushAttribute(attribute);
}

/// The active view of the attribute's document hears of the change, and is revised.
void TellActiveView(const GJxAttribute& attribute, const ZObRef<ZPxDesignViewModifier>& modifier) {
  // The view is looked up through the database that the attribute lives in, so it need not be the
  // view that was handed to the setter.
  const auto manager = ZPxDesignViewManager::Of(ZOb::DatabaseOf(&attribute));
  const auto active = manager ? manager->GetActiveDesignView() : nullptr;
  if (!active) return;
  active->RevGuid(ZPxDesignViewRevision::kGeneral);
  ZObNotifier::NotifyOf(ZPxDesignViewEvent(active, ZPxDesignViewEvent::kModifierChanged, modifier));
}

/// The other modifier is of the same kind, on the same occurrence, with the same state.
template <class Modifier>
bool SameState(const Modifier& self, const ZPxDesignViewModifier& other, bool (Modifier::*state)() const) {
  const auto* const same = ZObDynamicCast<Modifier>(&other);
  // The qualified name calls the base comparison directly. A virtual call would land in the
  // derived CompareVal, which calls this function again, without end.
  return same && self.KQxDesignViewOccModifier::CompareVal(other) && (same->*state)() == (self.*state)();
}

}  // namespace

ZJxDVOccBackgroundModifier::ZJxDVOccBackgroundModifier(const WNxPassiveOccPath& path, bool enabled)
    : KQxDesignViewOccModifier(path), m_enabled(enabled) {
  SetDynCast(kBackground);
}

bool ZJxDVOccBackgroundModifier::CompareVal(const ZPxDesignViewModifier& other) const {
  return SameState(*this, other, &ZJxDVOccBackgroundModifier::IsEnabled);
}

HBxResult ZJxDVOccBackgroundModifier::Activate(ZPxSceneDoc& doc) {
  const auto root = doc.GetSceneRoot();
  if (!root) return {};
  // A held selectability attribute means that the modifier is already applied, so a second
  // Activate reuses what the first one made. When no scene path is found the field stays empty,
  // and a later call tries afresh.
  if (!*m_selectability) {
    GJxScenePath path;
    if (!KQxDesignViewOccModifier::GetScenePath(doc, path)) return {};
    if (!m_enabled) m_role = MakeRole(*root, path, true);
    m_selectability = MakeSelectability(*root, path, m_enabled, true);
  }
  PushOnce(*root, *m_role);
  PushOnce(*root, *m_selectability);
  return {};
}

HBxResult ZJxDVOccBackgroundModifier::Passivate(ZPxSceneDoc& doc) {
  const auto root = doc.GetSceneRoot();
  if (root && root->GetAttributeStack()) {
    if (*m_selectability) root->RemoveAttribute(*m_selectability);
    if (*m_role) root->RemoveAttribute(*m_role);
  }
  // The fields are cleared even when there is no scene root, so the next Activate builds its
  // attributes from the path and value of that time.
  m_selectability = nullptr;
  m_role = nullptr;
  return {};
}

void ZJxDVOccBackgroundModifier::CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack) {
  KQxDesignViewOccModifier::CacheDVAttributes(doc, stack);
  const auto root = doc.GetSceneRoot();
  GJxScenePath path;
  if (!root || !KQxDesignViewOccModifier::GetScenePathForReal(doc, path)) return;
  if (!m_enabled) stack.Push(MakeRole(*root, path, false));
  stack.Push(MakeSelectability(*root, path, m_enabled, false));
}

bool ZJxDVOccBackgroundModifier::IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped) {
  return IsValidRetargeting(doc, view, remapped, {m_role.Get().Get(), m_selectability.Get().Get()});
}

void ZJxDVOccBackgroundModifier::SetEnabled(const ZObRef<ZPxDesignView>& view, bool enabled) {
  if (enabled != m_enabled) {
    m_enabled = enabled;
    TellOwnerDatabase(view, kOccurrenceChangeEvent, enabled);
  }
  // Without a held attribute there is no scene to change; the new value is stored all the same,
  // and the next Activate reads it.
  const auto attribute = *m_selectability;
  const auto root = attribute ? GJxDataUtil::GetSceneRoot(ZOb::DatabaseOf(attribute.Get())) : nullptr;
  if (!root) return;
  attribute->SetSelectable(enabled);
  // From disabled to enabled, the role leaves the stack and is dropped; on the way back a new one
  // is made with the path that the selectability attribute carries. A repeated value fits neither
  // branch, so no second role is pushed.
  if (enabled && *m_role) {
    root->RemoveAttribute(*m_role);
    m_role = nullptr;
  } else if (!enabled && !*m_role) {
    m_role = MakeRole(*root, attribute->GetOccurrencePath(), true);
    root->PushAttribute(*m_role);
  }
  TellActiveView(*attribute, this);
  root->Invalidate(false, GJxSceneNode::kAttributesChanged);
}

ZJxDVOccTransparentModifier::ZJxDVOccTransparentModifier(const WNxPassiveOccPath& path, bool transparent)
    : KQxDesignViewOccModifier(path), m_transparent(transparent) {
  SetDynCast(kTransparency);
}

bool ZJxDVOccTransparentModifier::CompareVal(const ZPxDesignViewModifier& other) const {
  return SameState(*this, other, &ZJxDVOccTransparentModifier::IsTransparent);
}

HBxResult ZJxDVOccTransparentModifier::Activate(ZPxSceneDoc& doc) {
  const auto root = doc.GetSceneRoot();
  if (!root) return {};
  // The role is made even when the occurrence is not transparent, since SetTransparent finds the
  // scene through it and changes only the stored value when it is missing.
  if (!*m_role) {
    GJxScenePath path;
    if (!GetScenePath(doc, path)) return {};
    m_role = MakeRole(*root, path, true);
  }
  if (m_transparent) PushOnce(*root, *m_role);
  return {};
}

HBxResult ZJxDVOccTransparentModifier::Passivate(ZPxSceneDoc& doc) {
  const auto root = doc.GetSceneRoot();
  // A held role need not be on the stack, so that is asked before it is removed.
  if (root && root->GetAttributeStack() && *m_role && Holds(*root, *m_role)) root->RemoveAttribute(*m_role);
  m_role = nullptr;
  return {};
}

void ZJxDVOccTransparentModifier::CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack) {
  KQxDesignViewOccModifier::CacheDVAttributes(doc, stack);
  const auto root = doc.GetSceneRoot();
  GJxScenePath path;
  if (root && m_transparent && GetScenePathForReal(doc, path)) stack.Push(MakeRole(*root, path, false));
}

bool ZJxDVOccTransparentModifier::IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped) {
  return IsValidRetargeting(doc, view, remapped, {m_role.Get().Get()});
}

void ZJxDVOccTransparentModifier::SetTransparent(const ZObRef<ZPxDesignView>& view, bool transparent) {
  if (transparent != m_transparent) TellOwnerDatabase(view, kOccurrenceChangeEvent, transparent);
  m_transparent = transparent;
  const auto role = *m_role;
  const auto root = role ? GJxDataUtil::GetSceneRoot(ZOb::DatabaseOf(role.Get())) : nullptr;
  if (!root) return;
  // Made transparent twice, the occurrence still holds the role once, so that one change back clears it.
  if (transparent) {
    PushOnce(*root, role);
  } else if (Holds(*root, role)) {
    // The role leaves the stack but stays in m_role, ready to be pushed if the occurrence turns
    // transparent again.
    root->RemoveAttribute(role);
  }
  TellActiveView(*role, this);
  root->Invalidate(false, GJxSceneNode::kAttributesChanged);
}
