/*
 * Two requests that compute a component again, either entirely or only where it is behind. Both
 * first drop the dimension nodes shown for a part's features, then do nothing more if the
 * component is null. The full update marks the nodes of the component's fragment as behind and
 * calls Update; the partial one marks nothing and calls Compute with a context that a joint may
 * have been put into. Their records share the component entry, which one helper reads for both.
 */
#include "src/Request/DesignViews/KQxUpdateRequests.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Assemblies/WNxAssyConstraint.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "src/Main/KQxUtil.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"
#include "src/Scene/Dimensions/KQxFeatureDimNode.h"

namespace {

constexpr char16_t kFullUpdateName[] = u"Full Update Component";
constexpr char16_t kPartialUpdateName[] = u"Partial Update Component";
constexpr auto kClassification = ZPxChangeRequest::Classification::kReferenceChange;

const ZPxRequestRegistration<KQxFullUpdateRequest> fullRegistration{kFullUpdateName};
const ZPxRequestRegistration<KQxPartialUpdateRequest> partialRegistration{kPartialUpdateName};

// The entry is read untyped and cast afterwards, so a stored object of another type gives a null
// component and no error. The run then returns without computing.
HBxResult ReadComponent(ZPxRecordReader& reader, ZObRef<WNxComponent>& component) {
  ZObRefBase stored;
  HBX_TRY(reader.Get(u"Component", stored).Result());
  component = ZObRef<WNxComponent>::DynamicCast(stored);
  return {};
}

/// The dimensions that a part shows for a feature are of its state before the update: they go first.
void DeleteFeatureDimensions(const ZObRef<WNxComponent>& component) {
  // Both requests call this before they test for a null component, so the cast has to accept one.
  if (ZObRef<WNxPart>::DynamicCast(component)) KQxFeatureDimUtil::DeleteFeatureDimNode(component);
}

}  // namespace

KQxFullUpdateRequest::KQxFullUpdateRequest(ZObRef<WNxComponent> component)
    : ZPxChangeRequest(kUpdateComponentIdentity, kClassification), m_component(component) {}

HBxResult KQxFullUpdateRequest::_Execute(ZPxSceneDoc*) {
  DeleteFeatureDimensions(m_component);
  if (!m_component) return {};
  // Everything is computed again, not only what an edit left behind.
  for (const auto& node : m_component->GetFragment()->SearchForNodes([](const WNxNode&) { return true; }))
    node->MarkBehind();
  return m_component->Update();
}

HBxResult KQxFullUpdateRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kFullUpdateName).Put(u"Component", ZObRefBase(m_component)).Write();
}

HBxResult KQxFullUpdateRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  ZPxRecordReader reader(line);
  return ReadComponent(reader, m_component);
}

KQxPartialUpdateRequest::KQxPartialUpdateRequest(ZObRef<WNxComponent> component, ZObRef<WNxNode> dependent)
    : ZPxChangeRequest(kUpdateComponentIdentity, kClassification), m_component(component), m_dependent(dependent) {}

HBxResult KQxPartialUpdateRequest::_Execute(ZPxSceneDoc*) {
  DeleteFeatureDimensions(m_component);
  if (!m_component) return {};
  WNxComputeContext context;
  // A dependent that is null, of another type or no joint leaves the context as it was
  // constructed.
  const auto constraint = ZObRef<WNxAssyConstraint>::DynamicCast(m_dependent);
  if (constraint && constraint->IsJoint()) {
    // The joint is solved to the positions that its kind allows.
    if (constraint->IsSupportRotationPosition())
      constraint->SetConstrFlag(WNxAssyConstraint::kDriveRotationPosition, true);
    if (constraint->IsSupportLinearPosition()) constraint->SetConstrFlag(WNxAssyConstraint::kDriveLinearPosition, true);
    // The joint travels in the context, so this has to come before Compute and use the same
    // context.
    KQxUtil::SetDrivingConstraintAttrib(&context, constraint);
  }
  return m_component->Compute(context);
}

HBxResult KQxPartialUpdateRequest::_PostMemberExecute(ZPxSceneDoc* doc) {
  HBX_TRY(ZPxChangeRequest::_PostMemberExecute(doc));
  // TODO(KQxPartDeselUtil::UpdateTableForComponentPatternEdit): a member table that follows a component pattern edit
  // is exported again, and its failure is this request's.
  return {};
}

HBxResult KQxPartialUpdateRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kPartialUpdateName)
      .Put(u"Component", ZObRefBase(m_component))
      .PutIf(static_cast<bool>(m_dependent), u"PartialUpdateDepNode", ZObRefBase(m_dependent))
      .Write();
}

HBxResult KQxPartialUpdateRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  ZPxRecordReader reader(line);
  HBX_TRY(ReadComponent(reader, m_component));
  ZObRefBase dependent;
  HBX_TRY(reader.Optional(u"PartialUpdateDepNode", dependent).Result());
  m_dependent = ZObRef<WNxNode>::DynamicCast(dependent);
  return {};
}
