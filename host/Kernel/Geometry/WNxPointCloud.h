#pragma once

#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Geometry/WNxTransform.h"

/// A scan that is attached to a component.
class WNxPointCloudHolder : public WNxNode {
  ZOB_CLASS(WNxPointCloudHolder, WNxNode);

 public:
  WNxPointCloudHolder(ZObRef<WNxFragment> fragment, const OgmMatrix3d& placement);

  /// The file id of a scan whose source file is not known.
  static constexpr uint32_t kNoFileId = 0xFFFFFFFF;

  /// From the coordinates of the scan to those of the component.
  ZObRef<WNxTransform> GetTransform() const;
  bool IsKeptWhenUnused() const override { return true; }

  /// The points of the scan, in its own coordinates.
  const std::vector<OgmPoint3d>& GetPoints() const { return m_points.Get(); }
  void SetPoints(std::vector<OgmPoint3d> points);
  /// Whether the scan has no points to show.
  bool IsBaseMissing() const { return GetPoints().empty(); }
  const std::u16string& GetBaseFileName() const { return m_fileName; }
  uint32_t GetRedFileID() const { return m_fileId; }
  void SetSource(std::u16string fileName, uint32_t fileId);
  /// 2 for a single scan; any other value for a project of several.
  int32_t GetFormatType() const { return m_formatType; }
  void SetFormatType(int32_t type) { m_formatType = type; }
  /// Whether the points are shown at a density of the user's, in points per square centimetre of the view.
  bool GetForceDensity() const { return m_forceDensity; }
  double GetDensity() const { return m_density; }
  void SetDensity(bool force, double density);

  /// Files of revision 0 held no scan data.
  void LoadMigrate(ZObStream&, uint32_t) {}

 private:
  WNxPointCloudHolder() = default;

  ZObVector<OgmPoint3d> m_points;
  ZObField<std::u16string> m_fileName;
  ZObField<uint32_t> m_fileId{kNoFileId};
  ZObField<int32_t> m_formatType;
  ZObField<bool> m_forceDensity;
  ZObField<double> m_density;
  ZOB_FIELDS(m_points, m_fileName, m_fileId, m_formatType, m_forceDensity, m_density);
};

/// Gathers point clouds in the browser. Nothing makes one for a component that has none, so the browser and the files
/// of components without point clouds stay as they were.
class WNxPointCloudFolder : public WNxBrowserCollector {
  ZOB_CLASS(WNxPointCloudFolder, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;
};

/// Keeps a point on one of a cloud's, when the cloud is moved.
class WNxPointCloudPointId : public WNxPointConstraint {
  ZOB_CLASS(WNxPointCloudPointId, WNxPointConstraint);

 public:
  /// `position` is in the space of the cloud's component.
  WNxPointCloudPointId(ZObRef<WNxFragment> fragment, ZObRef<WNxPointCloudHolder> cloud, const OgmPoint3d& position,
                       ZObRef<WNxPoint3> point)
      : WNxPointConstraint(fragment, {cloud, cloud->GetTransform()}, point),
        m_inScan(cloud->GetTransform()->GetTransform().inverse() * position) {}

  ZObRef<WNxPointCloudHolder> GetPointCloud() const { return Input<WNxPointCloudHolder>(0); }

 private:
  WNxPointCloudPointId() = default;
  std::optional<OgmPoint3d> Solve() const override { return Required<WNxTransform>(1).GetTransform() * *m_inScan; }

  ZObField<OgmPoint3d> m_inScan;
  ZOB_FIELDS(m_inScan);
};

/// Keeps a plane on one fitted to a cloud's points, when the cloud is moved.
class WNxPointCloudPlaneId : public WNxPlaneConstraint {
  ZOB_CLASS(WNxPointCloudPlaneId, WNxPlaneConstraint);

 public:
  /// `inScan` is in the coordinates of the scan, which `transform` takes to those of the cloud's component.
  WNxPointCloudPlaneId(ZObRef<WNxFragment> fragment, ZObRef<WNxPointCloudHolder> cloud, ZObRef<WNxTransform> transform,
                       const OgmPlane& inScan, ZObRef<WNxPlane> plane);

  ZObRef<WNxPointCloudHolder> GetPointCloud() const { return Input<WNxPointCloudHolder>(0); }
  OgmPlane GetPlaneInScan() const { return {*m_origin, *m_uAxis, *m_vAxis}; }

 private:
  WNxPointCloudPlaneId() = default;
  std::optional<OgmPlane> Solve() const override;

  ZObField<OgmPoint3d> m_origin;
  ZObField<OgmVector3d> m_uAxis;
  ZObField<OgmVector3d> m_vAxis;
  ZOB_FIELDS(m_origin, m_uAxis, m_vAxis);
};
