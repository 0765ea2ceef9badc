#pragma once

#include "host/Database/ZObRef.h"

class ZJxCachedGraphicsRootComponentNode;
class ZPxSceneDoc;

/// Holds back the refreshes of a document's light-weight scene while it lives, and makes one at its end. Inside
/// another such scope the inner one's end already refreshes, and the outer one's does nothing.
class KQxDelayedRefreshCachedSceneHelper {
 public:
  /// A null document, or one that does not show a light-weight scene, is left alone.
  explicit KQxDelayedRefreshCachedSceneHelper(ZPxSceneDoc* doc);
  KQxDelayedRefreshCachedSceneHelper(const KQxDelayedRefreshCachedSceneHelper&) = default;
  KQxDelayedRefreshCachedSceneHelper& operator=(const KQxDelayedRefreshCachedSceneHelper&) = default;
  ~KQxDelayedRefreshCachedSceneHelper();

 private:
  ZPxSceneDoc* m_doc;
  ZObRef<ZJxCachedGraphicsRootComponentNode> m_root;
};
