#pragma once

#include <functional>

#include "host/Foundation/Selection/ZPxSelectionFilter.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxSelection.h"

/// A transient node that shows a simple volume around a component and can be picked. It remembers the scene path of
/// the component it stands for; each kind of volume makes its own selection.
class KQxBoundingVolumePreviewNode : public GJxDisplayListNode {
  ZOB_CLASS(KQxBoundingVolumePreviewNode, GJxDisplayListNode);

 public:
  const GJxScenePath& GetComponentScenePath() const { return m_componentPath; }
  void SetComponentScenePath(const GJxScenePath& path) { m_componentPath = path; }

  /// The selection of a pick at `point` (world coordinates) along `path`.
  virtual SmartPtr<ZPxSelection> MakeSelection(const GJxScenePath& path, const OgmPoint3d& point) const = 0;

 protected:
  KQxBoundingVolumePreviewNode() = default;
  ~KQxBoundingVolumePreviewNode() override = default;

 private:
  GJxScenePath m_componentPath;
};

/// A pick of a bounding-volume preview, which carries the scene path of the component the volume belongs to and the
/// display list of the picked node.
class KQxBoundingVolumePreviewSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 672);

 public:
  KQxBoundingVolumePreviewSelection(const GJxScenePath& path, const OgmPoint3d& point,
                                    const ZObRef<GJxDisplayList>& list = nullptr)
      : GJxSelection(path, point), m_list(list) {}

  const GJxScenePath& GetComponentScenePath() const { return m_componentPath; }
  void SetComponentScenePath(const GJxScenePath& path) { m_componentPath = path; }
  const ZObRef<GJxDisplayList>& GetDisplayList() const { return m_list; }

  /// The box of the list in the coordinates of the top document.
  BBox BoundingBox() const override;

 protected:
  /// Highlights the items of the list that `drawn` accepts.
  void DrawItems(GJxGraphicsContext& context,
                 const std::function<bool(const ZObRef<GJxDisplayListItem>&)>& drawn) const;

 private:
  GJxScenePath m_componentPath;
  ZObRef<GJxDisplayList> m_list;
};

/// Makes the selections of picks of the previews of class `Node`, whose selections are of class `Selection`.
template <class Node, class Selection>
class KQxBoundingVolumePreviewSelector : public GJxDisplayListSelector {
 public:
  /// Null unless the node at the top of `path` is such a preview and the filter admits its selections.
  SmartPtr<ZPxSelection> MakeSelection(const ZObRef<GJxDisplayListItem>&, const GJxScenePath& path,
                                       const ZPxSelectionFilter& filter, const OgmPoint3d& point) const override {
    const auto node = ZObRef<Node>::DynamicCast(path.Top());
    if (!node) return nullptr;
    // The filter is asked about a selection of the right kind before the real one is made.
    if (!filter.Qualify(*MakeSmart<Selection>(path, point, nullptr))) return nullptr;
    return node->MakeSelection(path, point);
  }
};
