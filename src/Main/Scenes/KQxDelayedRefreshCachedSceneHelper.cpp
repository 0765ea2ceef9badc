/*
 * Marks the cached root component as refreshing on construction; on destruction, if the root still
 * exists and is still marked, clears the mark and refreshes it once.
 */
#include "src/Main/Scenes/KQxDelayedRefreshCachedSceneHelper.h"

#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"

KQxDelayedRefreshCachedSceneHelper::KQxDelayedRefreshCachedSceneHelper(ZPxSceneDoc* doc) : m_doc(doc) {
  if (!doc || !doc->IsLWResolvedState()) return;
  m_root = KqSmCachedGraphicsUtil::GetCachedGraphicsRootComponentNode(doc);
  if (m_root) m_root->SetRefreshingCachedScene(true);
}

// Copies share the root, so the first one destroyed makes the refresh.
KQxDelayedRefreshCachedSceneHelper::~KQxDelayedRefreshCachedSceneHelper() {
  // The root is gone when the scene was destroyed meanwhile.
  if (!m_root || !m_root->IsRefreshingCachedScene()) return;
  m_root->SetRefreshingCachedScene(false);
  m_root->RefreshCachedScene();
}
