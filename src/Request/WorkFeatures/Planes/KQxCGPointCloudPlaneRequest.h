#pragma once

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmPlane.h"
#include "src/Request/WorkFeatures/Base/KQxCGFeatureRequests.h"

class WNxPointCloudHolder;

/// A plane fitted to the points of a cloud, which stays on them when the cloud is moved. It has a directed constraint
/// in an assembly and in a 3-D sketch too.
class PointCloudPlaneReq : public KQxCGPlaneRequest {
 public:
  PointCloudPlaneReq();
  /// `plane` is in the coordinates of the scan; `box` holds the points it was fitted to, in the plane's own.
  PointCloudPlaneReq(const OgmPlane& plane, const BBox& box, const ZObRef<WNxComponent>& component,
                     const ZObRef<WNxPointCloudHolder>& cloud);

  static HBxStringResource GetWorkFeatureIdentity();
  /// The fitted plane, on the path of the cloud's node.
  SmartPtr<ZPxSelection> GetNthRefSelection(size_t n, KQxCGSelectAs as) const override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 private:
  HBxResult Execute2(ZPxSceneDoc* doc) override;
  ZObRef<WNxDirectedConstraint> GetDefaultDirectedConstraint(ZPxSceneDoc* doc, CGDirectedConstraintContext&) override;
  bool CreateDirectedConstraintForSketch3d() const override { return true; }
  /// Just the points it was fitted to.
  BBox GetCorners(ZPxSceneDoc* doc) const override;
  OgmMatrix3d CloudTransform() const;

  ZObRef<WNxComponent> m_component;
  ZObRef<WNxPointCloudHolder> m_cloud;
  OgmPlane m_plane;
  BBox m_box;
};
