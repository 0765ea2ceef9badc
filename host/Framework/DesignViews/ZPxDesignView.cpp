/*
 * Keeps an ordered list of owned modifiers, puts it on the document's scene and takes it off
 * again. The manager calls Activate and Passivate when it switches views; AddModifier and
 * RemoveModifier do the same for a single modifier while this view is the active one. The cached
 * attribute stack is built from the list on demand, so a change to what a modifier does has to go
 * through RevGuid, which drops the stack along with giving new revisions.
 */
#include "host/Framework/DesignViews/ZPxDesignView.h"

#include <ranges>

#include "host/Database/ZObDefine.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/DesignViews/ZPxDesignViewMessages.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/GJxAttribute.h"

ZOB_DEFINE(ZPxDesignView, .revision = 1);

ZPxDesignView::ZPxDesignView(std::u16string name)
    : m_name(std::move(name)), m_language(ZPxStylesCollection::GetCurrentLanguage()) {}

bool ZPxDesignView::IsActive() const {
  const auto manager = ZPxDesignViewManager::Of(ZOb::DatabaseOf(this));
  return manager && manager->GetActiveDesignView().Get() == this;
}

// The same identifier goes under both keys: RevGuid(kColor) renews kColor and kGeneral and leaves
// kNodeVisibility as it was, so comparing kGeneral alone is enough to see that some aspect
// changed.
void ZPxDesignView::RevGuid(ZPxDesignViewRevision::EType kind) {
  const HBxGUID revision = HBxGUID::Random();
  m_revisions.Set(kind, revision);
  m_revisions.Set(ZPxDesignViewRevision::kGeneral, revision);
  RemoveCachedDVAttributes();
}

// Gives a copy without the null entries, so callers may dereference each element and change the
// list while they loop.
ZObRefVect<ZPxDesignViewModifier> ZPxDesignView::GetModifiers() const {
  ZObRefVect<ZPxDesignViewModifier> modifiers(m_modifiers.begin(), m_modifiers.end());
  std::erase_if(modifiers, std::logical_not());
  return modifiers;
}

// Unlike AddModifier, this gives no revision, event or SetupReactor; it just drops the cached
// attributes.
void ZPxDesignView::SetModifiers(const ZObRefVect<ZPxDesignViewModifier>& modifiers) {
  m_modifiers = std::vector<ZObOwnedRef<ZPxDesignViewModifier>>(modifiers.begin(), modifiers.end());
  RemoveCachedDVAttributes();
}

HBxResult ZPxDesignView::AddModifier(const ZObRef<ZPxDesignViewModifier>& modifier) {
  if (!modifier || m_modifiers.Contains(modifier)) return HBxError(kModifierNotAddable);
  m_modifiers.push_back(modifier);
  // A document that is being opened applies its view as a whole, once it has a scene.
  if (ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this); doc && !doc->IsOpening() && IsActive()) {
    // Outside a transaction nothing would take back a modifier that failed halfway, so it is taken back here and
    // left to the caller.
    if (const HBxResult applied = Apply(*modifier, *doc); applied.Failed()) {
      modifier->Passivate(*doc).Ignore();
      m_modifiers.Remove(modifier);
      return applied;
    }
  }
  // Reached only when applying succeeded or was not called for, so a refused modifier gets no
  // subscription, revision or event.
  modifier->SetupReactor(this);
  RevGuid(modifier->RevisionType());
  NotifyOf(ZPxDesignViewEvent(this, ZPxDesignViewEvent::kModifierAdded, modifier));
  return {};
}

// The reference is taken by value, so it outlives the list entry that is removed below, even if
// the caller passed that very entry.
HBxResult ZPxDesignView::RemoveModifier(ZObRef<ZPxDesignViewModifier> modifier) {
  if (!modifier || !m_modifiers.Contains(modifier) || !modifier->OkToDelete()) return HBxError(kModifierNotRemovable);
  NotifyOf(ZPxDesignViewEvent(this, ZPxDesignViewEvent::kModifierRemoved, modifier), kBeforeEvents);
  if (ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this); doc && !doc->IsOpening() && IsActive()) {
    HBX_TRY(modifier->Passivate(*doc));
  }
  // RevisionType is asked of the modifier itself, so this has to come before Delete.
  RevGuid(modifier->RevisionType());
  m_modifiers.Remove(modifier);
  ZOb::Delete(modifier);
  return {};
}

bool ZPxDesignView::Accept(ZPxDesignViewVisitor& visitor) const {
  ZPxDesignViewModifierIterator modifiers(this, &visitor.GetFilter());
  while (const auto modifier = modifiers.GetNext()) {
    if (visitor.Visit(modifier)) return true;
  }
  return false;
}

// Without a document an empty stack is built and kept too, until something drops the cache.
SmartPtr<GJxAttributeStack> ZPxDesignView::GetCachedDVAttributes() {
  if (!m_cachedAttributes) {
    const auto stack = ZObNew<GJxAttributeStack>(ZOb::TransientSegment());
    if (ZPxSceneDoc* const doc = ZPxSceneDoc::Of(this)) {
      for (const auto& modifier : GetModifiers()) modifier->CacheDVAttributes(*doc, *stack);
    }
    m_cachedAttributes = stack;
  }
  return ZObDynamicCast<GJxAttributeStack>(m_cachedAttributes.Get());
}

// A modifier that is not valid counts as success, so it does not stop the others from being
// applied.
HBxResult ZPxDesignView::Apply(ZPxDesignViewModifier& modifier, ZPxSceneDoc& doc) {
  if (!modifier.IsValid(doc, this)) return {};
  HBX_TRY(modifier.Initialize(this));
  return modifier.Activate(doc);
}

HBxResult ZPxDesignView::Activate(ZPxSceneDoc& doc) {
  for (const auto& modifier : GetModifiers()) HBX_TRY(Apply(*modifier, doc));
  return {};
}

// Runs backwards so that modifiers touching the same thing unwind properly: applied as A, B, they
// are taken back as B, A.
HBxResult ZPxDesignView::Passivate(ZPxSceneDoc& doc) {
  const auto modifiers = GetModifiers();
  for (const auto& modifier : modifiers | std::views::reverse) HBX_TRY(modifier->Passivate(doc));
  return {};
}

void ZPxDesignView::PostRestore() {
  for (const auto& modifier : GetModifiers()) modifier->SetupReactor(this);
}

// The first revision differs only in what its modifiers hold.
void ZPxDesignView::LoadMigrate(ZObStream& stream, uint32_t) { VisitFields(stream); }

// The revision argument is not read, so a further file revision would have to be told apart here
// and in LoadMigrate.
void ZPxDesignView::PostRestoreMigrate(ZObRestoreContext&, uint32_t) {
  for (const auto& modifier : GetModifiers()) modifier->MigrateToR16();
}
