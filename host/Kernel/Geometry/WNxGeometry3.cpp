/*
 * Converts points and vectors between the space they are stored in and the space their occurrence
 * places them in, and turns geometry into named work features in the browser. Both getters go
 * through `MapTo` and both setters through `MapFrom`, so only native coordinates are ever stored
 * here. The database definitions of the related classes are gathered here too.
 */
#include "host/Kernel/Geometry/WNxGeometry3.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Kernel/Geometry/WNxTransform.h"
#include "host/Kernel/Geometry/WNxVector3.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"

ZOB_DEFINE(WNxGeometry);
ZOB_DEFINE(WNxGeometry3);
ZOB_DEFINE(WNxPoint3);
ZOB_DEFINE(WNxVector3);
ZOB_DEFINE(WNxTransform);

bool WNxGeometry3::IsTopLevelWorkGeometry() const {
  return IsWorkGeometry() && !ZObRef<WNxGeometry3>::DynamicCast(WNxBrowserUtil::GetBrowserParent(this));
}

// Empty means that no conversion is needed, either because native space is asked for or because
// there is no occurrence; callers then use the value as it is.
std::optional<OgmMatrix3d> WNxGeometry3::MapTo(WNxSpace space) const {
  if (space == WNxSpace::kNative || !GetOccurrence()) return {};
  return GetOccurrence().GetNetTransform();
}

std::optional<OgmMatrix3d> WNxGeometry3::MapFrom(WNxSpace space) const {
  const auto map = MapTo(space);
  return map ? std::optional(map->inverse()) : std::nullopt;
}

void WNxGeometry3::MarkAsWorkFeature(uint32_t flag, HBxMessageId label) {
  SetGeomFlag(flag);
  SetConstructionWorkFeature(false);
  // The flags above are set even when this returns early, so a feature already in the browser
  // keeps its label and place.
  if (IsBrowserVisible() || !GetFragment()) return;
  // The geometry of the origin and of a coordinate system is named by its maker, and takes no number.
  if (GetBrowserLabel().empty() && !IsBaseOrUCSGeometry()) {
    SetBrowserLabel(WNxBrowserUtil::MakeUniqueLabel(GetFragment(), label.Text()));
  }
  WNxBrowserUtil::MakeBrowserVisible(this);
}

OgmPoint3d WNxPoint3::GetPoint(WNxSpace space) const {
  const auto map = MapTo(space);
  return map ? *map * *m_point : *m_point;
}

// With an occurrence moved by 10 along x, setting (11, 0, 0) in a non-native space stores (1, 0,
// 0), and `GetPoint` gives back (11, 0, 0).
void WNxPoint3::SetPoint(const OgmPoint3d& point, WNxSpace space) {
  const auto map = MapFrom(space);
  m_point = map ? *map * point : point;
}

void WNxPoint3::MarkAsWorkPoint() { MarkAsWorkFeature(kWorkPointFlag, kWorkPointLabel); }

OgmVector3d WNxVector3::GetVector(WNxSpace space) const {
  const auto map = MapTo(space);
  return map ? *map * *m_vector : *m_vector;
}

void WNxVector3::SetVector(const OgmVector3d& vector, WNxSpace space) {
  const auto map = MapFrom(space);
  m_vector = map ? *map * vector : vector;
}

// Found through the defining constraint, so it is null for geometry that some other kind of
// constraint defines.
ZObRef<WNxPlwnUnderlayGenerator> WNxGeometry3::GetPlwnUnderlay() const {
  const auto id = ZObRef<WNxPlwnUnderlayGeometryId>::DynamicCast(GetDefiningConstraint());
  return id ? id->GetGenerator() : nullptr;
}

bool WNxGeometry3::IsPlwnGeometry() const { return GetPlwnUnderlay().IsLoaded(); }
