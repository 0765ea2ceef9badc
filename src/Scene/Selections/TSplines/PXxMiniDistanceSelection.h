#pragma once

#include "host/Kernel/Parts/WNxTSplineConstraints.h"
#include "src/Scene/Selections/TSplines/KQxTSSelectionMessages.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

/// The pick of a constraint that keeps a T-spline entity at a minimum distance. Its highlight shows both sides of the
/// constraint, and then the constraint's own display on top.
class PXxMiniDistanceSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 484, kMiniDistanceSelectionName);

 public:
  /// In the document of the constraint.
  PXxMiniDistanceSelection(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint, const GJxScenePath& path,
                           const OgmPoint3d& point = {});
  PXxMiniDistanceSelection(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint, const QLxAbsPath& browserPath);

  const ZObRef<WNxTSplineMiniDistanceConstraint>& GetConstraint() const { return m_constraint; }

  /// Of the same document on the same path: the path tells constraints apart.
  bool IsEqual(const ZPxSelection& other) const override;
  /// Either path, the missing one made from the other.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    return GetEitherPath(type, m_constraint);
  }
  /// Stored as the constraint.
  NZxPathedObject OnTarget() const override { return MakeObjectTarget(m_constraint); }
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  /// Only while the component that holds the constraint is being edited, in its own window or in place.
  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;
  /// There is nothing to do here: the T-spline environment deletes its constraints.
  HBxResult Delete(SmartPtr<ZPxChangeRequest>&) const override { return {}; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override { return {}; }

 private:
  ZObRef<WNxTSplineMiniDistanceConstraint> m_constraint;
};

/// The pick of the browser folder of the minimum-distance constraints. Its highlight is that of each constraint in it.
class PXxMiniDistanceFolderSelection : public GJxSelection {
  ZPX_SELECTION(GJxSelection, 483, kMiniDistanceFolderSelectionName);

 public:
  PXxMiniDistanceFolderSelection(const ZObRef<WNxTSplineMiniDistanceFolder>& folder, const QLxAbsPath& browserPath);

  const ZObRef<WNxTSplineMiniDistanceFolder>& Folder() const { return m_folder; }

  /// Of the same folder.
  bool IsEqual(const ZPxSelection& other) const override;
  /// The browser path; the scene path that it leads to, made once.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  bool IsComponentOf(const ZPxSelection&) const override { return false; }
  /// A folder goes with the T-spline environment, and keeps its name.
  bool CanDelete() const override { return false; }
  bool CanRename() const override { return false; }
  HBxResult Delete(SmartPtr<ZPxChangeRequest>&) const override { return {}; }
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override { return {}; }

 private:
  ZObRef<WNxTSplineMiniDistanceFolder> m_folder;
  QLxAbsPath m_browserPath;
};

// TODO(WNxTSplineMatchEdgeConstraint): PXxMatchedEdgeSelection, the pick of a match-edge constraint, which highlights
// the part edges and sketch curves of its segments and the T-spline edges of its set; and PXxMatchFolderSelection,
// the pick of the browser folder of those constraints.
