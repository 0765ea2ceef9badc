#include "host/Kernel/Sketch/WNxSketchBlock.h"

#include "host/Database/ZObDefine.h"

ZOB_DEFINE(WNxSketchRigidSetDef);
ZOB_DEFINE(WNxRigidSetInstance2);
ZOB_DEFINE(WNxSketchFlexibleInstancesAttribute);
ZOB_DEFINE(WNxRigidSetInstanceGeom2);

WNxSketchRigidSetDef::WNxSketchRigidSetDef(ZObRef<WNxFragment> fragment, const OgmPoint2d& insertPoint)
    : WNxPlanarSketch(fragment, fragment->New<WNxTransform>()), m_guid(HBxGUID::Random()) {
  m_insertPoint = Add<WNxPoint2>(insertPoint);
  m_insertPoint->SetGeomFlag(WNxGeometry2::kCenterPointFlag);
}

ZObRefVect<WNxRigidSetInstance2> WNxSketchRigidSetDef::GetInstances() const {
  return ZObOfKind<WNxRigidSetInstance2>(Dependents());
}

WNxRigidSetInstance2::WNxRigidSetInstance2(ZObRef<WNxFragment> fragment, ZObRef<WNxSketchRigidSetDef> definition,
                                           const OgmMatrix2d& transform)
    : WNxGeometry2(fragment),
      m_definition(definition),
      m_transform(transform),
      m_number(fragment->GetCounter(definition->GetGuid())) {
  AddDependency(definition).Ignore();
}

std::u16string WNxRigidSetInstance2::GetDefaultName() const {
  return HBxFormat(u"{}:{}", m_definition ? m_definition->GetBrowserLabel() : u"", *m_number);
}

bool WNxRigidSetInstance2::IsUnderConstrained() const {
  // An instance that lies in no sketch counts as free to move.
  return !GetSketch() || GetSketch()->GetGeometryStatus(this) == WNxSketch::SolutionStatus::kUnderConstrained;
}

void WNxRigidSetInstance2::TransformBy(const OgmMatrix2d& matrix) {
  // The new matrix goes on the left, so it acts after the present placement, in sketch
  // coordinates. For a block placed at (1,0), a quarter turn about the origin brings its own
  // origin to (0,1); the reverse order would leave it at (1,0).
  m_transform = matrix * *m_transform;
  MarkMoved();
  ZObNotifier::NotifyOf(WNxRigidSetInstance2Event(ZObRef<WNxRigidSetInstance2>(this), WNxRigidSetInstance2Event::kMoved));
}

WNxRigidSetInstanceGeom2::WNxRigidSetInstanceGeom2(ZObRef<WNxFragment> fragment, const WNxSketchOccGeom& occurrence)
    : WNxGeometry2(fragment), m_occurrence(occurrence) {
  for (const auto& instance : occurrence.GetSketchOccPath().Instances()) AddDependency(instance).Ignore();
  AddDependency(occurrence.GetGeometry()).Ignore();
}

std::optional<size_t> WNxSketchFlexibleInstancesAttribute::Find(const WNxSketchOccPath& path) const {
  for (size_t i = 0; i < m_overrides.size(); ++i) {
    if (m_overrides[i].path == path) return i;
  }
  return std::nullopt;
}

std::vector<WNxSketchOccPath> WNxSketchFlexibleInstancesAttribute::GetOverriddenPaths() const {
  std::vector<WNxSketchOccPath> paths;
  for (const Override& entry : m_overrides) paths.push_back(entry.path);
  return paths;
}

std::optional<OgmMatrix2d> WNxSketchFlexibleInstancesAttribute::GetPosition(const WNxSketchOccPath& path) const {
  const auto index = Find(path);
  return index ? std::optional(m_overrides[*index].position) : std::nullopt;
}

void WNxSketchFlexibleInstancesAttribute::SetPosition(const WNxSketchOccPath& path, const OgmMatrix2d& position) {
  if (const auto index = Find(path)) {
    // Replacing in place keeps one entry per path and the order of first setting: A, B, then A
    // again still lists A, B.
    m_overrides.Set(*index, {path, position});
  } else {
    m_overrides.push_back({path, position});
  }
  // The attribute's owner need not be a placed block; then the place is stored without an event.
  if (const auto instance = ZObRef<WNxRigidSetInstance2>::DynamicCast(OwnerNode())) {
    ZObNotifier::NotifyOf(
        WNxRigidSetInstance2Event(instance, WNxRigidSetInstance2Event::kPositionOverridden, path, position));
  }
}

void WNxSketchFlexibleInstancesAttribute::RemovePosition(const WNxSketchOccPath& path) {
  const auto index = Find(path);
  if (!index) return;
  if (const auto instance = ZObRef<WNxRigidSetInstance2>::DynamicCast(OwnerNode())) {
    // Sent before the entry is erased, so that observers can still read the old place with
    // `GetPosition`; the event does not carry it.
    ZObNotifier::NotifyOf(WNxRigidSetInstance2Event(instance, WNxRigidSetInstance2Event::kOverrideRemoved, path),
                          kBeforeEvents);
  }
  m_overrides.EraseAt(*index);
}
