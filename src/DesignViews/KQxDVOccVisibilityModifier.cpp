/*
 * Overrides the visibility of one occurrence with an attribute on the scene root. Activate makes
 * and pushes it, SetVisible changes it in place, and Passivate removes it. Outside a batch
 * SetVisible updates the scene at once; while a batcher lives it only registers the modifier in a
 * list shared by all documents, and the destructor of the outermost batcher then works through
 * that list.
 */
#include "src/DesignViews/KQxDVOccVisibilityModifier.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGroupNode.h"

ZOB_DEFINE(KQxDVOccVisibilityModifier, .guid = "71C22321-11D2-A987-A000-2EA976D456C9");

namespace {

struct PendingScenes {
  std::vector<ZObRef<KQxDVOccVisibilityModifier>> modifiers;
  // Counts the living batchers; the list is worked off when it falls back to 0.
  int32_t depth = 0;
};

PendingScenes& Pending() {
  static PendingScenes pending;
  return pending;
}

bool Holds(const GJxAttributeStack& stack, const SmartPtr<GJxAttribute>& attribute) {
  return std::ranges::find(stack.GetAttributes(), attribute) != stack.GetAttributes().end();
}

/// Whether the kernel still finds what a passive path leads to, so that the scene can be told of it.
bool IsResolved(const ZPxSceneDoc& doc, const PJDxPassiveOccPath& path) {
  // An empty path needs no component to look it up and counts as found.
  if (path.empty()) return true;
  const EPJDxTargetStatus status = path.TargetStatus(doc.GetComponent());
  return status == EPJDxTargetStatus::kSelf || status == EPJDxTargetStatus::kLoaded;
}

}  // namespace

KQxDVOccVisibilityModifier::KQxDVOccVisibilityModifier(const WNxPassiveOccPath& path, bool visible)
    : KQxDesignViewOccModifier(path), m_visible(visible) {
  SetDynCast(kOccurrenceVisibility);
}

void KQxDVOccVisibilityModifier::SetAttribute(const SmartPtr<GJxAttribute>& attribute) {
  m_attribute = SmartPtr<GJxSceneVisibilityAttr>(ZObDynamicCast<GJxSceneVisibilityAttr>(attribute.Get()));
}

bool KQxDVOccVisibilityModifier::CompareVal(const ZPxDesignViewModifier& other) const {
  const auto* const same = ZObDynamicCast<KQxDVOccVisibilityModifier>(&other);
  return same && KQxDesignViewOccModifier::CompareVal(other) && same->IsVisible() == IsVisible();
}

SmartPtr<GJxSceneVisibilityAttr> KQxDVOccVisibilityModifier::MakeAttribute(const ZPxSceneDoc& doc,
                                                                           const GJxScenePath& path,
                                                                           bool docSpecific) const {
  // The scene root is used without a check, so callers must have made sure of it first, as
  // Activate and CacheDVAttributes do.
  const auto attribute = ZObNew<GJxSceneVisibilityAttr>(doc.GetSceneRoot()->Segment());
  attribute->SetDocSpecific(docSpecific);
  attribute->SetPendingPath(path);
  attribute->SetVisibility(m_visible);
  attribute->SetPriority(GetDefaultPriority(*attribute));
  return attribute;
}

HBxResult KQxDVOccVisibilityModifier::Activate(ZPxSceneDoc& doc) {
  const auto root = doc.GetSceneRoot();
  if (!root) return {};
  if (!*m_attribute) {
    GJxScenePath path;
    if (!GetScenePath(doc, path)) return {};
    m_attribute = MakeAttribute(doc, path, true);
  }
  // A second activation keeps the one entry, so that one passivation takes the override away.
  if (!root->GetAttributeStack() || !Holds(*root->GetAttributeStack(), *m_attribute)) root->PushAttribute(*m_attribute);
  // Only an occurrence that appears is announced. A modifier that hides is therefore quiet here
  // and announced in Passivate, when its removal may bring the occurrence back.
  if (m_visible && TellsScene()) GJxSceneNode::NotifyOfVisibilityChange(m_attribute->GetOccurrencePath());
  return {};
}

HBxResult KQxDVOccVisibilityModifier::Passivate(ZPxSceneDoc& doc) {
  const auto root = doc.GetSceneRoot();
  if (root && root->GetAttributeStack() && *m_attribute) {
    // The override goes before the announcement, so listeners find the scene without it. The
    // attribute itself must last until then, because its occurrence path is what is announced;
    // hence the field is cleared last.
    root->RemoveAttribute(*m_attribute);
    // TODO(XLx3daView::GetBrowserRep): the browser of a 3-D annotation view hears of a weld symbol shown again.
    if (IsResolved(doc, GetPassivePath()) && !m_visible && !IsDynCast(kNodeVisibility))
      GJxSceneNode::NotifyOfVisibilityChange(m_attribute->GetOccurrencePath());
  }
  m_attribute = nullptr;
  return {};
}

void KQxDVOccVisibilityModifier::CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack) {
  KQxDesignViewOccModifier::CacheDVAttributes(doc, stack);
  GJxScenePath path;
  if (!doc.GetSceneRoot() || !GetScenePathForReal(doc, path)) return;
  if (doc.GetDocumentType() == OZxDocument::kPart && !path.IsEmpty()) path.MakeRelativeTo(path.Root());
  // A fresh attribute goes to the caller's stack, so Passivate, which knows only m_attribute, has
  // no part in removing it.
  stack.Push(MakeAttribute(doc, path, false));
}

bool KQxDVOccVisibilityModifier::IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped) {
  return IsValidRetargeting(doc, view, remapped, {m_attribute.Get().Get()});
}

bool KQxDVOccVisibilityModifier::SetVisible(const ZObRef<ZPxDesignView>& view, bool visible) {
  const bool changed = visible != m_visible;
  // The database hears of the new value while IsVisible still answers with the old one.
  if (changed) TellOwnerDatabase(view, kOccurrenceChangeEvent, visible);
  m_visible = visible;
  // Without an attribute the modifier is not active and only the value is kept; the next Activate
  // builds it in. With one, the scene is updated even if the value is the same as before.
  if (*m_attribute) {
    m_attribute->SetVisibility(visible);
    if (KQxDVOccVisibilitySceneUpdateBatcher::Batching()) {
      KQxDVOccVisibilitySceneUpdateBatcher::Register(this);
    } else {
      if (const auto root = GJxDataUtil::GetSceneRoot(ZOb::DatabaseOf(m_attribute.Get().Get())))
        root->InvalidateOcc(GJxSceneNode::kAttributesChanged, m_attribute->GetOccurrencePath());
      if (visible && TellsScene()) GJxSceneNode::NotifyOfVisibilityChange(m_attribute->GetOccurrencePath());
    }
  }
  if (!view) return changed;
  // RevGuid is called for a real change only, whereas the event below goes out even when the same
  // value is set again.
  if (changed) view->RevGuid(RevisionType());
  ZObNotifier::NotifyOf(ZPxDesignViewEvent(view, ZPxDesignViewEvent::kModifierChanged, this));
  return changed;
}

KQxDVOccVisibilitySceneUpdateBatcher::KQxDVOccVisibilitySceneUpdateBatcher() { ++Pending().depth; }

KQxDVOccVisibilitySceneUpdateBatcher::~KQxDVOccVisibilitySceneUpdateBatcher() {
  PendingScenes& pending = Pending();
  // With two nested batchers the depth is 2: the inner one lowers it to 1 and returns, the outer
  // one reaches 0 and goes on. From here Batching() is false, so a change made by a listener takes
  // effect at once unless that listener opens a batcher of its own.
  if (pending.depth == 0 || --pending.depth > 0) return;
  std::vector<const GJxSceneNode*> invalidated;
  // Telling the scene may register more; those are walked too.
  for (size_t i = 0; i < pending.modifiers.size(); ++i) {
    // A copy of the reference, because a notification may make the list grow or, through a batcher
    // that begins and ends inside it, empty it.
    const auto modifier = pending.modifiers[i];
    const auto attribute = modifier ? modifier->GetAttribute() : nullptr;
    // A modifier that was passivated after it registered has no attribute left and is passed over.
    if (!attribute) continue;
    const auto root = GJxDataUtil::GetSceneRoot(ZOb::DatabaseOf(attribute.Get()));
    // Roots are remembered by address, so fifty changed modifiers in one scene cost one
    // invalidation, yet each shown occurrence is still announced separately below.
    if (root && std::ranges::find(invalidated, root.Get()) == invalidated.end()) {
      invalidated.push_back(root.Get());
      root->Invalidate(false, GJxSceneNode::kAttributesChanged);
    }
    if (modifier->IsVisible() &&
        !modifier->IsDynCast(ZPxDesignViewModifier::kNodeVisibility | ZPxDesignViewModifier::kSilentVisibility))
      GJxSceneNode::NotifyOfVisibilityChange(attribute->GetOccurrencePath());
  }
  pending.modifiers.clear();
}

bool KQxDVOccVisibilitySceneUpdateBatcher::Batching() { return Pending().depth != 0; }

void KQxDVOccVisibilitySceneUpdateBatcher::Register(const ZObRef<KQxDVOccVisibilityModifier>& modifier) {
  auto& modifiers = Pending().modifiers;
  if (modifier && std::ranges::find(modifiers, modifier) == modifiers.end()) modifiers.push_back(modifier);
}
