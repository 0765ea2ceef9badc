#include "src/Request/Inputs/KQxGetPointReq.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Inputs/KQxInputMessages.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

constexpr std::u16string_view kPointName = u"Point";
constexpr std::u16string_view kPositionName = u"Position";
const ZPxRequestRegistration<GPTPointReq> pointRegistration{kPointName};
const ZPxRequestRegistration<GPTPositionReq> positionRegistration{kPositionName};

std::optional<OgmPoint3d> ComputePosition(const WNxSketchOccGeom& geometry) {
  const WNxIPoint2 point(geometry);
  return point ? std::optional(point.GetPosition3d()) : std::nullopt;
}

SmartPtr<KQxGetPointReq> RequestFor(const VYxPartSelectionBase& selection) {
  if (const auto* const point = SelectionCast<KVxPointSelection>(&selection)) {
    return MakeSmart<GPTPointReq>(selection.GetPart(), point->GetSketchGeomOccGeom());
  }
  const bool isPoint = SelectionCast<VYxVertexSelection>(&selection) || SelectionCast<K3xPointSelection>(&selection) ||
                       SelectionCast<KQxWorkpointSelection>(&selection);
  if (!isPoint) return nullptr;
  const auto* const point = selection.GetOgmRep<OgmPointEnt3d>();
  return MakeSmart<GPTPositionReq>(selection.GetComponent(), point ? point->point3d() : OgmPoint3d());
}

}  // namespace

KQxGetPointReq::KQxGetPointReq(std::u16string_view name, const ZObRef<WNxComponent>& component,
                               const std::optional<OgmPoint3d>& position)
    : ZPxChangeRequest(kGetPointIdentity),
      m_name(name),
      m_component(component),
      m_position(position.value_or(OgmPoint3d())),
      m_computeResult(position ? HBxResult() : HBxResult(kOperationFailed)) {}

SmartPtr<KQxGetPointReq> KQxGetPointReq::GetRequestFromSelection(const SmartPtr<ZPxSelection>& selection) {
  const auto* const inComponent = SelectionCast<VYxPartSelectionBase>(selection);
  const auto request = inComponent ? RequestFor(*inComponent) : nullptr;
  if (request && request->m_computeResult.IsOk()) request->m_netTransform = inComponent->GetOccNetXForm();
  return request;
}

HBxResult KQxGetPointReq::Script(ZPxSceneDoc* doc) { return ZPxRecordWriter(doc, m_name).Write(); }

HBxResult KQxGetPointReq::_Execute(ZPxSceneDoc*) {
  if (!m_component || !m_computeResult.IsOk()) return HBxError(kOperationFailed);
  m_point = m_component->GetFragment()->New<WNxPoint3>(m_position);
  return {};
}

GPTPointReq::GPTPointReq(const ZObRef<WNxComponent>& part, const WNxSketchOccGeom& point)
    : KQxGetPointReq(kPointName, part, ComputePosition(point)) {}

GPTPositionReq::GPTPositionReq(const ZObRef<WNxComponent>& component, const OgmPoint3d& position)
    : KQxGetPointReq(kPositionName, component, position) {}
