#pragma once

#include "host/Kernel/Parts/WNxTSplineConstraints.h"
#include "src/Scene/Selections/TSplines/KQxTSSelectionMessages.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

/// The base of the picks of a constraint that ties a T-spline body to the rest of its part, in the browser or in the
/// scene. It is stored as the constraint, and renamed but not deleted through its pick.
template <class Constraint>
class PXxTSConstraintSelection : public VYxPartSelectionBase {
 public:
  const ZObRef<Constraint>& GetConstraint() const { return m_constraint; }

  /// Either path, the missing one made from the other.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    return GetEitherPath(type, m_constraint);
  }
  NZxPathedObject OnTarget() const override { return MakeObjectTarget(m_constraint); }
  bool IsComponentOf(const ZPxSelection& other) const override { return IsInPart(other); }
  /// Only while the component that holds the constraint is being edited, in its own window or in place.
  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;
  /// There is nothing to do here: the T-spline environment deletes its constraints.
  HBxResult Delete(SmartPtr<ZPxChangeRequest>&) const override { return {}; }
  BBox BoundingBox() const override { return {}; }

 protected:
  PXxTSConstraintSelection(ZPxSceneDoc* document, const ZObRef<Constraint>& constraint, const GJxScenePath& path,
                           const OgmPoint3d& point)
      : VYxPartSelectionBase(document, path, point), m_constraint(constraint) {}
  /// In the document of the constraint.
  PXxTSConstraintSelection(const ZObRef<Constraint>& constraint, const QLxAbsPath& browserPath);

 private:
  ZObRef<Constraint> m_constraint;
};

/// The pick of a constraint that keeps a T-spline entity at a minimum distance. Its highlight shows both sides of the
/// constraint, and then the constraint's own display on top.
class PXxMiniDistanceSelection : public PXxTSConstraintSelection<WNxTSplineMiniDistanceConstraint> {
  ZPX_SELECTION(VYxPartSelectionBase, 484, kMiniDistanceSelectionName);

 public:
  /// In the document of the constraint.
  PXxMiniDistanceSelection(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint, const GJxScenePath& path,
                           const OgmPoint3d& point = {});
  PXxMiniDistanceSelection(const ZObRef<WNxTSplineMiniDistanceConstraint>& constraint, const QLxAbsPath& browserPath)
      : PXxTSConstraintSelection(constraint, browserPath) {}

  /// Of the same document on the same path: the path tells constraints apart.
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// The pick of a constraint that makes T-spline edges follow edges of the part and curves of sketches. Its highlight
/// shows what they follow, and then the T-spline edges.
class PXxMatchedEdgeSelection : public PXxTSConstraintSelection<WNxTSplineMatchEdgeConstraint> {
  ZPX_SELECTION(VYxPartSelectionBase, 479, kMatchedEdgeSelectionName);

 public:
  /// In the document of the part node that the path passes last; none without one.
  PXxMatchedEdgeSelection(const ZObRef<WNxTSplineMatchEdgeConstraint>& constraint, const GJxScenePath& path,
                          const OgmPoint3d& point = {});
  PXxMatchedEdgeSelection(const ZObRef<WNxTSplineMatchEdgeConstraint>& constraint, const QLxAbsPath& browserPath)
      : PXxTSConstraintSelection(constraint, browserPath) {}

  /// Of the same constraint in the same document, on the same path.
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
};

/// The scene path that a browser path leads to; empty when it leads nowhere.
GJxScenePath ScenePathOf(const QLxAbsPath& browserPath);

/// The pick of a browser folder of T-spline constraints: its highlight is that of each constraint of its kind in it.
template <class FolderNode, class Constraint, class ConstraintSelection>
class PXxTSFolderSelection : public GJxSelection {
 public:
  const ZObRef<FolderNode>& Folder() const { return m_folder; }

  /// Of the same folder.
  bool IsEqual(const ZPxSelection& other) const override {
    const auto* const folder = dynamic_cast<const PXxTSFolderSelection*>(&other);
    return folder && other.IsKindOf(GetSelectionType()) && folder->m_folder == m_folder;
  }
  /// The browser path; the scene path that it leads to, made once.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    if (type == typeid(QLxAbsPath)) return m_browserPath.IsValid() ? &m_browserPath : nullptr;
    if (type != typeid(GJxScenePath)) return nullptr;
    if (!GetPath().IsValid() && m_browserPath.IsValid()) SetPath(ScenePathOf(m_browserPath));
    return GetPath().IsValid() ? &GetPath() : nullptr;
  }
  bool IsComponentOf(const ZPxSelection&) const override { return false; }
  /// A folder goes with the T-spline environment, and keeps its name.
  bool CanDelete() const override { return false; }
  bool CanRename() const override { return false; }
  HBxResult Delete(SmartPtr<ZPxChangeRequest>&) const override { return {}; }
  void Draw(GJxGraphicsContext& context, bool) override {
    // A folder picked in the browser finds its way in the scene first.
    GetHierPath(typeid(GJxScenePath));
    if (!m_folder || GetPath().IsEmpty()) return;
    for (const auto& child : m_folder->GetChildren()) {
      if (const auto constraint = ZObRef<Constraint>::DynamicCast(child)) {
        MakeSmart<ConstraintSelection>(constraint, GetPath())->Draw(context, true);
      }
    }
  }
  BBox BoundingBox() const override { return {}; }

 protected:
  PXxTSFolderSelection(const ZObRef<FolderNode>& folder, const QLxAbsPath& browserPath)
      : m_folder(folder), m_browserPath(browserPath) {}

 private:
  ZObRef<FolderNode> m_folder;
  QLxAbsPath m_browserPath;
};

class PXxMiniDistanceFolderSelection
    : public PXxTSFolderSelection<WNxTSplineMiniDistanceFolder, WNxTSplineMiniDistanceConstraint,
                                  PXxMiniDistanceSelection> {
  ZPX_SELECTION(GJxSelection, 483, kMiniDistanceFolderSelectionName);

 public:
  PXxMiniDistanceFolderSelection(const ZObRef<WNxTSplineMiniDistanceFolder>& folder, const QLxAbsPath& browserPath)
      : PXxTSFolderSelection(folder, browserPath) {}
};

class PXxMatchFolderSelection
    : public PXxTSFolderSelection<WNxTSplineMatchEdgeFolder, WNxTSplineMatchEdgeConstraint, PXxMatchedEdgeSelection> {
  ZPX_SELECTION(GJxSelection, 481, kMatchFolderSelectionName);

 public:
  PXxMatchFolderSelection(const ZObRef<WNxTSplineMatchEdgeFolder>& folder, const QLxAbsPath& browserPath)
      : PXxTSFolderSelection(folder, browserPath) {}
};
