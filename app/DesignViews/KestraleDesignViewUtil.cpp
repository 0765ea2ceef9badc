// Answers the framework's questions about design views from the library's modifiers.

#include "host/Framework/DesignViews/OZxDesignViewUtil.h"
#include "host/Framework/DesignViews/ZPxDesignView.h"
#include "host/Scene/GJxScenePath.h"
#include "src/DesignViews/KQxDVModifierFilters.h"
#include "src/DesignViews/KQxDVOccColorModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"

namespace {

/// Of the modifiers of a family that lie on the way to the place, the one aimed deepest.
ZObRef<ZPxDesignViewModifier> DeepestOnTheWay(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view,
                                              const GJxScenePath& path, uint16_t kinds) {
  // Without a view there is nothing to search, and callers get the same null as when no modifier
  // is found.
  if (!view) return nullptr;
  // The same kinds go to the filter and to the visitor, while the path goes only to the filter.
  // The two must be built from the same values to agree on what is sought.
  const KQxDVUpstreamTypeFilter filter(path, kinds, &doc);
  KQxDVUpstreamVisitor visitor(&doc, kinds, filter);
  view->Accept(visitor);
  return visitor.GetAttrib();
}

// Keeps no state: each answer is worked out from the document, view and path passed in.
class DesignViewUtil : public ZObStaticInterface<OZxDesignViewUtil> {
 public:
  ZObRef<ZPxDesignViewModifier> GetVisibilityModifier(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view,
                                                      const GJxScenePath& path) const override {
    return DeepestOnTheWay(doc, view, path, ZPxDesignViewModifier::kNodeVisibility);
  }

  Appearance GetRenderingStyle(ZPxSceneDoc& doc, const GJxScenePath& path, const ZObRef<ZPxDesignView>& view,
                               bool ofBody) const override {
    // A body and an occurrence are coloured by different kinds of modifier, and only the one asked
    // for is searched.
    const uint16_t kinds = ofBody ? ZPxDesignViewModifier::kNodeColor : ZPxDesignViewModifier::kOccurrenceColor;
    const auto color = ZObRef<KQxDVOccColorModifier>::DynamicCast(DeepestOnTheWay(doc, view, path, kinds));
    // Covers a missing view, no modifier on the way, and a modifier of another class. The caller
    // then gets an Appearance with its initial values; isDefault is set to false only when a style
    // was found.
    if (!color) return {};
    return {.style = color->GetStyle(), .isDefault = false};
  }

  bool IsEntityVisible(ZPxSceneDoc& doc, const PJDxPassiveOccPath& occurrence, const ZObRef<WNxNode>& node,
                       const ZObRef<ZPxDesignView>& view) const override {
    return KQxDesignViewUtil::IsEntityVisible(&doc, occurrence, node, view, false);
  }

  bool IsSketchVisible(ZPxSceneDoc& doc, const PJDxPassiveOccPath& occurrence, const ZObRef<WNxNode>& sketch,
                       const ZObRef<ZPxDesignView>& view) const override {
    // A sketch is treated as any other node, with the same call as in IsEntityVisible.
    return KQxDesignViewUtil::IsEntityVisible(&doc, occurrence, sketch, view, false);
  }
};

const DesignViewUtil service;

}  // namespace
