/*
 * Owns the saved views of a document and decides which view is on its scene. Switching takes the
 * previous view back, records the new one and applies it, with an event before and after. A
 * transient view is held apart from the saved active one and hides it while set, so
 * GetActiveDesignView, not m_active, tells what is shown. Calls that take a view to rename, delete
 * or reorder first check that it is in the list.
 */
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObRepresentationEvent.h"
#include "host/Foundation/Styles/NZxStylesManager.h"
#include "host/Framework/DesignViews/OZxDesignViewUtil.h"
#include "host/Framework/DesignViews/ZPxDesignViewMessages.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"

ZOB_DEFINE(ZPxDesignViewManager);

ZObRef<ZPxDesignViewManager> ZPxDesignViewManager::Create(ZObDatabase& database) {
  const auto manager = ZObNew<ZPxDesignViewManager>(database.Segment(u"DesignViewSegment"));
  manager->m_language = ZPxStylesCollection::GetCurrentLanguage();
  database.SetRoot(manager);
  return manager;
}

ZObRef<ZPxDesignViewManager> ZPxDesignViewManager::Of(const ZObDatabase* database) {
  return database ? database->Root<ZPxDesignViewManager>() : nullptr;
}

OZxDesignViewUtil* ZPxDesignViewManager::GetDesignViewUtilInterface() {
  return GetStaticInterface<OZxDesignViewUtil>();
}

// Dereferences without a test: the manager has to lie in the database of a document.
ZPxSceneDoc& ZPxDesignViewManager::Document() const { return *ZPxSceneDoc::Of(this); }

HBxResult ZPxDesignViewManager::CheckOwned(const ZObRef<ZPxDesignView>& view) const {
  return view && m_views.Contains(view) ? HBxResult() : HBxError(kDesignViewForeign);
}

void ZPxDesignViewManager::Tell(uint32_t code, const ZObRef<ZPxDesignView>& view, ZObEventSet timing) const {
  const auto unit = WNxDesignUnit::Of(ZOb::DatabaseOf(this));
  NotifyOf(ZObRepresentationEvent(unit, code, ZObRepresentationEvent::EKind::kDesignView, view), timing);
}

// The comparison is exact, so "Top" and "top" are two names.
ZObRef<ZPxDesignView> ZPxDesignViewManager::GetViewRep(std::u16string_view name) const {
  for (const auto& view : m_views) {
    if (view->GetName() == name) return view;
  }
  return {};
}

HBxResult ZPxDesignViewManager::AddDesignView(std::u16string name, ZObRef<ZPxDesignView>& view) {
  if (HBxString::Trim(name).empty() || GetViewRep(name)) return HBxError(kDesignViewNameInvalid, name);
  view = ZObNew<ZPxDesignView>(Segment(), std::move(name));
  m_views.push_back(view);
  HBX_TRY(Document().AddDefaultModifiers(view));
  Tell(ZObRepresentationEvent::kAdded, view);
  return {};
}

HBxResult ZPxDesignViewManager::RenameDesignView(const ZObRef<ZPxDesignView>& view, std::u16string name) {
  HBX_TRY(CheckOwned(view));
  // The view itself may hold the name already, so renaming it to its present name succeeds.
  const auto holder = GetViewRep(name);
  if (HBxString::Trim(name).empty() || (holder && holder != view)) return HBxError(kDesignViewNameInvalid, name);
  view->m_name = std::move(name);
  Tell(ZObRepresentationEvent::kRenamed, view);
  return {};
}

HBxResult ZPxDesignViewManager::DeleteDesignView(ZObRef<ZPxDesignView> view) {
  HBX_TRY(CheckOwned(view));
  // Tests m_active rather than the view shown: while a transient view hides it, the saved active
  // view still must not go, or m_active would refer to a deleted object.
  if (view == m_active) return HBxError(kDesignViewInUse);
  m_views.Remove(view);
  Tell(ZObRepresentationEvent::kRemoved, view);
  ZOb::Delete(view);
  return {};
}

HBxResult ZPxDesignViewManager::ReorderDesignViews(const ZObRefVect<ZPxDesignView>& views,
                                                   const ZObRef<ZPxDesignView>& anchor, bool before) {
  HBX_TRY(CheckOwned(anchor));
  for (const auto& view : views) HBX_TRY(CheckOwned(view));
  // With A B C D, anchor B and views D, A: before gives A D B C, then D A B C; after gives A B D
  // C, then B D A C. Inserting after follows the view placed last, which keeps the given order.
  ZObRef<ZPxDesignView> last = anchor;
  for (const auto& view : views) {
    // Once removed, the anchor or the last view could no longer be found by IndexOf. A view named
    // again later in the list is moved again, so its last mention counts.
    if (view == anchor || view == last) continue;
    m_views.Remove(view);
    m_views.Insert(before ? *m_views.IndexOf(anchor) : *m_views.IndexOf(last) + 1, view);
    last = view;
  }
  Tell(ZObRepresentationEvent::kReordered, anchor);
  return {};
}

HBxResult ZPxDesignViewManager::ActivateDesignView(const ZObRef<ZPxDesignView>& view) {
  const bool transient = view && view->IsTransient() && ZOb::DatabaseOf(view) == ZOb::DatabaseOf(this);
  if (!transient) HBX_TRY(CheckOwned(view));

  Tell(ZObRepresentationEvent::kActivated, view, kBeforeEvents);
  // Has to come before the members below change, since they tell which view is on the scene. If it
  // fails, the previous view stays the active one.
  if (const auto previous = GetActiveDesignView()) HBX_TRY(previous->Passivate(Document()));
  // For a transient view m_active keeps the saved view; activating a saved view clears the
  // transient one, which would otherwise go on hiding it.
  m_transientView = transient ? view : nullptr;
  if (!transient) m_active = view;
  HBX_TRY(ApplyActiveView());
  Tell(ZObRepresentationEvent::kActivated, view);
  return {};
}

// Takes nothing back first; no active view counts as success.
HBxResult ZPxDesignViewManager::ApplyActiveView() {
  const auto view = GetActiveDesignView();
  return view ? view->Activate(Document()) : HBxResult();
}

void ZPxDesignViewManager::OnPreSave() {
  if (const auto view = GetActiveDesignView()) {
    for (const auto& modifier : view->GetModifiers()) modifier->OnPreSave();
  }
}
