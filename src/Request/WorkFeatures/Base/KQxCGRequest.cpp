#include "src/Request/WorkFeatures/Base/KQxCGRequest.h"

#include "host/Framework/DesignViews/ZPxDesignViewManager.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "src/DesignViews/KQxDVGlobalWorkGeomVisModifier.h"
#include "src/Main/KQxUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureVisRequest.h"

void KQxCGRequest::SetEditFeature(const ZObRef<WNxState>& state, const ZObRef<WNxFeature>& feature) {
  m_edit = {state, state ? state->GetDefiningConstraint() : nullptr, feature};
}

HBxResult KQxCGRequest::ValidateInputs(ZPxSceneDoc* doc) {
  return KQxUtil::IsInNonSeedConfiguration(doc) ? HBxError(kInvalidInput) : HBxResult();
}

HBxResult KQxCGRequest::_Execute(ZPxSceneDoc* doc) {
  // TODO(PJDxScopeEdit::TemporarySetter): the request runs in edit scope 0, so that member tables capture nothing.
  RemoveVisibilityModifier();
  if (IsCompositeRequest() && QHxUtil::GetTranscriptMgr().GetAllowTranscriptWrites()) {
    HBX_TRY(ScriptConstraintSelections(doc));
  }
  const HBxResult result = Execute2(doc);
  if (!result.Failed()) ExecuteDimFormatOverrideReq(doc, MakeDefiningConstraints(doc)).Ignore();
  Cleanup(doc);
  return result;
}

HBxResult KQxCGRequest::Execute2(ZPxSceneDoc* doc) {
  if (GetDesignPart(doc) && HasMixedInputs()) {
    ConvertToWorkGeometryRequests();
    if (HasMixedInputs()) return HBxError(kOperationFailed);
  }
  if (IsCompositeRequest()) HBX_TRY(FireEmbeddedRequests(doc));
  return IsValid(doc) ? HBxResult() : HBxError(kOperationFailed);
}

void KQxCGRequest::RemoveVisibilityModifier() const {
  ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  const auto views = active && !IsIPECommand(active) ? active->GetDesignViewMgr() : nullptr;
  const auto view = views ? views->GetActiveDesignView() : nullptr;
  if (const auto modifier = view ? KQxWorkFeatureVisRequest::GetModifierOfType(view, GetKind()) : nullptr) {
    view->RemoveModifier(modifier).Ignore();
  }
}

ZPxSceneDoc* KQxCGRequest::IsIPECommand(ZPxSceneDoc* doc) {
  ZPxSceneDoc* const window = QHxDocUtil::GetEditingDocument(doc);
  return window && window->GetInPlaceEditor()->IsConnected() ? window : nullptr;
}

void KQxCGRequest::SetupWorkGeomVisExceptionPath(ZPxSceneDoc*, const ZObRef<GJxSceneNode>&, const ZObRef<WNxComponent>&,
                                                 EKind) {
  // TODO(KQxDesignViewUtil::AddWorkGeomVisExceptionPath): when the edit path of `IsIPECommand` ends at the component,
  // that path and the node become an exception of the window's active design view, and its root is marked as changed.
}

ZObRef<WNxComponent> KQxCGRequest::GetDesignComponent(const ZPxSceneDoc* doc) { return doc->GetComponent(); }

ZObRef<WNxPart> KQxCGRequest::GetDesignPart(const ZPxSceneDoc* doc) {
  return ZObRef<WNxPart>::DynamicCast(doc->GetComponent());
}

ZObRef<WNxAssembly> KQxCGRequest::GetDesignAssembly(const ZPxSceneDoc* doc) {
  return ZObRef<WNxAssembly>::DynamicCast(doc->GetComponent());
}

ZObRef<WNxFragment> KQxCGRequest::GetDesignFragment(const ZPxSceneDoc* doc) {
  const auto component = doc->GetComponent();
  return component ? component->GetFragment() : nullptr;
}

ZObRef<WNxSketch3d> KQxCGRequest::GetActiveSketch3d(const ZPxSceneDoc* doc) {
  const KQxCommandCtx* const context = doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kSketch3d);
  return context && context->IsEnabled() ? context->GetSketch3d() : nullptr;
}

bool KQxCGRequest::IsInSolidEdit(const ZPxSceneDoc* doc) {
  return doc->GetSolidEditCtx() && doc->GetSolidEditCtx()->IsEnabled();
}

bool KQxCGRequest::ReorderToRollPoint(ZPxSceneDoc* doc) const {
  const auto part = GetDesignPart(doc);
  if (!IsInSolidEdit(doc) || !part || !part->GetRollPoint()) return false;
  const auto collector = KQxCGUtil::GetBaseCollector(doc->GetSolidEditCtx()->GetFeature());
  const auto geometry = GetBuiltGeometry();
  constexpr auto kBefore = WNxBrowserUtil::EInsertionLocationType::kBefore;
  if (!collector || !WNxBrowserUtil::CanReorder({geometry}, part->GetRollPoint(), kBefore)) return false;
  WNxBrowserUtil::DoReorderSurgery(geometry, geometry, part->GetRollPoint(), kBefore).Ignore();
  WNxBrowserUtil::NestBrowserNode(collector, geometry);
  return true;
}

void KQxCGRequest::UnconsumeBrowserChildren() const {
  for (const auto& child : WNxBrowserUtil::GetBrowserChildren(GetBuiltGeometry())) WNxFeatureUtil::SetUnconsumed(child);
}
