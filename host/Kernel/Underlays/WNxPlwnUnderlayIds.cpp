/*
 * Recomputes points, curves, lines and directions from the entities of an underlay's drawing.
 * Control takes one route: Define finds the entity through FindEntity and hands it to the virtual
 * Give, where each class takes its own part, such as the centre of an arc. StorePoint and
 * StoreVector do the last step for several of them. When Give fails, its error names the kind of
 * geometry that could not be had. FindEntity asks for the entity as placed, so no Give has to
 * transform it.
 */
#include "host/Kernel/Underlays/WNxPlwnUnderlayIds.h"

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObInterface.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Parameters/WNxScalar.h"
#include "host/Kernel/Underlays/OZxPlwnUnderlay.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"

ZOB_DEFINE(WNxPlwnUnderlayGeometryId);
ZOB_DEFINE(WNxPlwnUnderlayLinePointId);
ZOB_DEFINE(WNxPlwnUnderlayLineVectorId);
ZOB_DEFINE(WNxPlwnUnderlayEllipArcCenterPointId);
ZOB_DEFINE(WNxPlwnUnderlayEllipArcAxisId);
ZOB_DEFINE(WNxPlwnUnderlayEllipArcNormalId);

namespace {

const OgmArc3d* ArcOf(const OgmEntity3d& entity) { return dynamic_cast<const OgmArc3d*>(&entity); }

// Null for an entity that is not linear. The kind has to be tested first, because static_cast
// checks nothing itself.
const OgmLinearEnt3d* LineOf(const OgmEntity3d& entity) {
  return entity.isKindOf(OgmKind::kLinearEnt3d) ? static_cast<const OgmLinearEnt3d*>(&entity) : nullptr;
}

// An empty point means that the entity has none to give. That case, and an output that is no
// WNxPoint3, end before anything is written.
HBxResult StorePoint(WNxGeometry3& output, const std::optional<OgmPoint3d>& point, WNxSpace space) {
  auto* const state = dynamic_cast<WNxPoint3*>(&output);
  if (!point || !state) return HBxError(kNoSuchPoint);
  state->SetPoint(*point, space);
  return {};
}

// Callers pass a zero-length vector when the entity gives no direction, so it is refused and not
// stored. Reversal comes last: (0, 0, 1) with `reversed` true is stored as (0, 0, -1).
HBxResult StoreVector(WNxGeometry3& output, OgmVector3d vector, bool reversed, WNxSpace space) {
  auto* const state = dynamic_cast<WNxVector3*>(&output);
  if (vector.isZeroLength() || !state) return HBxError(kNoSuchDirection);
  state->SetVector(reversed ? -vector : vector, space);
  return {};
}

}  // namespace

// The order of the inputs is a contract: GetGenerator and Define read position 0, GetReversed
// reads position 1.
WNxPlwnUnderlayGeometryId::WNxPlwnUnderlayGeometryId(ZObRef<WNxFragment> fragment,
                                                     ZObRef<WNxPlwnUnderlayGenerator> generator,
                                                     WNxPlwnGeomPath path, int32_t index,
                                                     ZObRef<WNxGeometry3> output, ZObRef<WNxBool> reversed)
    : WNxGeometryConstraint(fragment, {generator, reversed}, output), m_index(index) {
  for (auto& handle : path) m_path.push_back(std::move(handle));
}

ZObRef<WNxPlwnUnderlayGenerator> WNxPlwnUnderlayGeometryId::GetGenerator() const {
  return Input<WNxPlwnUnderlayGenerator>(0);
}

ZObRef<WNxBool> WNxPlwnUnderlayGeometryId::GetReversed() const { return Input<WNxBool>(1); }

// Without a true/false state the geometry counts as not reversed.
bool WNxPlwnUnderlayGeometryId::IsReversed() const {
  const auto reversed = GetReversed();
  return reversed && reversed->GetValue();
}

OgmShared<OgmEntity3d> WNxPlwnUnderlayGeometryId::FindEntity(const ZObRef<WNxPlwnUnderlayGenerator>& generator,
                                                             const WNxPlwnGeomPath& path, int32_t index) {
  const auto* const service = GetStaticInterface<OZxPlwnUnderlay>();
  if (!service || !generator) return nullptr;
  WNxPlwnHandleToOgmEntity3dMap found;
  service->GetPlwnGeom(generator, path, found, OZxPlwnUnderlay::ESpace::kPlaced, index);
  const auto entity = found.find(path);
  if (entity == found.end() || entity->second.empty()) return nullptr;
  // A negative index turns into a large key, -1 into 4294967295. When no geometry has the key, the
  // first of the map stands in; begin() may be used only because an empty map has returned above.
  auto geometry = entity->second.find(static_cast<uint32_t>(index));
  if (geometry == entity->second.end()) geometry = entity->second.begin();
  return std::move(geometry->second);
}

// Give takes a reference, so a null from FindEntity, whether the service, the generator or the
// path is lacking, has to become an error here.
HBxResult WNxPlwnUnderlayGeometryId::Define(WNxSpace space) {
  const auto entity = FindEntity(&Required<WNxPlwnUnderlayGenerator>(0), m_path, m_index);
  return entity ? Give(*entity, *GetGeometry(), space) : HBxError(kGeometryInputMissing);
}

HBxResult WNxPlwnUnderlayGeometryId::Give(const OgmEntity3d& entity, WNxGeometry3& output, WNxSpace space) const {
  if (const auto* point = dynamic_cast<const OgmPointEnt3d*>(&entity)) {
    return StorePoint(output, point->point3d(), space);
  }
  // Three things must hold: the output is a curve, the entity is one, and SetCurve accepts the
  // shape. Otherwise the result is kNoSuchCurve.
  auto* const curve = dynamic_cast<WNxCurve3*>(&output);
  const auto* const shape = dynamic_cast<const OgmCurve3d*>(&entity);
  return curve && shape && curve->SetCurve(*shape, space) ? HBxResult() : HBxError(kNoSuchCurve);
}

HBxResult WNxPlwnUnderlayLinePointId::Give(const OgmEntity3d& entity, WNxGeometry3& output, WNxSpace space) const {
  const OgmLinearEnt3d* const line = LineOf(entity);
  // An unbounded line has no ends and so no middle either; it is refused whichever point is
  // wanted.
  if (!line || !line->getInterval().isBounded()) return HBxError(kNoSuchPoint);
  switch (*m_type) {
    case kStartPoint: return StorePoint(output, line->startPoint(), space);
    case kEndPoint: return StorePoint(output, line->endPoint(), space);
    default: return StorePoint(output, line->midPoint(), space);
  }
}

HBxResult WNxPlwnUnderlayLineVectorId::Give(const OgmEntity3d& entity, WNxGeometry3& output, WNxSpace space) const {
  const OgmLinearEnt3d* const line = LineOf(entity);
  OgmVector3d direction = line ? line->direction() : OgmVector3d();
  // The entity must be a line even when the plane's normal replaces its direction. If the call
  // returns false, `direction` is still the line's own.
  if (line && IsFlagOn(kUseBasePlaneNormalFlag)) {
    WNxPlwnUnderlayUtil::GetPlwnEntityDirection(GetGenerator(), entity, true, direction);
  }
  return StoreVector(output, direction, IsReversed(), space);
}

HBxResult WNxPlwnUnderlayEllipArcCenterPointId::Give(const OgmEntity3d& entity, WNxGeometry3& output,
                                                     WNxSpace space) const {
  const OgmArc3d* const arc = ArcOf(entity);
  // An entity that is no arc becomes an empty point, which StorePoint answers with kNoSuchPoint.
  return StorePoint(output, arc ? std::optional(arc->center()) : std::nullopt, space);
}

HBxResult WNxPlwnUnderlayEllipArcAxisId::Give(const OgmEntity3d& entity, WNxGeometry3& output, WNxSpace space) const {
  const OgmArc3d* const arc = ArcOf(entity);
  auto* const line = dynamic_cast<WNxLine3*>(&output);
  if (!arc || !line) return HBxError(kNoSuchLine);
  OgmVector3d normal = arc->normal();
  // The flag replaces the direction of the axis only; the line still passes through the arc's
  // centre.
  if (IsFlagOn(kUseBasePlaneNormalFlag)) WNxPlwnUnderlayUtil::GetPlwnEntityDirection(GetGenerator(), entity, true, normal);
  line->SetLine3(OgmLine3d(arc->center(), normal), space);
  return {};
}

HBxResult WNxPlwnUnderlayEllipArcNormalId::Give(const OgmEntity3d& entity, WNxGeometry3& output,
                                                WNxSpace space) const {
  const OgmArc3d* const arc = ArcOf(entity);
  return StoreVector(output, arc ? arc->normal() : OgmVector3d(), IsReversed(), space);
}
