/*
 * Fills a display list with a line and a marker at each of its ends, then moves those same items
 * as the tangent changes. Build and update both take the ends from GetHandle. The update finds the
 * items by position, so it depends on the order in which the build adds them.
 */
#include "host/Scene/Sketches/KVxInactiveSplineHandle.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListPoints.h"

ZOB_DEFINE_TRANSIENT(KVxInactiveSplineHandle);

namespace {
/// The markers at the ends are those of handle tips.
constexpr float kTipScale = 8.0f;
}  // namespace

OgmLineSeg3d KVxInactiveSplineHandle::GetHandle(const OgmVector2d& tangent) const {
  // Without a point the default point is used. A point at (5, 5) with tangent (2, 0) gives a line
  // from (3, 5) to (7, 5).
  const OgmPoint2d point = m_point ? m_point->GetPosition() : OgmPoint2d();
  return {To3d(point - tangent), To3d(point + tangent)};
}

void KVxInactiveSplineHandle::BuildDisplayList(const OgmVector2d& tangent) {
  // The list is not emptied here; ClearDisplayList comes before a second build.
  GJxDisplayList& list = *GetDisplayList();
  const OgmLineSeg3d handle = GetHandle(tangent);
  GJxDisplayListBuilder::GenItem(list, handle);
  for (const OgmPoint3d& end : {handle.startPoint(), handle.endPoint()}) {
    GJxDisplayListBuilder::GenItemPoint(list, end, -1)->SetScaleFactor(kTipScale);
  }
}

void KVxInactiveSplineHandle::UpdateDisplayList(const OgmVector2d& tangent) {
  const auto list = GetDisplayList();
  if (list->Size() != 3) return;
  const OgmLineSeg3d handle = GetHandle(tangent);
  if (const auto line = ZObRef<GJxDisplayListLine>::DynamicCast(list->GetItem(0))) line->SetLine(handle);
  if (const auto start = ZObRef<GJxDisplayListPoint>::DynamicCast(list->GetItem(1))) start->SetPoint(handle.startPoint());
  if (const auto end = ZObRef<GJxDisplayListPoint>::DynamicCast(list->GetItem(2))) end->SetPoint(handle.endPoint());
}
