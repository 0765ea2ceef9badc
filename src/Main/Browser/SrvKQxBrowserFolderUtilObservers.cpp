/*
 * Marks browser entries as modified when the active design view changes how something is shown.
 * One observer listens to the active view and passes its modifiers to OnAttributeChange; the other
 * listens to the design unit and moves the first from the outgoing view to the incoming one.
 * InitializeBrowserObservers puts both on and CleanupBrowserObservers takes both off, a pair that
 * BrowserObserversReinitHelper runs in reverse around a scope. During a batch nothing is marked,
 * and its end asks for a full rebuild instead.
 */
#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObRepresentationEvent.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "src/DesignViews/KQxDVNodeVisibilityModifier.h"
#include "src/DesignViews/KQxDesignViewOccModifier.h"
#include "src/Main/Browser/SrvKQxBrowserFolderUtil.h"

namespace {

// Both observers are database objects, so that their subscriptions follow the undo of a change of view.

class KQxDesignViewObserver : public ZObIDed, public ZObObjectObserver {
  ZOB_CLASS(KQxDesignViewObserver, ZObIDed);

 public:
  // A removal is heard before it happens, while the view still has the modifier; the other two are
  // heard afterwards, when the view has its new state.
  static constexpr ZObEventSet kEvents = ZObEventSet::After(ZPxDesignViewEvent::kModifierAdded) |
                                         ZObEventSet::After(ZPxDesignViewEvent::kModifierChanged) |
                                         ZObEventSet::Before(ZPxDesignViewEvent::kModifierRemoved);

  bool OnEvent(const ZObEvent& event) override {
    const auto* const news = dynamic_cast<const ZPxDesignViewEvent*>(&event);
    if (!news) return false;
    const auto view = ZObRef<ZPxDesignView>::DynamicCast(event.SubjectRef());
    // The cached attributes date from before the change, so they go before the entries are marked.
    if (event.Event() == ZPxDesignViewEvent::kModifierChanged) view->RemoveCachedDVAttributes();
    SrvKQxBrowserFolderUtil::OnAttributeChange(view, news->GetModifier());
    return false;
  }
};

/// Hands the other observer on from one active view to the next.
class KQxDesignViewManagerObserver : public ZObIDed, public ZObObjectObserver {
  ZOB_CLASS(KQxDesignViewManagerObserver, ZObIDed);

 public:
  static constexpr ZObEventSet kEvents =
      ZObEventSet::Before(ZObRepresentationEvent::kActivated) | ZObEventSet::After(ZObRepresentationEvent::kActivated);

  bool OnEvent(const ZObEvent& event) override;
};

ZOB_DEFINE_TRANSIENT(KQxDesignViewObserver);
ZOB_DEFINE_TRANSIENT(KQxDesignViewManagerObserver);

// One object for each observer class, made on first use and kept. Unsubscribe can therefore name
// the very observer that Subscribe registered, whichever document it was for.
template <class Observer>
Observer& Instance() {
  static const auto instance = [] {
    const ZObSeparateHistory noEdit;
    return ZObNew<Observer>(ZOb::TransientSegment(ZOb::ETransacted::kYes));
  }();
  return *instance;
}

template <class Observer>
void Subscribe(const ZObRefBase& subject) {
  ZObNotifier::NotifyOnEventTo(subject, Observer::kEvents, Instance<Observer>());
}

template <class Observer>
void Unsubscribe(const ZObRefBase& subject) {
  ZObNotifier::EraseObserverOf(subject, Instance<Observer>());
}

ZObRef<ZPxDesignView> ActiveViewOf(const ZPxSceneDoc* doc) {
  const auto manager = doc ? doc->GetDesignViewMgr() : nullptr;
  return manager ? manager->GetActiveDesignView() : nullptr;
}

bool KQxDesignViewManagerObserver::OnEvent(const ZObEvent& event) {
  const auto* const news = dynamic_cast<const ZObRepresentationEvent*>(&event);
  if (!news || event.Event() != ZObRepresentationEvent::kActivated) return false;
  if (event.IsPost()) {
    Subscribe<KQxDesignViewObserver>(ZObRef<ZPxDesignView>::DynamicCast(news->Representation()));
  } else if (news->Kind() == ZObRepresentationEvent::EKind::kDesignView) {
    // This relies on the manager still answering with the outgoing view, as the event comes before
    // the activation.
    Unsubscribe<KQxDesignViewObserver>(ActiveViewOf(ZPxSceneDoc::Of(event.SubjectRef())));
  }
  return false;
}

// Occurrence visibility is tested with IsDynCast, the other three by exact type. Other modifiers
// mark no entries.
bool ShowsInBrowser(const ZPxDesignViewModifier& modifier) {
  using enum ZPxDesignViewModifier::EType;
  const uint32_t type = modifier.Type();
  return modifier.IsDynCast(ZPxDesignViewModifier::kOccurrenceVisibility) || type == kBackgroundType ||
         type == kSelectabilityType || type == kTransparencyType;
}

}  // namespace

namespace SrvKQxBrowserFolderUtil {

bool InitializeBrowserObservers(ZPxSceneDoc* doc) {
  const auto view = ActiveViewOf(doc);
  if (!view) return false;
  Subscribe<KQxDesignViewObserver>(view);
  Subscribe<KQxDesignViewManagerObserver>(doc->GetDesignUnit());
  return true;
}

bool CleanupBrowserObservers(ZPxSceneDoc* doc) {
  const auto view = ActiveViewOf(doc);
  if (!view) return false;
  Unsubscribe<KQxDesignViewObserver>(view);
  Unsubscribe<KQxDesignViewManagerObserver>(doc->GetDesignUnit());
  return true;
}

void ResetBrowserObservers(const ZObRef<WNxComponent>& newUnit, const ZObRef<WNxComponent>& oldUnit) {
  Unsubscribe<KQxDesignViewManagerObserver>(oldUnit);
  Subscribe<KQxDesignViewManagerObserver>(newUnit);
  Subscribe<KQxDesignViewObserver>(ActiveViewOf(ZPxSceneDoc::Of(newUnit)));
}

// Looks for the narrowest entry to mark: that of the node, then that of the occurrence, then the
// root. Where a lookup gives null, control falls through to the next wider one, so the change is
// still shown, at the price of redrawing more.
void OnAttributeChange(const ZObRef<ZPxDesignView>& view, const ZObRef<ZPxDesignViewModifier>& modifier) {
  if (KQxBrowserFolderBatchAttributeChange::IsBatching() || !modifier || !ShowsInBrowser(*modifier)) return;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(view);
  // The override of a node marks only the entry of that node, and those below it.
  if (const auto* const node = ZObDynamicCast<KQxDVNodeVisibilityModifier>(modifier.Get()); doc && node) {
    if (const auto entry = node->GetNode() ? doc->GetEntryOf(node->GetNode()) : nullptr)
      return entry->SetDescendentsModified();
  }
  const auto* const occurrence = ZObDynamicCast<KQxDesignViewOccModifier>(modifier.Get());
  if (doc && occurrence && !occurrence->GetPassivePath().empty()) {
    const auto instance = WNxOccurrenceUtil::GetInstance(occurrence->GetPassivePath(), doc->GetComponent());
    if (const auto entry = instance ? doc->GetEntryOf(instance) : nullptr) return entry->SetDescendentsModified();
  }
  if (const auto root = doc ? doc->GetDefaultArrangement()->RootEntry() : nullptr) root->SetDescendentsModified();
}

// `m_removed` is true only if observers were really taken off, so a null or opening document, or
// one without an active view, gets none at the end either. The document has to outlive the helper.
BrowserObserversReinitHelper::BrowserObserversReinitHelper(ZPxSceneDoc* doc)
    : m_doc(doc), m_removed(doc && !doc->IsOpening() && CleanupBrowserObservers(doc)) {}

BrowserObserversReinitHelper::~BrowserObserversReinitHelper() {
  // Subscribes to the view that is active now, which need not be the one active at the start.
  if (m_removed && !m_doc->IsOpening()) InitializeBrowserObservers(m_doc);
}

}  // namespace SrvKQxBrowserFolderUtil

bool KQxBrowserFolderBatchAttributeChange::m_bBatching = false;

// Members are destroyed after this body, so batching is still on while the rebuild is requested.
KQxBrowserFolderBatchAttributeChange::~KQxBrowserFolderBatchAttributeChange() {
  m_doc.GetDefaultArrangement()->SetFullRebuild();
}
