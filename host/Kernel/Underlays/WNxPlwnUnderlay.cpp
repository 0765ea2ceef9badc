/*
 * Ties a drawing, its placement and its crop together through dependencies in the graph. The
 * placement computes the transform from a plane; the generator looks up its source, transform and
 * crop among its immediate predecessors instead of storing references to them. Computing a
 * generator only announces an event, and source and generator call on the underlay service, if
 * there is one, before the base class handles their deletion.
 */
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"

#include "host/Geometry/OgmArc3d.h"
#include "host/Geometry/OgmLine3d.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Underlays/OZxPlwnUnderlay.h"

ZOB_DEFINE(WNxPlwnUnderlaySourceId);
ZOB_DEFINE(WNxPlwnUnderlayGenerator);
ZOB_DEFINE(WNxPlwnUnderlayPlacement);
ZOB_DEFINE(WNxPlwnUnderlayCrop);

WNxPlwnUnderlaySourceId::WNxPlwnUnderlaySourceId(ZObRef<WNxFragment> fragment, std::u16string file,
                                                 WNxPlwnDrawing drawing, uint32_t fileId)
    : WNxState(fragment), m_drawing(std::move(drawing)), m_file(std::move(file)), m_fileId(fileId) {}

void WNxPlwnUnderlaySourceId::OnDelete() {
  if (auto* const service = GetStaticInterface<OZxPlwnUnderlay>()) service->CleanUpBeforeDeleteSourceId(this);
  WNxState::OnDelete();
}

WNxPlwnUnderlayGenerator::WNxPlwnUnderlayGenerator(ZObRef<WNxFragment> fragment, ZObRef<WNxPlwnUnderlaySourceId> source,
                                                   ZObRef<WNxTransform> transform, double unitFactor)
    : WNxState(fragment), m_unitFactor(unitFactor), m_linkItem(source->GetNonZObFileID()) {
  // A new node closes no cycle.
  AddDependency(source).Ignore();
  AddDependency(transform).Ignore();
  SetFlag(kLinkedFlag);
  // Keeps what follows the last slash of either kind: "plans/site.dwg" gives "site.dwg". With no
  // slash, npos + 1 wraps to 0 and the whole name is kept.
  SetBrowserLabel(source->GetPlwnFile().substr(source->GetPlwnFile().find_last_of(u"/\\") + 1));
  WNxBrowserUtil::MakeBrowserVisible(this);
  MarkEdited();
}

ZObRef<WNxPlwnUnderlaySourceId> WNxPlwnUnderlayGenerator::GetSourceId() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxPlwnUnderlaySourceId>(this);
}

ZObRef<WNxTransform> WNxPlwnUnderlayGenerator::GetTransform() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxTransform>(this);
}

ZObRef<WNxPlwnUnderlayCrop> WNxPlwnUnderlayGenerator::GetCrop() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxPlwnUnderlayCrop>(this);
}

OgmMatrix3d WNxPlwnUnderlayGenerator::DrawingToOwner() const {
  const auto transform = GetTransform();
  // The scaling acts first, then the transform: with a factor of 25.4 and a shift of 5 along x, a
  // point at x = 2 lands at 50.8 + 5 = 55.8.
  return (transform ? transform->GetTransform() : OgmMatrix3d()) * OgmMatrix3d::scaling(m_unitFactor);
}

HBxResult WNxPlwnUnderlayGenerator::Compute(WNxComputeContext&) {
  NotifyOf(ZObEvent(this));
  return {};
}

void WNxPlwnUnderlayGenerator::OnDelete() {
  if (auto* const service = GetStaticInterface<OZxPlwnUnderlay>()) service->CleanUpBeforeDeleteGenerator(this);
  WNxState::OnDelete();
}

WNxPlwnUnderlayPlacement::WNxPlwnUnderlayPlacement(ZObRef<WNxFragment> fragment, ZObRef<WNxPlane> plane,
                                                   ZObRef<WNxTransform> transform, const OgmMatrix3d& offset)
    : WNxDirectedConstraint(fragment, {plane}, {transform}), m_offset(offset) {}

HBxResult WNxPlwnUnderlayPlacement::Compute(WNxComputeContext&) {
  // The offset acts in the plane's own coordinates before the plane takes the result to the world,
  // so the underlay follows its plane.
  Output<WNxTransform>()->SetTransform(OgmMatrix3d::planeToWorld(Input<WNxPlane>(0)->GetPlane()) * *m_offset);
  return {};
}

// Having the generator as output makes the crop its predecessor, which is how GetCrop finds it.
WNxPlwnUnderlayCrop::WNxPlwnUnderlayCrop(ZObRef<WNxFragment> fragment, ZObRef<WNxPlwnUnderlayGenerator> generator,
                                         const Corners& corners)
    : WNxDirectedConstraint(fragment, {generator->GetTransform()}, {generator}), m_corners(corners) {}

WNxPlwnUnderlayCrop::Corners WNxPlwnUnderlayCrop::GetCorpRegionCorner() const {
  // The stored corners leave out the transform; it is applied at each call.
  const OgmMatrix3d matrix = GetTransform() ? GetTransform()->GetTransform() : OgmMatrix3d();
  return {matrix * m_corners->front(), matrix * m_corners->back()};
}

namespace WNxPlwnUnderlayUtil {

ZObRefVect<WNxPlwnUnderlayGenerator> GetPlwnUnderlayGenerators(const ZObRef<WNxPlwnUnderlaySourceId>& source) {
  return WNxFragment::GetImmediateKindOfSuccessors<WNxPlwnUnderlayGenerator>(source);
}

// One generator with an unbroken link is enough for false. A source with no generators gives true,
// as all_of does for an empty range.
bool IsPlwnUnderlaySourceIdBroken(const ZObRef<WNxPlwnUnderlaySourceId>& source) {
  return std::ranges::all_of(GetPlwnUnderlayGenerators(source),
                             [](const auto& generator) { return generator->IsBreakLink(); });
}

bool IsDegenerateCurve(const OgmCurve3d& curve) { return curve.length() <= OgmContext::gTol.equalPoint(); }

// False only for a null generator, and `direction` is then left as it was. A line gives its own
// direction and an arc its normal; other entities, or any when useBasePlaneNormal is set, give the
// z axis of the transform, or of the identity without one.
bool GetPlwnEntityDirection(const ZObRef<WNxPlwnUnderlayGenerator>& generator, const OgmEntity3d& entity,
                            bool useBasePlaneNormal, OgmVector3d& direction) {
  if (!generator) return false;
  const auto transform = generator->GetTransform();
  const OgmVector3d normal = (transform ? transform->GetTransform() : OgmMatrix3d()).zAxis().normal();
  if (const auto* const line = entity.as<OgmLineSeg3d>(); line && !useBasePlaneNormal) {
    direction = line->direction();
  } else if (const auto* const arc = entity.as<OgmArc3d>(); arc && !useBasePlaneNormal) {
    direction = arc->normal().normal();
  } else {
    direction = normal;
  }
  return true;
}

}  // namespace WNxPlwnUnderlayUtil
