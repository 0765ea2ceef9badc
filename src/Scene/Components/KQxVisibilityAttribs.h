#pragma once

#include "host/Scene/GJxSceneAttributes.h"

/// Shows or hides one occurrence of a node for a while. They come in pairs: one on the root of the path, aimed at the
/// occurrence, and one on the node itself, which settles its other occurrences and knows the first.
class KQxOccVisibilityAttrib : public GJxSceneVisibilityAttr {
  ZOB_CLASS(KQxOccVisibilityAttrib, GJxSceneVisibilityAttr);

 public:
  KQxOccVisibilityAttrib(GJxAttributePriority priority, bool visible, const GJxScenePath& path, bool transient);
  KQxOccVisibilityAttrib(GJxAttributePriority priority, bool visible, const ZObRef<GJxSceneNode>& root,
                         SmartPtr<GJxAttribute> source)
      : GJxSceneVisibilityAttr(visible, priority), m_root(root), m_source(std::move(source)) {}

  /// Both are null for the one on the root.
  const ZObRef<GJxSceneNode>& GetRootNode() const { return m_root; }
  const SmartPtr<GJxAttribute>& GetSourceAttribute() const { return m_source; }

 private:
  ZObRef<GJxSceneNode> m_root;
  SmartPtr<GJxAttribute> m_source;
};

/// Shows or hides something while a component is rolled back.
class KQxRollbackVisibilityAttrib : public GJxSceneVisibilityAttr {
  ZOB_CLASS(KQxRollbackVisibilityAttrib, GJxSceneVisibilityAttr);

 public:
  KQxRollbackVisibilityAttrib(bool visible, GJxAttributePriority priority, const GJxScenePath& path);
  /// Aimed at its holder; `root` is where the attributes with paths are to be found when the roll ends.
  KQxRollbackVisibilityAttrib(bool visible, GJxAttributePriority priority, const ZObRef<GJxSceneNode>& root)
      : GJxSceneVisibilityAttr(visible, priority), m_root(root) {}

  const ZObRef<GJxSceneNode>& GetRootNode() const { return m_root; }

 private:
  ZObRef<GJxSceneNode> m_root;
};
