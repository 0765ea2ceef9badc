/*
 * Creates the origin geometry of a component with its browser entries, finds the origin axes
 * again, and brings the base geometry of older documents up to date. One table of three directions
 * drives all of this: creation takes geometry, label and entry kind from it, the migrator
 * recognises planes and lines by comparing them with it, and the axis lookup uses its order for
 * the result. A change to the table therefore affects new and old documents alike.
 */
#include "src/Main/Browser/KQxOriginUtil.h"

#include "host/Browser/Model/KQxCGEntry.h"
#include "host/Database/ZObSegment.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"

namespace {

using Kind = KQxCGEntry::ECGType;

/// An axis of the origin, and the plane across it.
struct Direction {
  OgmPlane Plane() const { return {OgmPoint3d::kOrigin, vector}; }
  // The segment reaches one vector length to each side of the origin, so the X axis runs from (-1,
  // 0, 0) to (1, 0, 0).
  OgmLineSeg3d Segment() const { return {OgmPoint3d::kOrigin - vector, OgmPoint3d::kOrigin + vector}; }

  OgmVector3d vector;
  HBxMessageId axisLabel;
  Kind axisKind;
  HBxMessageId planeLabel;
  Kind planeKind;
};

// Each axis is paired with the plane it is normal to, as X with YZ. The order X, Y, Z is also the
// index order of the array that `GetOriginAxes` returns, so the rows must not be swapped.
constexpr Direction kDirections[] = {
    {OgmVector3d::kXAxis, kXAxisLabel, Kind::kOriginXAxis, kYZPlaneLabel, Kind::kOriginYZPlane},
    {OgmVector3d::kYAxis, kYAxisLabel, Kind::kOriginYAxis, kXZPlaneLabel, Kind::kOriginXZPlane},
    {OgmVector3d::kZAxis, kZAxisLabel, Kind::kOriginZAxis, kXYPlaneLabel, Kind::kOriginXYPlane}};

template <class Geometry>
void AddBaseGeometry(QLxFixedEntry& folder, const auto& value, void (Geometry::*markAsWork)(), HBxMessageId label,
                     Kind kind) {
  const auto component = WNxComponent::Of(ZOb::DatabaseOf(&folder));
  // A database without a component gets neither geometry nor entry, and the caller is not told.
  if (!component) return;
  const auto geometry = component->GetFragment()->New<Geometry>(value);
  geometry->MarkAsBaseGeometry();
  // Planes and axes are fitted to the model, whereas a point has no extent to fit.
  geometry->SetAutoResizable(kind != Kind::kOriginPoint);
  geometry->SetInvisible();
  geometry->SetBrowserLabel(label.Text());
  ((*geometry).*markAsWork)();
  ZObNew<KQxCGEntry>(folder.Segment(), geometry, kind, &folder);
}

/// Older documents kept their origin out of the browser, and without labels.
class KQxOriginWorkFeaturesBrowserVisibleMigrator : public ZObSegmentMigrator {
 public:
  KQxOriginWorkFeaturesBrowserVisibleMigrator() : ZObSegmentMigrator(u"KQxOriginWorkFeaturesBrowserVisibleMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    for (const ZObRefBase& object : context.Segment().Objects()) {
      const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(object);
      // Geometry that is not base geometry is passed over, so work features made by a user keep
      // their labels and browser state.
      if (!geometry || !geometry->IsBaseGeometry()) continue;
      if (const auto point = ZObRef<WNxPoint3>::DynamicCast(object)) Upgrade(*point);
      if (const auto plane = ZObRef<WNxPlane>::DynamicCast(object)) Upgrade(*plane);
      if (const auto line = ZObRef<WNxLine3>::DynamicCast(object)) Upgrade(*line);
    }
    return {};
  }

 private:
  static void Upgrade(WNxPoint3& point) {
    if (!point.IsBrowserVisible()) point.MarkAsWorkPoint();
    // The label depends on position alone. A base point elsewhere still becomes a work point but
    // keeps the label it had.
    if (point.GetPoint().isEqualTo(OgmPoint3d::kOrigin)) point.SetBrowserLabel(kCenterPointLabel.Text());
  }
  static void Upgrade(WNxPlane& plane) {
    if (!plane.IsBrowserVisible()) plane.MarkAsWorkPlane();
    for (const Direction& direction : kDirections) {
      if (plane.GetPlane().isEqualTo(direction.Plane())) plane.SetBrowserLabel(direction.planeLabel.Text());
    }
  }
  // A base line that matches none of the three segments becomes a work axis too, but no label is
  // set for it.
  static void Upgrade(WNxLine3& line) {
    if (!line.IsBrowserVisible()) line.MarkAsWorkAxis();
    for (const Direction& direction : kDirections) {
      if (line.GetCurve()->isEqualTo(direction.Segment())) line.SetBrowserLabel(direction.axisLabel.Text());
    }
  }
};

const KQxOriginWorkFeaturesBrowserVisibleMigrator migrator;

}  // namespace

// The folder gets seven entries, created as three planes, three axes and the centre point, in that
// order.
void KQxOriginUtil::AddOriginNodes(QLxFixedEntry& folder) {
  for (const Direction& direction : kDirections) {
    AddBaseGeometry(folder, direction.Plane(), &WNxPlane::MarkAsWorkPlane, direction.planeLabel, direction.planeKind);
  }
  AddOriginAxes(folder);
  AddBaseGeometry(folder, OgmPoint3d::kOrigin, &WNxPoint3::MarkAsWorkPoint, kCenterPointLabel, Kind::kOriginPoint);
}

void KQxOriginUtil::AddOriginAxes(QLxFixedEntry& folder) {
  for (const Direction& direction : kDirections) {
    AddBaseGeometry(folder, direction.Segment(), &WNxLine3::MarkAsWorkAxis, direction.axisLabel, direction.axisKind);
  }
}

std::array<ZObRef<WNxLine3>, 3> KQxOriginUtil::GetOriginAxes(const ZObRef<WNxFragment>& fragment) {
  std::array<ZObRef<WNxLine3>, 3> axes;
  if (!fragment) return axes;
  for (const auto& line : fragment->GetNodes<WNxLine3>()) {
    // The test for base geometry stands in the loop condition, so any other line is skipped before
    // its direction is compared.
    for (size_t i = 0; i < axes.size() && line->IsBaseGeometry(); ++i) {
      // The first match for a direction is kept and later ones are ignored. The directions must be
      // equal, so a line along (-1, 0, 0) does not count as the X axis.
      if (!axes[i] && line->GetDirection().isEqualTo(kDirections[i].vector)) axes[i] = line;
    }
  }
  return axes;
}
