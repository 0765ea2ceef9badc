/*
 * Runs a work-feature request and then recomputes what its outcome affects. On a live run,
 * RunWrapped executes the request and copies its geometry and flags into the members, which Script
 * records after the request's own record. A replay takes them from that record and goes straight
 * to the recomputation. That covers the whole component, or just the feature and its sketch while
 * an editing environment is active.
 */
#include "src/Request/WorkFeatures/Base/KQxCGRequestWrapperReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/OZxExport.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Main/KQxUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGMessages.h"

namespace {

using EEnvironment = ZPxSceneDoc::EEnvironment;

// Registration and Script share the name, so that a replay finds this class for the record.
constexpr std::u16string_view kName = u"Work Feature";
const ZPxRequestRegistration<KQxCGRequestWrapperReq> registration{kName};

/// The context of an environment that is in use on a model that is rolled back, or null. A base solid always is.
const KQxCommandCtx* EditingContext(const ZPxSceneDoc* doc, EEnvironment environment) {
  const KQxCommandCtx* const context = doc->GetCommandCtx(environment);
  const bool editing =
      context && context->IsEnabled() && (environment == EEnvironment::kSolidEdit || context->IsRolledBack());
  return editing ? context : nullptr;
}

}  // namespace

KQxCGRequestWrapperReq::KQxCGRequestWrapperReq(SmartPtr<KQxCGRequest> request, const ZObRef<WNxComponent>& component)
    : ZPxChangeRequest(kWorkFeatureWrapperIdentity), m_request(std::move(request)), m_component(component) {}

HBxResult KQxCGRequestWrapperReq::ValidateInputs(ZPxSceneDoc*) {
  // A replayed wrapper has no request, as that one replays from its own record.
  return m_component && (m_request || m_replayed) ? HBxResult() : HBxError(kInvalidInput);
}

HBxResult KQxCGRequestWrapperReq::Script(ZPxSceneDoc* doc) {
  if (!m_replayed) HBX_TRY(m_request->Script(doc));
  return ZPxRecordWriter(doc, kName)
      .Put(u"Part", m_component)
      .Put(u"Geom", m_geometry)
      .Put(u"Editing", m_editing)
      .Put(u"Workfeature", m_isWorkFeature)
      .Write();
}

HBxResult KQxCGRequestWrapperReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  m_replayed = true;
  // Part is required. The others may be absent and then keep null and false.
  return ZPxRecordReader(line)
      .Get(u"Part", m_component)
      .Optional(u"Geom", m_geometry)
      .Optional(u"Editing", m_editing)
      .Optional(u"Workfeature", m_isWorkFeature)
      .Result();
}

HBxResult KQxCGRequestWrapperReq::_Execute(ZPxSceneDoc* doc) {
  if (!m_replayed) {
    const HBxResult result = RunWrapped(doc);
    // RunWrapped sets m_editing even when the request fails, so a failed edit can be reported as
    // cancelled while a failed creation returns its own error.
    if (result.Failed()) return m_editing ? HBxResult(kCancelled) : result;
  }
  // A new work feature is shown; an edited one keeps the visibility it had.
  if (m_geometry && m_isWorkFeature && !m_editing) m_geometry->SetVisible();

  if (const auto* const context = EditingContext(doc, EEnvironment::kSketch3d)) {
    return UpdateInEnvironment(context->GetSketch3d());
  }
  if (EditingContext(doc, EEnvironment::kSolidEdit) || EditingContext(doc, EEnvironment::kTSpline)) {
    return UpdateInEnvironment(nullptr);
  }
  return UpdateComponent(doc);
}

HBxResult KQxCGRequestWrapperReq::RunWrapped(ZPxSceneDoc* doc) {
  if (const auto& edit = m_request->GetEditInfo()) {
    if (edit->feature) {
      if (const auto next = edit->feature->GetNextFeature()) next->MarkEdited();
      // An id of 0 means that none was set, and an id set earlier is kept.
      if (m_request->GetRolledToId() == 0) m_request->SetRolledToId(edit->feature->GetNodeId());
    }
    if (const auto geometry = ZObRef<WNxGeometry3>::DynamicCast(edit->state)) geometry->MarkAsFixedGeometry(false);
  } else if (const auto* const context = EditingContext(doc, EEnvironment::kSketch3d)) {
    const auto last = context->GetLastFeatureForRoll();
    // When there is no last feature to roll to, kNoNodeId says so.
    m_request->SetRolledToId(last ? last->GetNodeId() : WNxNode::kNoNodeId);
  }
  const HBxResult result = m_request->Execute(doc);
  m_geometry = m_request->GetBuiltGeometry();
  m_editing = m_request->IsEditing();
  m_isWorkFeature = m_request->IsWorkfeatureRequest();
  return result;
}

HBxResult KQxCGRequestWrapperReq::UpdateComponent(ZPxSceneDoc* doc) const {
  WNxComputeContext context;
  if (m_component.IsKindOf<WNxAssembly>()) KQxUtil::SetConstraintSolvingAttrib(context, doc, nullptr, false, false);
  auto* const exports = GetStaticInterface<OZxExport>();
  if (m_editing && exports && exports->HasExportStateByName(m_geometry)) exports->RenameExportState(m_geometry);
  return m_component->Compute(context);
}

HBxResult KQxCGRequestWrapperReq::UpdateInEnvironment(const ZObRef<WNxSketch3d>& sketch) const {
  // Found from the graph, and not by age, so that a replay finds the same.
  WNxNodeSet nodes;
  // Either root may be null: the geometry when the record has none, the sketch outside a 3D
  // sketch.
  for (const ZObRef<WNxNode>& root : WNxNodes{m_geometry, sketch}) {
    if (!root) continue;
    for (const auto& node : WNxFragment::GetAllDependencies(root)) {
      // Of the dependencies, geometry is taken in whether or not it is behind, other nodes when
      // they are behind. A root that is not null goes in regardless.
      if (node->IsBehind() || node.IsKindOf<WNxGeometry3>()) nodes.Insert(node);
    }
    nodes.Insert(root);
  }

  HBxResultMessageParent messages;
  WNxComputeContext context;
  // The computation can succeed and still leave an error message pending, which counts as failure.
  const bool failed =
      WNxFragment::ComputeSetWithSort(nodes, context).Failed() || messages.HasPending(HBxSeverity::kError);
  HBxResult result;
  if (failed) {
    result = messages.Adopt(HBxError(kPartComputeFailed, m_component->GetName()));
  } else {
    if (messages.HasPendingMessages()) messages.Adopt(HBxWarning(kPartComputeWarned, m_component->GetName())).Ignore();
    // What else depends on them is computed when the environment is left.
    for (const auto& node : nodes) {
      if (node) node->MarkEdited();
    }
  }
  // Sent after a failure as well, as some nodes may have been computed by then.
  if (sketch) ZObNotifier::NotifyOf(ZObEvent(sketch, WNxSketch::kChangedEvent));
  return result;
}
