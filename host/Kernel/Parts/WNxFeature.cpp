#include "host/Kernel/Parts/WNxFeature.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"
#include "host/Kernel/Parts/WNxBody.h"
#include "host/Kernel/Parts/WNxFeaturePreview.h"
#include "host/Kernel/Parts/WNxPartMessages.h"
#include "host/Kernel/Sketch/WNxProfile.h"
#include "host/Kernel/Sketch/WNxSketch.h"
#include "host/Modeler/ZObShapeEntityWrapper.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"

ZOB_DEFINE_TRANSIENT(WNxFeatureTemplate);
ZOB_DEFINE(WNxInstance);
ZOB_DEFINE(WNxFeature);
ZOB_DEFINE(WNxToolBodyAttribute);

namespace {

OQxBooleanType BooleanOf(WNxFeature::Operation operation) {
  if (operation == WNxFeature::Operation::kCut) return OQxBooleanType::kSubtract;
  return operation == WNxFeature::Operation::kIntersect ? OQxBooleanType::kIntersect : OQxBooleanType::kUnite;
}

/// The first feature after `feature` in a walk of the history.
ZObRef<WNxFeature> FeatureAfter(const WNxFeature& feature, auto begin, auto end) {
  const auto place = std::find(begin, end, ZObRefBase(&feature));
  if (place == end) return nullptr;
  const auto next = std::find_if(place + 1, end, [](const ZObRefBase& node) { return node.IsKindOf<WNxFeature>(); });
  return next == end ? nullptr : ZObRef<WNxFeature>::DynamicCast(*next);
}

/// In the order of the history.
ZObRefVect<WNxFeature> FeaturesOfFace(const OQxFACE& face, const ZObRef<WNxFragment>& fragment) {
  ZObRefVect<WNxFeature> features;
  for (const QFxOrigin& origin : fragment ? QFxNameUtil::GetOrigins(face) : std::vector<QFxOrigin>()) {
    const auto feature = ZObRef<WNxFeature>::DynamicCast(fragment->GetNode(origin.feature.NodeId()));
    if (feature) features.push_back(feature);
  }
  std::ranges::sort(features, {}, [](const auto& feature) { return feature->GetChronoId(); });
  return features;
}

}  // namespace

ZObRefVect<WNxState> WNxInstance::GetStates() const {
  const size_t bodyState = GetTemplate()->BodyState();
  ZObRefVect<WNxState> states(std::max(Inputs().size(), bodyState + 1));
  for (size_t i = 0; i < states.size(); ++i) states[i] = i == bodyState ? Output<WNxState>() : Input<WNxState>(i);
  return states;
}

HBxResult WNxInstance::SetState(size_t index, ZObRef<WNxState> state) {
  if (index != GetTemplate()->BodyState()) return SetInput(index, state);
  HBX_TRY(SetOutput(0, state));
  if (IsBrowserVisible() && GetOwner()) GetOwner()->OnHistoryChanged(*this);
  return {};
}

WNxFeature::WNxFeature(ZObRef<WNxFragment> fragment, const HBxGUID& templateGuid, Operation operation,
                       const OgmMatrix3d& placement)
    : WNxInstance(fragment, templateGuid), m_operation(operation), m_placement(placement) {}

uint32_t WNxFeature::GetObjectType() const { return GetTemplate() ? GetTemplate()->GetObjectType() : 0; }

void WNxFeature::SetPlacement(const OgmMatrix3d& placement) {
  m_placement = placement;
  MarkEdited();
}

ZObRef<WNxBody> WNxFeature::GetOutputBody() const { return Output<WNxBody>(); }

ZObRefVect<WNxBody> WNxFeature::GetOutputBodies() const {
  return WNxFragment::GetImmediateKindOfSuccessors<WNxBody>(this);
}

bool WNxFeature::IsSurfaceFeature() const {
  const auto body = GetOutputBody();
  return body && body->GetType() == WNxBody::Type::kSurface;
}

ZObRefVect<WNxSketch> WNxFeature::GetSketches() const {
  HBxSequentialSet<ZObRef<WNxSketch>> sketches;
  for (const auto& wires : WNxFragment::GetImmediateKindOfPredecessors<WNxWireSet>(this)) {
    if (const auto sketch = wires->GetSketch()) sketches.Insert(sketch);
  }
  return sketches.Entries();
}

OQxBODY WNxFeature::GetResult() const { return m_result ? m_result->GetEntity() : OQxBODY(); }

void WNxFeature::SetResult(const OQxBODY& result) {
  if (!m_result) m_result = ZObNew<ZObShapeEntityWrapper>(Segment(), OQxBODY(), kNoNodeId);
  m_result->SetNodeId(GetOutputBody() ? GetOutputBody()->GetNodeId() : kNoNodeId);
  m_result->SetEntity(result);
}

ZObRef<WNxFeature> WNxFeature::GetPrevious() const {
  const WNxNodes& history = WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(GetFragment());
  return FeatureAfter(*this, history.rbegin(), history.rend());
}

ZObRef<WNxFeature> WNxFeature::GetNextFeature() const {
  const WNxNodes& history = WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(GetFragment());
  return FeatureAfter(*this, history.begin(), history.end());
}

void WNxFeature::AddToolBodyAttribute(bool forPreview) {
  if (!FindAttribute<WNxToolBodyAttribute>()) AddAttribute<WNxToolBodyAttribute>(forPreview);
}

HBxResult WNxFeature::Compute(WNxComputeContext& context) {
  const auto kind = GetTemplate();
  if (!kind || !GetOutputBody()) return HBxError(kFeatureIncomplete, GetBrowserLabel());
  // A preview goes into its packet, and builds on what the packet holds of the body.
  const auto preview = context.FindAttribute<WNxFeaturePreviewComputeCcAttribute>();
  WNxFeaturePreviewPacket* const packet = preview ? preview->GetPacket() : nullptr;
  const OQxBODY previewed = packet ? packet->GetPreviewedShape(GetOutputBody()) : OQxBODY();
  const OQxBODY blank = previewed ? previewed : Blank();
  const OQxBooleanType boolean = BooleanOf(m_operation);
  if (!blank && boolean != OQxBooleanType::kUnite) return HBxError(kFeatureHasNothingToCut, GetBrowserLabel());

  OQxBODY result;
  HBX_TRY(kind->MakeTool(*this, blank, result));
  if (const auto tools = FindAttribute<WNxToolBodyAttribute>()) {
    if (packet || !tools->IsForPreview()) {
      tools->SetToolBody(oqx::copy_body(result));
    } else {
      DeleteAttribute(tools);
    }
  }
  if (blank) {
    HBX_TRY(oqx::boolean(blank, result, boolean, result));
    if (!oqx::get_lump(result)) return HBxError(kFeatureLeavesNothing, GetBrowserLabel());
  }
  if (packet) {
    packet->SetResult(*this, result);
    return {};
  }
  SetResult(result);
  return {};
}

void WNxFeature::Follow(ZObRef<WNxFeature> previous) {
  if (previous == m_previousOnBody) return;
  RemoveDependency(m_previousOnBody);
  if (WNxFragment::WouldCloseCycle(previous, this)) {
    // The features have changed places, and what is now above this one was picked on a result that comes after it.
    for (const auto& node : WNxFragment::GetAllDependencies(previous)) {
      if (const auto id = ZObRef<WNxBrepId>::DynamicCast(node)) id->AnchorBefore(this);
    }
  }
  m_previousOnBody = AddDependency(previous).IsOk() ? previous : nullptr;
  MarkBehind();
}

void WNxFeature::OnDelete() {
  for (const auto& id : WNxFragment::GetImmediateKindOfSuccessors<WNxBrepId>(this)) id->AnchorBefore(this);
  for (const auto& sketch : GetSketches()) {
    if (WNxFeatureUtil::IsBrowserChild(sketch, this)) sketch->MakeSceneVisible();
  }
  WNxInstance::OnDelete();
}

ZObRef<WNxFeature> WNxFeatureUtil::GetGenesisFeatureFromFace(const OQxFACE& face, ZObRef<WNxFragment> fragment) {
  const auto features = FeaturesOfFace(face, fragment);
  return features.empty() ? nullptr : features.front();
}

ZObRef<WNxFeature> WNxFeatureUtil::GetLatestFeatureFromFace(const OQxFACE& face, ZObRef<WNxFragment> fragment) {
  const auto features = FeaturesOfFace(face, fragment);
  return features.empty() ? nullptr : features.back();
}

std::vector<OQxFACE> WNxFeatureUtil::GetFeatureFaces(const OQxBODY& body, ZObRef<WNxFeature> feature) {
  return QFxNameUtil::GetFeatureFaces(body, feature->GetFeatureId());
}

std::vector<OQxEDGE> WNxFeatureUtil::GetFeatureEdges(const OQxBODY& body, ZObRef<WNxFeature> feature) {
  return QFxNameUtil::GetFeatureEdges(body, feature->GetFeatureId());
}
