/*
 * Offers a service that finds the component a scene path runs through, and keeps picks inside a
 * given component out of a selection filter. The path found by the first can be passed to the
 * second.
 */
#include "host/Framework/OZxZJxSelectionUtil.h"

#include "host/Foundation/Selection/ZPxSelectionFilter.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/GJxScenePath.h"
#include "host/Scene/GJxSelection.h"

namespace {

struct ZJxSelectionUtil : ZObStaticInterface<OZxZJxSelectionUtil> {
  bool GetComponentPath(const GJxScenePath& path, const ZPxSceneDoc& document, GJxScenePath& component) const override {
    const auto root = document.GetSceneRoot();
    // A path that starts in another document's scene is turned down.
    if (!root || path.Root() != root) return false;
    GJxScenePath found;
    for (const auto& node : path) {
      found.Push(node);
      // Stops at the outermost instance: root, A, B gives root, A. The output path is left
      // untouched on failure.
      if (node.IsKindOf<ZJxComponentInstanceNode>()) {
        component = std::move(found);
        return true;
      }
    }
    return false;
  }

  void AddComponentFilter(ZPxSelectionFilter& filter, const GJxScenePath& component) const override {
    // The path is captured by value, because the filter may call this after the caller's path is
    // gone. Selections that are not scene picks are not refused.
    filter.AddRefusal([component](const ZPxSelection& selection) {
      const auto* const pick = dynamic_cast<const GJxSelection*>(&selection);
      return pick && pick->GetPath().StartsWith(component);
    });
  }
};

const ZJxSelectionUtil service;

}  // namespace
