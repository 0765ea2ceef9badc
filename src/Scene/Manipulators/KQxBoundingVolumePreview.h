#pragma once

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

/// A pick of a bounding-volume preview, which carries the scene path of the component the volume belongs to.
class KQxBoundingVolumePreviewSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 672);

 public:
  KQxBoundingVolumePreviewSelection(const GJxScenePath& path, const OgmPoint3d& point) : GJxSelection(path, point) {}

  const GJxScenePath& GetComponentScenePath() const { return m_componentPath; }
  void SetComponentScenePath(const GJxScenePath& path) { m_componentPath = path; }

 private:
  GJxScenePath m_componentPath;
};
