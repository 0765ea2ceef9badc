/*
 * Cuts solids out of parts as an assembly shows them, while the parts keep their own shape. A
 * feature takes its tool from its first primitive feature, and its participant for each occurrence
 * subtracts that tool and stores the results by the part's body id. The participants of one
 * occurrence form a chain of dependencies in the order of their features: each starts from the
 * result of the one before it, the first from the part's own body. Adding or deleting a
 * participant must keep that chain whole, since earlier shapes are found through it.
 */
#include "host/Kernel/Assemblies/WNxAssemblyFeature.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Parts/WNxPartMessages.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"

ZOB_DEFINE(WNxBodyOverrider);
ZOB_DEFINE(WNxAssemblyFeature);
ZOB_DEFINE(WNxBodyModifyingFeature);
ZOB_DEFINE(WNxParticipant);

WNxBodyOverriderEvent::WNxBodyOverriderEvent(const WNxBodyOverrider& overrider, uint32_t code, uint32_t bodyId)
    : ZObEvent(overrider.GetOwner(), code), m_overrider(overrider), m_bodyId(bodyId) {}

WNxBodyOverrider::WNxBodyOverrider(ZObRef<WNxFragment> fragment, const WNxOccurrencePath& occurrence)
    : WNxNode(fragment), m_occurrence(WNxOccurrence(occurrence)) {
  if (!occurrence.empty()) AddDependency(occurrence.front()).Ignore();
}

std::vector<uint32_t> WNxBodyOverrider::GetBodyIds() const {
  std::vector<uint32_t> ids;
  for (const auto& [id, body] : m_results) ids.push_back(id);
  return ids;
}

ZObRef<WNxBody> WNxBodyOverrider::GetLeafBody(uint32_t bodyId) const {
  const auto part = ZObRef<WNxPart>::DynamicCast(m_occurrence->GetComponent());
  return part ? part->GetBody(bodyId) : nullptr;
}

void WNxBodyOverrider::SetResult(uint32_t bodyId, const OQxBODY& shape) {
  const bool isNew = !GetResultBody(bodyId);
  if (isNew) {
    m_results.Set(bodyId, GetFragment()->New<WNxBody>());
    // GetParticipantForResultBody goes back from a body to its overrider along this dependency.
    GetResultBody(bodyId)->AddDependency(this).Ignore();
  }
  GetResultBody(bodyId)->SetModelerBody(shape);
  using Event = WNxBodyOverriderEvent;
  NotifyOf(Event(*this, isNew ? Event::kBodyAdded : Event::kBodyChanged, bodyId));
}

void WNxBodyOverrider::RemoveResult(uint32_t bodyId) {
  if (GetResultBody(bodyId)) NotifyOf(WNxBodyOverriderEvent(*this, WNxBodyOverriderEvent::kBodyRemoved, bodyId));
  ZOb::Delete(GetResultBody(bodyId));
  m_results.Erase(bodyId);
}

void WNxBodyOverrider::OnDelete() {
  // GetBodyIds returns a copy, so RemoveResult may erase from the map during the loop.
  for (const uint32_t id : GetBodyIds()) RemoveResult(id);
  WNxNode::OnDelete();
}

ZObRefVect<WNxAssemblyFeature> WNxAssemblyFeature::AllOf(ZObRef<WNxFragment> fragment) {
  return ZObOfKind<WNxAssemblyFeature>(WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(fragment));
}

WNxBodyModifyingFeature::WNxBodyModifyingFeature(ZObRef<WNxFragment> fragment, ZObRef<WNxFeature> primitive)
    : WNxBodyModifyingFeature(fragment, primitive, Unlisted{}) {
  WNxBrowserUtil::MakeBrowserVisible(this);
}

WNxBodyModifyingFeature::WNxBodyModifyingFeature(ZObRef<WNxFragment> fragment, ZObRef<WNxFeature> primitive, Unlisted)
    : WNxAssemblyFeature(fragment) {
  const auto kind = primitive->GetTemplate();
  primitive->SetState(kind->BodyState(), fragment->New<WNxBody>()).Ignore();
  AddDependency(primitive).Ignore();
  SetBrowserLabel(WNxBrowserUtil::MakeUniqueLabel(fragment, kind->GetName()));
  MarkEdited();
}

ZObRefVect<WNxFeature> WNxBodyModifyingFeature::GetPrimitiveFeatures() const {
  return WNxFragment::GetImmediateKindOfPredecessors<WNxFeature>(this);
}

namespace {

/// The kinds of primitive feature that an assembly feature is numbered by, with its kind and object type.
struct NumberedKind {
  HBxGUID primitive;
  uint32_t featureType, objectType;
};
// A first primitive that is an extrusion gives feature type 4 and object type 0x5006000; a kind
// that is not listed gives 0 for both.
constexpr NumberedKind kNumberedKinds[]{
    {WNxHole::g_guid, 3, 0x5006600},
    {WNxExtrusion::g_guid, 4, 0x5006000},
};

const NumberedKind* KindOf(const WNxBodyModifyingFeature& feature) {
  const auto primitives = feature.GetPrimitiveFeatures();
  if (primitives.empty()) return nullptr;
  const auto* const numbered =
      std::ranges::find(kNumberedKinds, primitives[0]->GetTemplateGUID(), &NumberedKind::primitive);
  return numbered == std::end(kNumberedKinds) ? nullptr : numbered;
}

}  // namespace

uint32_t WNxBodyModifyingFeature::GetFeatureType() const {
  const auto* const kind = KindOf(*this);
  return kind ? kind->featureType : 0;
}

uint32_t WNxBodyModifyingFeature::GetObjectType() const {
  const auto* const kind = KindOf(*this);
  return kind ? kind->objectType : 0;
}

// A null tool is how a feature that has failed, is suppressed or lies below the end of features
// drops out: its participants then hand on the shape they received.
OQxBODY WNxBodyModifyingFeature::GetTool() const {
  const auto primitives = GetPrimitiveFeatures();
  return !primitives.empty() && IsHealthy() && IsUnsuppressed() && !IsComatose() ? primitives[0]->GetResult()
                                                                                 : OQxBODY();
}

HBxResult WNxBodyModifyingFeature::Compute(WNxComputeContext&) {
  const auto primitives = GetPrimitiveFeatures();
  if (primitives.empty() || !primitives[0]->GetOutputBody()) return HBxError(kFeatureIncomplete, GetBrowserLabel());
  // No part hands the result on to the body, where outlines look for it.
  primitives[0]->GetOutputBody()->SetModelerBody(primitives[0]->GetResult());
  return {};
}

// Links the new participant between its neighbours for the same occurrence. If features 1 and 3
// already cut it and feature 2 is added, `before` is the participant of 1 and `after` that of 3,
// and the chain becomes 1, 2, 3.
ZObRef<WNxParticipant> WNxBodyModifyingFeature::AddParticipant(const WNxOccurrencePath& occurrence) {
  ZObRef<WNxParticipant> before, after;
  for (const auto& other : AssemblyFeatureUtils::GetParticipantsForAssembly(GetFragment())) {
    if (other->GetOccurrence() != WNxOccurrence(occurrence)) continue;
    if (other->GetFeature().Get() == this) return other;
    const bool isEarlier = WNxBrowserUtil::IsAnyNode1AboveAnyNode2(other->GetFeature(), this);
    // The list follows the order of the features, so `before` ends as the last earlier one, while
    // `after` keeps the first later one.
    if (isEarlier || !after) (isEarlier ? before : after) = other;
  }
  const auto participant = GetFragment()->New<WNxParticipant>(occurrence);
  participant->AddDependency(this).Ignore();
  if (before) participant->AddDependency(before).Ignore();
  if (after) {
    // With the old link left in place, `after` would have two participants before it, and
    // GetPrevious, which returns one, could skip the new cut.
    after->RemoveDependency(before);
    after->AddDependency(participant).Ignore();
  }
  participant->MarkEdited();
  return participant;
}

ZObRefVect<WNxParticipant> WNxBodyModifyingFeature::GetParticipants() const {
  return WNxFragment::GetImmediateKindOfSuccessors<WNxParticipant>(this);
}

void WNxBodyModifyingFeature::OnDelete() {
  std::ranges::for_each(GetParticipants(), ZOb::Delete);
  // Read before the base class runs, because the primitives are found through the dependencies of
  // this node.
  const auto primitives = GetPrimitiveFeatures();
  WNxAssemblyFeature::OnDelete();
  for (const auto& primitive : primitives) WNxFeatureUtil::DeleteNodes({primitive->GetOutputBody(), primitive}, false);
}

ZObRef<WNxBodyModifyingFeature> WNxParticipant::GetFeature() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxBodyModifyingFeature>(this);
}

ZObRef<WNxParticipant> WNxParticipant::GetPrevious() const {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxParticipant>(this);
}

// Walks back along the chain until the previous participant belongs to a feature above `node`, and
// takes its result, or the part's own body when none is left. With features 1, 2 and 3, asking the
// participant of 3 for the shape before 2 steps back to that of 2 and returns the result of 1.
OQxBODY WNxParticipant::GetShapeBefore(ZObRef<WNxNode> node, uint32_t bodyId) const {
  const auto previous = GetPrevious();
  if (previous && !WNxBrowserUtil::IsAnyNode1AboveAnyNode2(previous->GetFeature(), node)) {
    return previous->GetShapeBefore(node, bodyId);
  }
  const auto body = previous ? previous->GetResultBody(bodyId) : GetLeafBody(bodyId);
  return body ? body->GetModelerBody() : OQxBODY();
}

bool WNxParticipant::Needs(const WNxNode& dependency) const { return dependency.IsKindOf<WNxComponentInstance>(); }

HBxResult WNxParticipant::Compute(WNxComputeContext&) {
  // The last shapes are kept for as long as the part's file is missing.
  if (GetOccurrence().IsDependencyUnresolved()) return {};
  const auto part = ZObRef<WNxPart>::DynamicCast(GetOccurrence().GetComponent());
  const ZObRefVect<WNxBody> solids = part ? part->GetSolidBodies() : ZObRefVect<WNxBody>();
  for (const uint32_t id : GetBodyIds()) {
    // Results go when their body has left the part or is no longer solid.
    if (std::ranges::count(solids, GetLeafBody(id)) == 0) RemoveResult(id);
  }

  OQxBODY tool = GetFeature() ? GetFeature()->GetTool() : OQxBODY();
  // The tool is in the space of the assembly, the bodies in that of the part. For an occurrence
  // moved by 10 along x, a tool at x = 12 must cut at x = 2.
  if (tool) HBX_TRY(oqx::transform_body(tool, GetOccurrence().GetNetTransform().inverse()));
  for (const auto& solid : solids) {
    OQxBODY shape = GetShapeBefore(GetFeature(), solid->GetNodeId());
    if (shape && tool) HBX_TRY(oqx::boolean(shape, tool, OQxBooleanType::kSubtract, shape));
    // A body that is cut away entirely has no lump left and is stored as a null shape, so its id
    // stays and nothing is shown.
    SetResult(solid->GetNodeId(), oqx::get_lump(shape) ? shape : OQxBODY());
  }
  return {};
}

void WNxParticipant::OnDelete() {
  // Both neighbours are read while this node is still linked to them, and joined afterwards. When
  // 2 goes from the chain 1, 2, 3, the participant of 3 starts from the result of 1; with no
  // previous one it starts from the part's own body.
  const auto previous = GetPrevious();
  const auto next = WNxFragment::GetImmediateKindOfSuccessor<WNxParticipant>(this);
  WNxBodyOverrider::OnDelete();
  if (previous && next) next->AddDependency(previous).Ignore();
}

namespace AssemblyFeatureUtils {

ZObRef<WNxBodyModifyingFeature> GetOwningAssemblyFeature(ZObRef<WNxFeature> primitive) {
  return WNxFragment::GetImmediateKindOfSuccessor<WNxBodyModifyingFeature>(primitive);
}

ZObRefVect<WNxParticipant> GetParticipantsForAssembly(ZObRef<WNxFragment> fragment) {
  ZObRefVect<WNxParticipant> participants;
  for (const auto& feature : WNxAssemblyFeature::AllOf(fragment)) {
    std::ranges::copy(WNxFragment::GetImmediateKindOfSuccessors<WNxParticipant>(feature),
                      std::back_inserter(participants));
  }
  return participants;
}

ZObRef<WNxBodyOverrider> GetParticipantForResultBody(ZObRef<WNxBody> body) {
  return WNxFragment::GetImmediateKindOfPredecessor<WNxBodyOverrider>(body);
}

}  // namespace AssemblyFeatureUtils
