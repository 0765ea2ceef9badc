/*
 * Creates, edits, reads and renames coordinate systems, and records each of these in the
 * transcript. Creation makes points and parameters, joins them in a placement, wraps that in a
 * WNxUCS and then gives it seven work features. Editing changes the same placement, and reading
 * copies it into KQxCGUCSRequestData, whose inputs and values are addressed by index throughout.
 * CacheInputStrings has to turn the arguments into text before execution, as Script writes that
 * text and not the current state.
 */
#include "src/Request/WorkFeatures/CoordinateSystems/KQxCGUCSRequest.h"

#include <limits>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Framework/Transcript/KQxTranscriptDataExchange.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Graph/WNxComputeContext.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Graph/WNxModelingSettings.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Request/Browser/KQxBrowserRequestMessages.h"
#include "src/Request/WorkFeatures/Definitions/JTxWorkGeomUtil.h"
#include "src/Request/WorkFeatures/KQxCGUtil.h"
#include "src/Request/WorkFeatures/KQxWorkFeatureMessages.h"

namespace {

using Data = KQxCGUCSRequestData;
using Location = WNxBrowserUtil::EInsertionLocationType;

// Each name serves both the registration and the writer, and a replay picks the request class by
// it.
constexpr std::u16string_view kCreateRecord = u"Create UCS";
constexpr std::u16string_view kEditRecord = u"Edit UCS";
constexpr std::u16string_view kReadRecord = u"Read UCS Data";
constexpr std::u16string_view kRenameRecord = u"RenameUCS";

const ZPxRequestRegistration<KQxCGUCSRequest> createRegistration{kCreateRecord};
const ZPxRequestRegistration<KQxCGUCSEditRequest> editRegistration{kEditRecord};
const ZPxRequestRegistration<KQxCGUCSReadDataRequest> readRegistration{kReadRecord};
const ZPxRequestRegistration<KQxRenameUCSRequest> renameRegistration{kRenameRecord};

// Suffixes that SetIndexedName tests together with a candidate name, one per work feature.
constexpr HBxMessageId kChildLabels[] = {kXYPlaneLabel, kYZPlaneLabel, kXZPlaneLabel,    kXAxisLabel,
                                         kYAxisLabel,   kZAxisLabel,   kCenterPointLabel};

std::array<ZObRef<WNxNode>, Data::kInputCount> PointsOf(const WNxUCSOffsetPlacement& placement) {
  // The position is the input index: 0 is the origin, 1 to 3 are the anchors. Data::inputs and
  // SetInput are indexed the same way, so the order must not change.
  return {placement.GetOrigin(), placement.GetAnchorX(), placement.GetAnchorY(), placement.GetAnchorZ()};
}

std::array<ZObRef<WNxReal>, Data::kValueCount> ParametersOf(const WNxUCSOffsetPlacement& placement) {
  // Distances take the indices 0 to 2 and angles 3 to 5, which Data::IsAngle has to match.
  return {placement.GetX(),      placement.GetY(),      placement.GetZ(),
          placement.GetAngleX(), placement.GetAngleY(), placement.GetAngleZ()};
}

/// A placement holds a point, or the identifier that computes one.
ZObRef<WNxPoint3> PointOf(const ZObRef<WNxNode>& node) {
  const auto identifier = ZObRef<WNxDirectedConstraint>::DynamicCast(node);
  return identifier ? identifier->Output<WNxPoint3>() : ZObRef<WNxPoint3>::DynamicCast(node);
}

std::optional<OgmPoint3d> PositionOf(const Data::Input& input) {
  if (const auto point = PointOf(input.node)) return point->GetPoint();
  if (const WNxIPoint2 sketched{WNxSketchOccGeom(input.node)}) return sketched.GetPosition3d();
  // A node that is no point settles the matter; the entity is not tried.
  if (input.node) return std::nullopt;
  if (const OQxVERTEX vertex{input.entity}) return oqx::get_position(vertex);
  const OQxEDGE edge(input.entity);
  // A circular or elliptical edge stands for its centre, another edge for the middle of its
  // length. MakeInputPoint makes the same choice, and Differs would misjudge inputs if the two
  // went apart.
  if (const auto ellipse = oqx::get_def_ellipse(edge)) return ellipse->center;
  return edge ? std::optional(oqx::edge_mid_len_position(edge)) : std::nullopt;
}

bool Differs(const ZObRef<WNxNode>& present, const Data::Input& input) {
  // With a side missing, the answer is whether the other is there: neither gives false, just one
  // gives true.
  if (!present || (!input.node && !input.entity)) return present || input.node || input.entity;
  const auto before = PositionOf({present}), after = PositionOf(input);
  // Position alone decides, so a different source at the same place is no change. An unknown
  // position counts as a change.
  return !before || !after || !before->isEqualTo(*after);
}

/// What a placement is to hold for an input: a copy of a point, or an identifier. Null when the input gives neither.
ZObRef<WNxNode> MakeInputPoint(const ZObRef<WNxComponent>& component, const Data::Input& input) {
  const ZObRef<WNxFragment>& fragment = component->GetFragment();
  if (const auto point = PointOf(input.node)) return WNxGeomUtil::MakePoint(fragment, {}, point);
  if (input.node) return JTxWorkGeomUtil::CreatePointFromSketchPoint({component}, input.node);

  ZObRef<WNxPoint3> point;
  if (const OQxVERTEX vertex{input.entity}) {
    point = WNxGeomUtil::MakePoint(fragment, WNxPickedVertex{input.body, vertex});
  } else if (const OQxEDGE edge{input.entity}) {
    point = oqx::get_def_ellipse(edge)
                ? WNxGeomUtil::MakeCenterPoint(fragment, WNxPickedEdge{input.body, edge})
                : WNxGeomUtil::MakePoint(fragment, {input.body, edge}, oqx::edge_mid_len_position(edge));
  }
  // For a picked vertex or edge the placement holds what defines the point, and PointOf leads back
  // from there to the point.
  return point ? point->GetDefiningConstraint() : nullptr;
}

bool AreInputsOf(const Data& data, const ZObRef<WNxComponent>& component) {
  return std::ranges::all_of(data.inputs, [&](const Data::Input& input) {
    // Absent nodes and bodies pass, so empty inputs are accepted.
    return (!input.node || input.node->GetOwner() == component) && (!input.body || input.body->GetOwner() == component);
  });
}

/// Makes the geometry of one of the seven work features, which the coordinate system moves into place.
template <class Node, class Geometry>
ZObRef<Node> CreateChild(const ZObRef<WNxComponent>& component, WNxUCS& ucs, void (WNxUCS::*adopt)(ZObRef<Geometry>),
                         void (Geometry::*markAsWork)(), bool visible) {
  const auto geometry = component->GetFragment()->New<Geometry>();
  geometry->template AddAttribute<WNxUCSAttribute>(&ucs);
  (ucs.*adopt)(geometry);
  // Runs after the adoption, so that the coordinate system already holds the new geometry when
  // names are given.
  ucs.UpdateWorkGeometryNames();
  if (!visible) geometry->SetInvisible();
  ((*geometry).*markAsWork)();
  WNxBrowserUtil::NestBrowserNode(&ucs, geometry);
  return Node::BuildSceneNode(component, geometry);
}

const KQxCommandCtx* ActiveContext(const ZPxSceneDoc& doc, ZPxSceneDoc::EEnvironment environment) {
  const KQxCommandCtx* const context = doc.GetCommandCtx(environment);
  return context && context->IsEnabled() ? context : nullptr;
}

/// A coordinate system that depends on what lies after `before` stays where it is in the history.
void NestBefore(const ZObRef<WNxUCS>& ucs, const ZObRef<WNxNode>& parent, const ZObRef<WNxNode>& before) {
  const HBxResultSuspendUserMessages quiet;
  // The result is ignored and messages are held back, so that the nesting below goes ahead even
  // when the move is refused.
  WNxBrowserUtil::DoReorderSurgery(ucs, ucs, before, Location::kBefore).Ignore();
  WNxBrowserUtil::NestBrowserNode(parent, ucs);
}

}  // namespace

void KQxCGUCSRequestBase::InitOwnData(const ZPxSceneDoc& doc) {
  // Data handed in by the caller is left alone. The request's own data is set up once, so a second
  // call does not reset it.
  if (!m_data && !m_ownData.GetUnitMgr()) m_ownData.Init(doc.GetUnitMgr());
}

HBxResult KQxCGUCSRequestBase::DoTranscriptDataExchange(KQxTranscriptDataExchange& exchange) {
  return GetData().DoTranscriptDataExchange(exchange, true);
}

// An edit may delete the points that the record names.
HBxResult KQxCGUCSRequestBase::CacheInputStrings(ZPxSceneDoc* doc) {
  InitOwnData(*doc);
  ClearCachedInputString();
  // The text was cleared above, so nothing from an earlier run is left to be written.
  if (!QHxUtil::GetTranscriptMgr().GetAllowTranscriptWrites()) return {};
  std::u16string arguments;
  HBxResult result;
  // The last argument sets the direction: true writes into `arguments`, while false in
  // InitFromTranscript reads from the record.
  KQxTranscriptDataExchange exchange(arguments, result, doc, true);
  HBX_TRY(DoTranscriptDataExchange(exchange));
  AddToCachedInputString(arguments);
  return {};
}

HBxResult KQxCGUCSRequestBase::Script(ZPxSceneDoc* doc) {
  // Needs an earlier CacheInputStrings; without it the record would carry no arguments.
  return ZPxRecordWriter(doc, m_recordName).Append(GetCachedInputString()).Write();
}

HBxResult KQxCGUCSRequestBase::InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) {
  InitOwnData(*doc);
  // A copy, because `line` is const and the exchange also serves for writing.
  std::u16string record = line;
  HBxResult result;
  KQxTranscriptDataExchange exchange(record, result, doc, false);
  return DoTranscriptDataExchange(exchange);
}

KQxCGUCSRequest::KQxCGUCSRequest(KQxCGUCSRequestData* data)
    : KQxCGUCSRequestBase(kCreateUCSIdentity, Classification::kShapeEdit, kCreateRecord, data) {}

KQxCGUCSRequest::KQxCGUCSRequest(const OgmPoint3d& origin, const OgmPoint3d& xPoint, const OgmPoint3d& yPoint,
                                 std::u16string name)
    : KQxCGUCSRequest() {
  // These take the place of inputs 0, 1 and 2 when the request runs.
  m_points = {origin, xPoint, yPoint};
  GetData().name = std::move(name);
}

HBxResult KQxCGUCSRequest::DoTranscriptDataExchange(KQxTranscriptDataExchange& exchange) {
  HBX_TRY(GetData().DoTranscriptDataExchange(exchange, false));
  // The three points are nothing of the document's until the request has run, so they go by their coordinates.
  exchange.Exchange(u"Points", m_points, exchange.IsWriting() && !m_points.empty());
  return exchange.Result();
}

HBxResult KQxCGUCSRequest::_Execute(ZPxSceneDoc* doc) {
  Data& data = GetData();
  const ZObRef<WNxComponent> component = doc->GetComponent();
  // Checked before anything is created, so a refusal here leaves no nodes behind.
  if (!component || !AreInputsOf(data, component)) return HBxError(kCreateUCSFailed);
  if (!data.GetUnitMgr()) data.Init(doc->GetUnitMgr());
  const UCSSettings settings = doc->GetModelingSettings()->GetUCSSettings();

  WNxNodes created;
  // Must come first: the naming, the visibility and the work features below use the data.ucs that
  // it sets.
  HBX_TRY(CreateUCSNode(*component, created));
  // A name that is taken is replaced by an indexed one without an error.
  if (data.name.empty() || WNxBrowserUtil::DoesBrowserLabelExist(component->GetFragment(), data.name)) {
    SetIndexedName(settings);
  } else {
    data.ucs->SetUCSName(data.name);
  }
  if (!settings.visibilityTriad) data.ucs->SetInvisible();
  WNxBrowserUtil::MakeBrowserVisible(data.ucs);
  CreateNodes(component, settings);

  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  const uint32_t requestId = transcript.GetNextRefRequestId();
  // References go by number, so the order in `created` must be the same in a replay. The
  // coordinate system is 1 and the placement 2.
  for (uint32_t i = 0; i < created.size(); ++i) transcript.RegisterRef(requestId, i + 1, created[i]);

  // Has to follow CreateNodes, whose work features it adds to an active 3D sketch, and comes
  // before the update.
  NestUnderBaseCollector(*doc);
  return component->Update();
}

HBxResult KQxCGUCSRequest::CreateUCSNode(WNxComponent& component, WNxNodes& created) {
  Data& data = GetData();
  const ZObRef<WNxFragment>& fragment = component.GetFragment();
  std::array<ZObRef<WNxNode>, Data::kInputCount> points;
  for (size_t i = 0; i < points.size(); ++i) {
    // With three points given, inputs 0 to 2 are made from coordinates and input 3 still comes
    // from data.inputs.
    points[i] = MakeInputPoint(
        &component, i < m_points.size() ? Data::Input{fragment->New<WNxPoint3>(m_points[i])} : data.inputs[i]);
  }

  HBxResultMessageParent causes;
  std::array<ZObRef<WNxReal>, Data::kValueCount> reals;
  for (size_t i = 0; i < reals.size(); ++i) {
    const auto create = Data::IsAngle(i) ? WNxUnitUtil::CreateAngleAndEqn : WNxUnitUtil::CreateDistanceAndEqn;
    reals[i] = create(data.values[i].text, data.GetUnitMgr(), fragment, {});
    // The messages gathered since `causes` was set up go along with the error, so the reason for a
    // refused text is not lost.
    if (!reals[i]) return causes.Adopt(HBxError(kCreateUCSFailed));
  }

  const auto placement =
      std::apply([&](const auto&... inputs) { return fragment->New<WNxUCSOffsetPlacement>(inputs...); },
                 std::tuple_cat(points, reals));
  // Inputs can be present and still define no frame, so the transform is asked for before a
  // coordinate system is made.
  if (!placement->GetGeometricTransform()) return HBxError(kCreateUCSFailed);
  data.ucs = fragment->New<WNxUCS>(placement);

  created = {data.ucs, placement};
  // Points of another kind get no number. With one WNxBrepId the reals start at 4, with none at 3.
  std::ranges::copy_if(points, std::back_inserter(created), &ZObRefBase::IsKindOf<WNxBrepId>);
  std::ranges::copy(reals, std::back_inserter(created));
  return {};
}

void KQxCGUCSRequest::CreateNodes(const ZObRef<WNxComponent>& component, const UCSSettings& settings) {
  WNxUCS& ucs = *GetData().ucs;
  for (const auto& [adopt, visible] : {std::pair(&WNxUCS::SetPlaneYZ, settings.visibilityYZ),
                                       {&WNxUCS::SetPlaneXZ, settings.visibilityXZ},
                                       {&WNxUCS::SetPlaneXY, settings.visibilityXY}}) {
    const auto node = CreateChild<KQxWorkplaneNode>(component, ucs, adopt, &WNxPlane::MarkAsWorkPlane, visible);
    // As far as the axes reach.
    if (node) node->UpdateBox({-1, -1, 0}, {1, 1, 0});
  }
  for (const auto& [adopt, visible] : {std::pair(&WNxUCS::SetAxisX, settings.visibilityX),
                                       {&WNxUCS::SetAxisY, settings.visibilityY},
                                       {&WNxUCS::SetAxisZ, settings.visibilityZ}}) {
    const auto node = CreateChild<KQxWorkaxisNode>(component, ucs, adopt, &WNxLine3::MarkAsWorkAxis, visible);
    if (node) node->SetDisplayBoundary(node->GetDisplayBoundary().startPoint(), node->GetDisplayBoundary().endPoint());
  }
  CreateChild<KQxWorkpointNode>(component, ucs, &WNxUCS::SetOrigin, &WNxPoint3::MarkAsWorkPoint,
                                settings.visibilityPoint);
}

void KQxCGUCSRequest::SetIndexedName(const UCSSettings& settings) {
  WNxUCS& ucs = *GetData().ucs;
  const auto isTaken = [&](const std::u16string& label) {
    return WNxBrowserUtil::DoesBrowserLabelExist(ucs.GetFragment(), label);
  };
  constexpr int32_t kLast = std::numeric_limits<int32_t>::max();
  int32_t number = 1;
  for (; number < kLast; ++number) {
    const std::u16string name = HBxFormat(u"{}{}", settings.prefix, number);
    const auto isTakenByChild = [&](HBxMessageId label) { return isTaken(name + u": " + label.Text()); };
    // With the prefix "UCS", 1 is skipped if "UCS1" is taken, or if "UCS1: " followed by one of
    // the child labels is. A work feature could otherwise collide although the name itself is
    // free.
    if (!isTaken(name) && std::ranges::none_of(kChildLabels, isTakenByChild)) break;
  }
  ucs.SetUCSName(HBxFormat(u"{}{}", settings.prefix, number));
}

bool KQxCGUCSRequest::NestUnderBaseCollector(const ZPxSceneDoc& doc) {
  const ZObRef<WNxUCS> ucs = GetData().ucs;
  if (const KQxCommandCtx* const solidEdit = ActiveContext(doc, ZPxSceneDoc::EEnvironment::kSolidEdit)) {
    const auto part = ZObRef<WNxPart>::DynamicCast(doc.GetComponent());
    const auto collector = KQxCGUtil::GetBaseCollector(solidEdit->GetFeature());
    // Without a part, a roll point or a collector nothing is moved, and the result is false.
    if (!part || !part->GetRollPoint() || !collector) return false;
    NestBefore(ucs, collector, part->GetRollPoint());
    return true;
  }
  const KQxCommandCtx* const sketching = ActiveContext(doc, ZPxSceneDoc::EEnvironment::kSketch3d);
  const ZObRef<WNxSketch3d> sketch = sketching ? sketching->GetSketch3d() : nullptr;
  if (!sketch) return false;
  // The sketch is both the parent and the mark: the coordinate system goes before it in the
  // history and beneath it in the browser.
  NestBefore(ucs, sketch, sketch);
  const HBxResultSuspendUserMessages quiet;
  // Finds the work features because CreateChild nested them under the coordinate system, so
  // CreateNodes must have run.
  for (const auto& child : ZObOfKind<WNxGeometry3>(WNxBrowserUtil::GetBrowserChildren(ucs))) {
    child->SetSketch3d(sketch);
    sketch->AddGeometry(child).Ignore();
  }
  return true;
}

KQxCGUCSEditRequest::KQxCGUCSEditRequest(KQxCGUCSRequestData* data)
    : KQxCGUCSRequestBase(kEditUCSIdentity, Classification::kShapeEdit, kEditRecord, data) {}

HBxResult KQxCGUCSEditRequest::_Execute(ZPxSceneDoc*) {
  const ZObRef<WNxUCS> ucs = GetData().ucs;
  if (!ucs || !ucs->GetPlacement()) return HBxError(kUCSMissing);
  WNxUCSOffsetPlacement& placement = *ucs->GetPlacement();
  HBxResultMessageParent causes;
  WNxComputeContext context;
  // Evaluation stops at the first failure, so the placement is computed only with the new points
  // and values in place. That shows whether they work together before the component is updated.
  if (EditPoints(placement).Failed() || EditValues(placement).Failed() || placement.Compute(context).Failed()) {
    return causes.Adopt(HBxError(kEditUCSFailed));
  }
  placement.MarkEdited();
  // TODO(OZxExport::NotifyOfChange): tell the documents that derive the seven work features.
  const HBxResult updated = ucs->GetOwner()->Update();
  return updated.Failed() ? causes.Adopt(HBxError(kEditUCSFailed)) : updated;
}

HBxResult KQxCGUCSEditRequest::EditPoints(WNxUCSOffsetPlacement& placement) {
  const auto component = ZObRef<WNxComponent>::DynamicCast(placement.GetOwner());
  if (!AreInputsOf(GetData(), component)) return HBxError(kInvalidInput);
  // Taken before the changes, as the cleanup below needs the points that were replaced.
  const auto former = PointsOf(placement);
  for (size_t i = 0; i < former.size(); ++i) {
    const Data::Input& input = GetData().inputs[i];
    // Unchanged inputs are left alone, so the points behind them stay the same nodes. An emptied
    // input hands the placement null.
    if (Differs(former[i], input)) HBX_TRY(placement.SetInput(i, MakeInputPoint(component, input)));
  }
  // Only now, since one point may have taken the place of another.
  for (const auto& point : former) {
    // An identifier still has its own point as a dependent, so for it a count of 1 means unused,
    // and for a plain point a count of 0. The point itself must have no dependents either. One
    // that something still uses has more and is kept.
    const bool unused = point && point->Dependents().size() == (point->IsConstraint() ? 1 : 0) && PointOf(point) &&
                        PointOf(point)->Dependents().empty();
    if (unused) WNxFeatureUtil::DisconnectNodes({point});
  }
  return {};
}

HBxResult KQxCGUCSEditRequest::EditValues(const WNxUCSOffsetPlacement& placement) {
  const Data& data = GetData();
  const auto parameters = ParametersOf(placement);
  for (size_t i = 0; i < parameters.size(); ++i) {
    // Values that were not edited keep their parameters and equations untouched.
    if (!data.values[i].dirty) continue;
    // A changed value is refused when there is no parameter to take it.
    if (!parameters[i]) return HBxError(kInvalidInput);
    const auto edit = Data::IsAngle(i) ? WNxUnitUtil::EditAngleAndEqn : WNxUnitUtil::EditDistanceAndEqn;
    HBX_TRY(edit(data.values[i].text, data.GetUnitMgr(), *parameters[i]));
  }
  return {};
}

KQxCGUCSReadDataRequest::KQxCGUCSReadDataRequest(KQxCGUCSRequestData* data)
    : KQxCGUCSRequestBase(kReadUCSIdentity, Classification::kNonShapeEdit, kReadRecord, data) {}

HBxResult KQxCGUCSReadDataRequest::_Execute(ZPxSceneDoc*) {
  Data& data = GetData();
  if (!data.ucs || !data.ucs->GetPlacement()) return HBxError(kUCSMissing);
  const auto points = PointsOf(*data.ucs->GetPlacement());
  for (size_t i = 0; i < points.size(); ++i) {
    // These are the placement's own nodes, so an edit that follows without changes finds equal
    // positions and replaces nothing.
    if (points[i]) data.inputs[i].node = points[i];
  }
  const auto parameters = ParametersOf(*data.ucs->GetPlacement());
  for (size_t i = 0; i < parameters.size(); ++i) {
    // Stored as not dirty, so EditValues later skips the values that nobody changes.
    if (parameters[i]) data.values[i] = {parameters[i]->GetDisplayValue(data.GetUnitMgr()), false};
  }
  return {};
}

KQxRenameUCSRequest::KQxRenameUCSRequest(const ZObRef<WNxUCS>& ucs, std::u16string name)
    : ZPxChangeRequest(kRenameUCSIdentity, Classification::kNonShapeEdit), m_ucs(ucs), m_name(std::move(name)) {}

HBxResult KQxRenameUCSRequest::ValidateInputs(ZPxSceneDoc*) {
  if (!m_ucs) return HBxError(kInvalidInput);
  return m_name.empty() ? HBxError(kNameIsEmpty) : HBxResult();
}

HBxResult KQxRenameUCSRequest::_Execute(ZPxSceneDoc*) {
  // An identical name succeeds without touching the model; one that differs in case alone goes on
  // to be set.
  if (m_name == m_ucs->GetName()) return {};
  // Labels are unique without regard to case, but a coordinate system may change the case of its own.
  if (!HBxString::EqualsNoCase(m_name, m_ucs->GetName()) &&
      WNxBrowserUtil::DoesBrowserLabelExist(m_ucs->GetFragment(), m_name)) {
    return HBxError(kLabelTaken, m_name);
  }
  m_ucs->SetUCSName(m_name);
  return {};
}

HBxResult KQxRenameUCSRequest::CacheInputStrings(ZPxSceneDoc*) {
  ClearCachedInputString();
  if (!QHxUtil::GetTranscriptMgr().GetAllowTranscriptWrites()) return {};
  ZPxRecordWriter target;
  // The reference is captured before the name changes. m_name can wait for Script, since running
  // the request does not alter it.
  HBX_TRY(target.Put(u"UCS", m_ucs).Result());
  AddToCachedInputString(target.Line());
  return {};
}

HBxResult KQxRenameUCSRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRenameRecord).Append(GetCachedInputString()).Put(u"Name", m_name).Write();
}

HBxResult KQxRenameUCSRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  // Both are required, so a record that lacks either one fails to load.
  return ZPxRecordReader(line).Get(u"UCS", m_ucs).Get(u"Name", m_name).Result();
}
