#include "src/Main/Scenes/KQxSceneDoc.h"

#include "host/Browser/QLxDocManager.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Graphics/HWxWorldCamera.h"
#include "host/Scene/GJxGroupNode.h"
#include "host/Text/GJxTextStyleManager.h"
#include "src/DesignViews/KQxDesignViewBrowserStateModifier.h"
#include "src/DesignViews/KQxDesignViewDisplayCfgModifier.h"

namespace {

/// The bits of a document's lock information that allow it to be edited, and the one that says a mirror has locked it.
constexpr uint32_t kEditRights = 0x00200241;
constexpr uint32_t kLockedByMirror = 0x10000000;

uint32_t WithLock(uint32_t lockInfo, bool locked) {
  return locked ? (lockInfo & ~kEditRights) | kLockedByMirror : (lockInfo & ~kLockedByMirror) | kEditRights;
}

}  // namespace

void KQxSceneDoc::RegisterNonTransactedGraphics(const ZObRef<GJxSceneNode>& node, const ZObRef<GJxGroupNode>& group) {
  m_nonTransactedGraphics.emplace(node, group);
}

void KQxSceneDoc::UnRegisterNonTransactedGraphics(const ZObRef<GJxSceneNode>& node, const ZObRef<GJxGroupNode>& group) {
  std::erase_if(m_nonTransactedGraphics,
                [&](const auto& entry) { return entry.first == node && entry.second == group; });
}

void KQxSceneDoc::RemoveAllNonTransactedGraphics() {
  // Taken out first, since a node may unregister itself as it goes.
  for (const auto& [node, group] : std::exchange(m_nonTransactedGraphics, {})) {
    if (group) group->RemoveChild(node);
    if (node) node->Destroy(false);
  }
}

HBxResult KQxSceneDoc::AddDefaultModifiers(const ZObRef<ZPxDesignView>& view) {
  HBX_TRY(ZPxSceneDoc::AddDefaultModifiers(view));
  if (view && !view->FindModifier<KQxDesignViewDisplayCfgModifier>()) {
    // The home view's camera, when the document keeps one; else the camera looks from the front at the origin, with
    // an empty window, so that the view fits it to the model when it is first applied. A document that is shown
    // gives its own camera.
    const HWxWorldCamera front;
    NZxViewOrientation home;
    GetHomeView(home);
    NZxViewOrientation::Camera seed{front.GetPosition(), front.GetTarget(), 0, 0, front.GetUpVector()};
    home.GetDefaultDesignView(seed);
    const auto camera = ZObNew<KQxDesignViewDisplayCfgModifier>(
        view->Segment(),
        KQxDesignViewDisplayCfgModifier::Data{seed.target, seed.position, seed.width, seed.height, 1, 0, 0, seed.up});
    camera->StoreCurrentCamera();
    HBX_TRY(view->AddModifier(camera));
  }
  if (view && !view->FindModifier<KQxDesignViewBrowserStateModifier>()) {
    const auto browser = GetBrowserMgr();
    const QLxDocManager::BrowserState state =
        browser ? browser->GetDefaultBrowserState() : QLxDocManager::BrowserState();
    const auto modifier =
        ZObNew<KQxDesignViewBrowserStateModifier>(view->Segment(), state.filterSchema, state.treeState);
    // A document on show gives the state that its browser has now.
    modifier->OnPreSave();
    HBX_TRY(view->AddModifier(modifier));
  }
  return {};
}

GJxTextStyleManager& KQxSceneDoc::GetTextStyleManager() const { return GJxTextStyleManager::Of(nullptr); }

KQxMirrorTargetDocLocker::KQxMirrorTargetDocLocker(ZPxSceneDoc* doc, bool keepLocked)
    : m_doc(doc && doc->IsAssociativelyMirrored() ? doc : nullptr) {
  if (!m_doc) return;
  m_savedLockInfo = m_doc->GetLockInfo();
  m_doc->SetLockInfo(WithLock(m_savedLockInfo, keepLocked));
}

KQxMirrorTargetDocLocker::~KQxMirrorTargetDocLocker() {
  if (m_doc) m_doc->SetLockInfo(m_savedLockInfo);
}

bool KQxMirrorTargetDocLocker::SyncLockInfo(const ZPxSceneDoc* source, ZPxSceneDoc* target, bool keepLocked) {
  if (!source || !target) return false;
  const uint32_t lockInfo = source->GetLockInfo();
  target->SetLockInfo(keepLocked || source->IsAssociativelyMirrored() ? WithLock(lockInfo, keepLocked) : lockInfo);
  return true;
}

void KQxMirrorTargetDocLocker::Unlock(ZPxSceneDoc* doc) {
  if (doc) doc->SetLockInfo(doc->GetLockInfo() | kEditRights);
}
