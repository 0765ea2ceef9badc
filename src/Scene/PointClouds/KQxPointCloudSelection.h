#pragma once

#include "host/Geometry/OgmPlane.h"
#include "host/Scene/PointClouds/KQxPointCloudNodes.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

class WNxPointCloudHolder;

/// A point cloud picked whole, one picked point of it, or a plane fitted to picked points. The cloud's node shows what
/// is picked for as long as the selection lives.
class KQxPointCloudSelection : public VYxPartSelectionBase {
  ZPX_SELECTION(VYxPartSelectionBase, 626);

 public:
  using EFilter = KQxPointCloudBaseNode::EPointCloudFilterType;

  /// The whole cloud, picked in the browser.
  KQxPointCloudSelection(const ZObRef<WNxPointCloudHolder>& holder, const QLxAbsPath& browserPath,
                         const OgmPoint3d& closest);
  /// A plane, with the box of the points it was fitted to; the box may be empty.
  KQxPointCloudSelection(const ZObRef<WNxPointCloudHolder>& holder, const GJxScenePath& path, const OgmPlane& plane,
                         const BBox& box, const OgmPoint3d& closest);
  /// `point` is in the coordinates of the scan.
  KQxPointCloudSelection(const ZObRef<WNxPointCloudHolder>& holder, const GJxScenePath& path, EFilter filter,
                         const OgmPoint3d& point, const OgmPoint3d& closest);
  ~KQxPointCloudSelection() override;

  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  /// What is picked: a point, a plane or the whole cloud.
  EFilter GetFilterType() const { return m_filter; }
  const ZObRef<WNxPointCloudHolder>& GetHolder() const { return m_holder; }
  const OgmPoint3d& GetSelectedPoint() const { return m_point; }
  const OgmPlane& GetPlane() const { return m_plane; }
  /// Of the points the plane was fitted to, in the plane's own coordinates; empty when not known.
  const BBox& GetSelectedPlaneBBox() const { return m_box; }
  ZObRef<KQxPointCloudBaseNode> GetPointCloudSMNode() const;
  /// Marks the cloud's node with what is picked; 0 clears the mark.
  void SetPointCloudNodeSelectionStatus(EFilter filter) const;

  std::u16string GetTypeName() const override;
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  bool CanDelete() const override;
  bool CanRename() const override { return true; }
  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  void DrawPlane(GJxGraphicsContext& context, bool highlight) const;
  BBox BoundingBox() const override;
  OgmPoint3d MakePoint(KQxSpace space) const override;
  void SetTypes() override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;

 private:
  ZObRef<WNxPointCloudHolder> m_holder;
  EFilter m_filter;
  OgmPoint3d m_point;
  OgmPlane m_plane = OgmPlane::kXYPlane;
  BBox m_box;
};
