#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "src/Scene/Selections/Browser/KQxBrowserSelectionMessages.h"
#include "src/Scene/Selections/KQxGeometrySelection.h"

/// A whole document, picked in the browser or in the scene. It draws nothing.
class KQxDocSelection : public KQxObjectSelection {
  ZPX_SELECTION(KQxObjectSelection, 572, kDocumentSelectionName);

 public:
  KQxDocSelection(const GJxScenePath& path, const OgmPoint3d& pickPoint) : KQxObjectSelection(path, pickPoint) {}
  explicit KQxDocSelection(QLxAbsPath path) : KQxObjectSelection({}, {}), m_browserPath(std::move(path)) {}

  /// The document of the browser entry. A class that is picked in the scene must know how to find its browser path.
  virtual ZPxSceneDoc* GetDocument() const;

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  void Draw(GJxGraphicsContext&, bool) override {}
  BBox BoundingBox() const override { return {}; }

 protected:
  mutable QLxAbsPath m_browserPath;
};
