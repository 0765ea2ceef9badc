/*
 * Builds the visibility attributes that are aimed along a scene path: the path is left pending and
 * the attribute is marked as specific to the document, neither of which the constructors that take
 * a root node do.
 */
#include "src/Scene/Components/KQxVisibilityAttribs.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE_TRANSIENT(KQxOccVisibilityAttrib);
ZOB_DEFINE_TRANSIENT(KQxRollbackVisibilityAttrib);

KQxOccVisibilityAttrib::KQxOccVisibilityAttrib(GJxAttributePriority priority, bool visible, const GJxScenePath& path,
                                               bool transient)
    : GJxSceneVisibilityAttr(visible, priority) {
  SetTransient(transient);
  SetPendingPath(path);
  SetDocSpecific(true);
}

KQxRollbackVisibilityAttrib::KQxRollbackVisibilityAttrib(bool visible, GJxAttributePriority priority,
                                                         const GJxScenePath& path)
    : GJxSceneVisibilityAttr(visible, priority) {
  SetPendingPath(path);
  SetDocSpecific(true);
}
