/*
 * Answers requests for a document selection's browser path and document from one stored path.
 */
#include "src/Scene/Selections/Browser/KQxDocSelection.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"

const HBxHierPath* KQxDocSelection::GetHierPath(const std::type_info& type) const {
  if (type == typeid(QLxAbsPath)) return m_browserPath.IsValid() ? &m_browserPath : nullptr;
  return KQxObjectSelection::GetHierPath(type);
}

ZPxSceneDoc* KQxDocSelection::GetDocument() const {
  if (!m_browserPath.IsValid()) {
    // A derived class that can work out its browser path supplies it here; it is then kept.
    const QLxAbsPath* const path = HierPath<QLxAbsPath>();
    if (!path || !path->IsValid()) return nullptr;
    m_browserPath = *path;
  }
  return ZPxSceneDoc::Of(m_browserPath.Entry());
}
