#pragma once

#include "host/Kernel/Parts/WNxMeshFeature.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelectionMessages.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

class GJxMeshBodyNode;

/// A whole mesh feature, picked in the scene or in the browser. It is shown by the nodes of its mesh bodies.
class KQxMeshFeatureSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 605, kMeshFeatureSelectionName);

 public:
  KQxMeshFeatureSelection(const ZObRef<WNxMeshFeature>& feature, const QLxAbsPath& browserPath,
                          const OgmPoint3d& pickPoint);
  KQxMeshFeatureSelection(const ZObRef<WNxMeshFeature>& feature, const GJxScenePath& path,
                          const OgmPoint3d& pickPoint);

  /// Null when the target names no mesh feature, or the feature has no node.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;

  const ZObRef<WNxMeshFeature>& GetOwner() const { return m_feature; }
  /// The nodes of its bodies, in their order; bodies without a node are left out.
  ZObRefVect<GJxMeshBodyNode> GetMeshBodyNodes() const;

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;
  bool IsHealthy() const override;
  ZObVMeta* GetPatient() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;
  /// Measured as a fitted point. The constructors leave the types unset; this sets them when asked.
  void SetTypes() override;

 private:
  ZObRef<WNxMeshFeature> m_feature;
};

/// A mesh folder, picked in the scene or in the browser. It is shown by the nodes of the bodies of its features.
class KQxMeshFolderSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 606, kMeshFolderSelectionName);

 public:
  KQxMeshFolderSelection(const ZObRef<WNxMeshFolder>& folder, const QLxAbsPath& browserPath);
  KQxMeshFolderSelection(const ZObRef<WNxMeshFolder>& folder, const GJxScenePath& path, const OgmPoint3d& pickPoint);

  /// Null when the target names no mesh folder. No generator is registered for it.
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
  NZxPathedObject OnTarget() const override;

  const ZObRef<WNxMeshFolder>& GetOwner() const { return m_folder; }
  /// The nodes of the bodies of its mesh features, in their order.
  ZObRefVect<GJxMeshBodyNode> GetMeshBodyNodes() const;

  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;
  bool IsHealthy() const override;
  ZObVMeta* GetPatient() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;

 private:
  ZObRef<WNxMeshFolder> m_folder;
};
