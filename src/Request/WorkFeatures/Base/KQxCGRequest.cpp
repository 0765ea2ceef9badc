/*
 * Runs a work feature request from its inputs to its constraints, and helps to place and show the
 * result. `_Execute` first lifts the design view's hiding of that kind of feature, then records
 * the input selections, builds through `Execute2`, constrains what was built and cleans up. A
 * subclass's `Execute2` calls the one here first, which converts the inputs and runs their
 * embedded requests. The static helpers find the part, assembly, fragment or 3-D sketch of a
 * document, and answer null when it has none.
 */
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
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "src/DesignViews/KQxDVGlobalWorkGeomVisModifier.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/KQxUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureVisRequest.h"

void KQxCGRequest::SetEditFeature(const ZObRef<WNxState>& state, const ZObRef<WNxFeature>& feature) {
  // The defining constraint is read now, before the redefinition can replace it. Even a null
  // `state` sets `m_edit`, so `IsEditing` then answers true.
  m_edit = {state, state ? state->GetDefiningConstraint() : nullptr, feature};
}

HBxResult KQxCGRequest::ValidateInputs(ZPxSceneDoc* doc) {
  return KQxUtil::IsInNonSeedConfiguration(doc) ? HBxError(kInvalidInput) : HBxResult();
}

HBxResult KQxCGRequest::_Execute(ZPxSceneDoc* doc) {
  // TODO(PJDxScopeEdit::TemporarySetter): the request runs in edit scope 0, so that member tables capture nothing.
  RemoveVisibilityModifier();
  // Must precede `Execute2`, which may convert the inputs and make their geometry. An error
  // returns here, before anything is built and without `Cleanup`.
  if (IsCompositeRequest() && QHxUtil::GetTranscriptMgr().GetAllowTranscriptWrites()) {
    HBX_TRY(ScriptConstraintSelections(doc));
  }
  const HBxResult result = Execute2(doc);
  // The constraints are made while the argument is evaluated, hence even where the override does
  // nothing, and before `Cleanup` deletes hidden inputs. An error from the override does not fail
  // the request.
  if (!result.Failed()) ExecuteDimFormatOverrideReq(doc, MakeDefiningConstraints(doc)).Ignore();
  Cleanup(doc);
  return result;
}

HBxResult KQxCGRequest::Execute2(ZPxSceneDoc* doc) {
  // In a part, inputs that are still mixed after the conversion fail the request before any
  // embedded request runs.
  if (GetDesignPart(doc) && HasMixedInputs()) {
    ConvertToWorkGeometryRequests();
    if (HasMixedInputs()) return HBxError(kOperationFailed);
  }
  // Comes before `IsValid`, which may then rely on geometry in each role.
  if (IsCompositeRequest()) HBX_TRY(FireEmbeddedRequests(doc));
  return IsValid(doc) ? HBxResult() : HBxError(kOperationFailed);
}

void KQxCGRequest::RemoveVisibilityModifier() const {
  ZPxSceneDoc* const active = QHxDocUtil::GetActiveDocument();
  // During an in-place edit `views` stays null and the modifier is kept;
  // `SetupWorkGeomVisExceptionPath` spares the single feature there instead.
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

void KQxCGRequest::SetupWorkGeomVisExceptionPath(ZPxSceneDoc* doc, const ZObRef<GJxSceneNode>& node,
                                                 const ZObRef<WNxComponent>& component, EKind kind) {
  ZPxSceneDoc* const window = doc ? IsIPECommand(doc) : nullptr;
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  if (!window || !paths || !node || !component) return;
  // Only while the edit reaches down to the component itself.
  GJxScenePath path = paths->ToScenePath(QHxDocUtil::GetActiveCompPath());
  const auto top = ZObRef<KQxComponentNode>::DynamicCast(path.Top());
  const auto part = ZObRef<VYxPartNode>::DynamicCast(top);
  const bool atComponent =
      part ? part->GetPart() == component : top.IsKindOf<ZJxAssmNode>() && top->GetLogicalComponent() == component;
  if (!atComponent) return;
  // Ends the path at the new feature's node, so that the exception is for that node and not for
  // the whole component.
  path.Push(node);
  const auto manager = window->GetDesignViewMgr();
  const auto view = manager ? manager->GetActiveDesignView() : nullptr;
  const auto root = window->GetSceneRoot();
  if (KQxDesignViewUtil::AddWorkGeomVisExceptionPath(kind, view, path, true) && root)
    root->SetAccessFlag(GJxSceneNode::kSparedWorkGeometry, true);
}

ZObRef<WNxComponent> KQxCGRequest::GetDesignComponent(const ZPxSceneDoc* doc) { return doc->GetComponent(); }

ZObRef<WNxPart> KQxCGRequest::GetDesignPart(const ZPxSceneDoc* doc) {
  // Null when the document holds something other than a part; `Execute2` then converts no inputs
  // and `ReorderToRollPoint` answers false.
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
  // Past this line the solid edit context is known to exist, so the next one can use it unchecked.
  if (!IsInSolidEdit(doc) || !part || !part->GetRollPoint()) return false;
  const auto collector = KQxCGUtil::GetBaseCollector(doc->GetSolidEditCtx()->GetFeature());
  const auto geometry = GetBuiltGeometry();
  constexpr auto kBefore = WNxBrowserUtil::EInsertionLocationType::kBefore;
  if (!collector || !WNxBrowserUtil::CanReorder({geometry}, part->GetRollPoint(), kBefore)) return false;
  // The result is ignored, so an answer of true tells that the move was allowed and tried.
  WNxBrowserUtil::DoReorderSurgery(geometry, geometry, part->GetRollPoint(), kBefore).Ignore();
  WNxBrowserUtil::NestBrowserNode(collector, geometry);
  return true;
}

// Call it after building, since `GetBuiltGeometry` is null until the request has run.
void KQxCGRequest::UnconsumeBrowserChildren() const {
  for (const auto& child : WNxBrowserUtil::GetBrowserChildren(GetBuiltGeometry())) WNxFeatureUtil::SetUnconsumed(child);
}
