#include "src/Request/Inputs/KQxGetVectorReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Selection/WNxNZxObject.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Inputs/GVCRequests.h"
#include "src/Request/Inputs/KQxInputMessages.h"
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

bool HasDirection(const OQxENTITY& entity) {
  return oqx::is_LinearEdge(entity) || oqx::is_PlanarFace(entity) || oqx::is_ConicalFace(entity) ||
         oqx::is_SphericalFace(entity) || oqx::is_ToroidalFace(entity);
}

/// Null for a selection that is derived from its entity or object, as a midpoint is.
NZxPathedObject TargetOf(const SmartPtr<ZPxSelection>& selection) {
  const bool whole = SelectionCast<K3xCurveSelection>(selection) || SelectionCast<KVxCurveSelection>(selection) ||
                     SelectionCast<VYxFaceSelection>(selection) || SelectionCast<VYxEdgeSelection>(selection) ||
                     SelectionCast<KQxWorkplaneSelection>(selection) || SelectionCast<KQxWorkaxisSelection>(selection);
  return whole ? selection->OnTarget() : NZxPathedObject();
}

}  // namespace

KQxGetVectorReq::KQxGetVectorReq(const ZObRef<WNxComponent>& component)
    : ZPxChangeRequest(kEditModelIdentity), m_component(component) {}

bool KQxGetVectorReq::IsSelectionOk(const SmartPtr<ZPxSelection>& selection) {
  return SelectionCast<KVxSketchWithoutGeomSelection>(selection) || IsPathedObjectOk(TargetOf(selection));
}

bool KQxGetVectorReq::IsPathedObjectOk(const NZxPathedObject& object) {
  switch (object.Type()) {
    case NZx::kFaceType:
    case NZx::kEdgeType:
      return HasDirection(GVCEntityReq::EntityOf(object));
    case WNxPlane::kWorkPlaneObjectType:
    case WNxLine3::kWorkAxisObjectType:
      return true;
    case WNxLine2::kObjectType: {
      const auto line = ZObRef<WNxLine2>::DynamicCast(object.Referent());
      return line && line->IsBounded();
    }
    case WNxLine3::kSketchLineObjectType: {
      const auto line = ZObRef<WNxLine3>::DynamicCast(object.Referent());
      return line && line->IsBounded();
    }
    default:
      return false;
  }
}

SmartPtr<KQxGetVectorReq> KQxGetVectorReq::GetRequestFromSelection(const SmartPtr<ZPxSelection>& selection,
                                                                   const ZObRef<WNxComponent>& component,
                                                                   const ZObRef<WNxFeature>& feature) {
  if (const auto* const whole = SelectionCast<KVxSketchWithoutGeomSelection>(selection)) {
    const auto sketch = whole->GetSketch();
    if (!component || !sketch) return nullptr;
    return MakeSmart<GVCSketchplaneReq>(component, NZxPathedObject(MakeSmart<WNxNZxObject>(sketch)));
  }
  return GetRequestFromPathedObject(TargetOf(selection), component, feature);
}

SmartPtr<KQxGetVectorReq> KQxGetVectorReq::GetRequestFromPathedObject(const NZxPathedObject& object,
                                                                      const ZObRef<WNxComponent>& component,
                                                                      const ZObRef<WNxFeature>& feature) {
  if (!component || !IsPathedObjectOk(object)) return nullptr;
  switch (object.Type()) {
    case NZx::kFaceType:
      return MakeSmart<GVCFaceReq>(component, object, feature);
    case NZx::kEdgeType:
      return MakeSmart<GVCEdgeReq>(component, object, feature);
    case WNxPlane::kWorkPlaneObjectType:
      return MakeSmart<GVCWorkplaneReq>(component, object);
    case WNxLine3::kWorkAxisObjectType:
      return MakeSmart<GVCWorkaxisReq>(component, object);
    case WNxLine2::kObjectType:
      return MakeSmart<GVCCurveReq>(component, object);
    default:
      return MakeSmart<GVCCurve3Req>(component, object);
  }
}

bool KQxGetVectorReq::SetDirection(const OgmVector3d& direction) {
  if (direction.isZeroLength()) return false;
  m_direction = direction.normal();
  m_reverse = false;
  return true;
}

bool KQxGetVectorReq::IsInAssembly() const { return m_component.IsKindOf<WNxAssembly>(); }

WNxOccurrencePath KQxGetVectorReq::OccurrenceOf(const NZxPathedObject& object) const {
  WNxOccurrencePath path(object.Path());
  path.MakeRootRelativeTo(m_component);
  return IsInAssembly() ? path : WNxOccurrencePath();
}

ZObRef<WNxVector3> KQxGetVectorReq::NewVector(WNxFragment& fragment, const WNxOccurrencePath& occurrence,
                                              const OgmVector3d& direction) {
  const auto vector = fragment.New<WNxVector3>();
  vector->SetOccurrence(WNxOccurrence(occurrence));
  vector->SetVector(direction);
  return vector;
}

HBxResult KQxGetVectorReq::_Execute(ZPxSceneDoc* doc) {
  if (!m_component || m_component != doc->GetComponent() || !m_ok) return HBxError(kGetVectorFailed);
  const Made made = MakeVector(*m_component->GetFragment());
  if (!made.vector) return HBxError(kGetVectorFailed);
  m_vector = made.vector;
  m_constraint = made.constraint;
  if (made.registered.empty()) return {};

  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  const uint32_t id = transcript.GetNextRefRequestId();
  for (uint32_t i = 0; i < made.registered.size(); ++i) transcript.RegisterRef(id, i + 1, made.registered[i]);
  return {};
}

HBxResult KQxGetVectorReq::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string&) {
  m_component = doc->GetComponent();
  return {};
}

HBxResult KQxGetVectorReq::ScriptDirected(ZPxSceneDoc* doc, std::u16string_view name,
                                          const std::function<HBxResult(std::u16string&)>& writeInput) const {
  return ZPxRecordWriter(doc, name)
      .Put(u"Reverse flag", m_reverse)
      .With(writeInput)
      .Put(u"Direction", m_direction)
      .Write();
}

HBxResult KQxGetVectorReq::InitDirectionFromTranscript(const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Reverse flag", m_reverse).Optional(u"Direction", m_direction).Result();
}
