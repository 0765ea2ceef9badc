/*
 * Carries out four kinds of change to a model: adding a feature to a part, editing a length,
 * placing a component in an assembly and updating a document. Script writes a request's members as
 * a record, and InitFromTranscript, where a request has members to read, takes them back by the
 * same keys, so the two must change together. ValidateInputs must pass before _Execute, which uses
 * the part, template, assembly and component without checking them again. The requests that make
 * objects end by registering them in numbered slots.
 */
#include "app/Requests/KestraleModelRequests.h"

#include "app/Requests/KestraleModelMessages.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxGeometryValues.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Parts/WNxFeatureTemplates.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxProfile.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace {

using Operation = WNxFeature::Operation;

// Each name serves both the registration and Script, so a record is written under the name by
// which its request is found.
constexpr std::u16string_view kAddFeature = u"Add Feature";
constexpr std::u16string_view kSetDimension = u"Set Dimension";
constexpr std::u16string_view kPlaceOccurrence = u"Place Occurrence";
constexpr std::u16string_view kUpdateModel = u"Update Model";

const ZPxRequestRegistration<VYxAddFeatureRequest> addFeature{kAddFeature};
const ZPxRequestRegistration<VYxSetDimensionRequest> setDimension{kSetDimension};
const ZPxRequestRegistration<ZJxPlaceOccurrenceRequest> placeOccurrence{kPlaceOccurrence};
const ZPxRequestRegistration<ZPxUpdateModelRequest> updateModel{kUpdateModel};

/// In the order of `Operation`.
constexpr std::array<std::u16string_view, 4> kOperationNames{u"Join", u"Cut", u"Intersect", u"NewBody"};

// A primitive template judges the count itself. An extrusion takes exactly one length, so two
// dimensions give false, as does a template of another kind.
bool TakesLengths(const ZObRef<WNxFeatureTemplate>& kind, size_t count) {
  if (const auto primitive = ZObRef<WNxPrimitiveTemplate>::DynamicCast(kind)) return primitive->TakesLengths(count);
  return kind.IsKindOf<WNxExtrusion>() && count == 1;
}

// The axis may have any length but zero: (0, 0, 5) gives z = (0, 0, 1). Taking y as z cross x
// keeps the frame right-handed; with x = (1, 0, 0), y is (0, 1, 0).
OgmMatrix3d FrameAlong(const OgmPoint3d& origin, const OgmVector3d& axis) {
  const OgmVector3d z = axis.normal();
  const OgmVector3d x = z.perpVector();
  return OgmMatrix3d::coordSystem(origin, x, z.crossProduct(x), z);
}

/// Gives the objects the slots from 1 on.
void RegisterMade(const std::vector<ZObRefBase>& objects) {
  // One request number is read before the loop, so that all the objects are registered under the
  // same request.
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  const uint32_t request = transcript.GetNextRefRequestId();
  for (uint32_t i = 0; i < objects.size(); ++i) transcript.RegisterRef(request, i + 1, objects[i]);
}

}  // namespace

VYxAddFeatureRequest::VYxAddFeatureRequest(Feature feature)
    : ZPxChangeRequest(kAddFeatureIdentity), m_feature(std::move(feature)) {}

// Returns the first failure. The part comes first because the checks of the sketch and the body
// compare against it.
HBxResult VYxAddFeatureRequest::ValidateInputs(ZPxSceneDoc* doc) {
  const auto part = WNxPart::Of(doc->GetZObDb());
  if (!part) return HBxError(kPartDocumentNeeded);
  const auto kind = WNxTemplateMgr::Get().GetTemplate(m_feature.kind);
  if (!TakesLengths(kind, m_feature.dimensions.size())) {
    return HBxError(kFeatureKindUnknown, m_feature.kind, m_feature.dimensions.size());
  }
  // The sketch must belong to this same part and not be truncated in it. The null test stands
  // first because the other two use the sketch.
  if (kind.IsKindOf<WNxExtrusion>() &&
      (!m_feature.sketch || m_feature.sketch->GetOwner() != part || part->IsTruncated(m_feature.sketch))) {
    return HBxError(kExtrusionNeedsSketch);
  }
  // A named body must be one of the part's solid bodies, and cannot go with kNewBody, which asks
  // for a body of its own.
  const bool bodyFits = m_feature.body.IsNull() || (m_feature.operation != Operation::kNewBody &&
                                                    std::ranges::count(part->GetSolidBodies(), m_feature.body) > 0);
  // The upper bound refuses the value 4 that InitFromTranscript produces for an operation name it
  // does not find.
  const bool valid = bodyFits && m_feature.operation <= Operation::kNewBody && !m_feature.axis.isZeroLength();
  return valid ? HBxResult() : HBxError(kFeatureOptionsInvalid);
}

HBxResult VYxAddFeatureRequest::_Execute(ZPxSceneDoc* doc) {
  const auto part = WNxPart::Of(doc->GetZObDb());
  const auto kind = WNxTemplateMgr::Get().GetTemplate(m_feature.kind);
  // Only the new feature gets the forced cut; m_feature keeps the operation that was asked for,
  // and Script writes that one.
  const Operation operation = kind->GetGuid() == WNxHole::g_guid ? Operation::kCut : m_feature.operation;
  m_made =
      part->GetFragment()->New<WNxFeature>(kind->GetGuid(), operation, FrameAlong(m_feature.origin, m_feature.axis));
  HBX_TRY(m_made->SetState(kind->BodyState(), m_feature.body));
  if (kind.IsKindOf<WNxExtrusion>()) {
    HBX_TRY(m_made->SetState(WNxExtrusion::kWireSet, WNxProfileUtil::CreateProfile(m_feature.sketch)->GetWireSet()));
  }

  std::vector<ZObRefBase> lengths;
  for (const std::u16string& expression : m_feature.dimensions) {
    // A new collector for each expression, so that the result returned for a length that could not
    // be made comes from its own messages.
    const HBxResultMessageParent messages;
    const auto length = WNxUnitUtil::CreateDistanceAndEqn(expression, doc->GetUnitMgr(), part->GetFragment());
    if (!length) return messages.GravestResult();
    // The size is read before the push, so the first length goes to kFirstLength + 0 and the
    // second to kFirstLength + 1. An extrusion keeps its one length at the same place.
    HBX_TRY(m_made->SetState(WNxPrimitiveTemplate::kFirstLength + lengths.size(), length));
    lengths.push_back(length);
  }
  HBX_TRY(part->AddFeature(m_made));
  // The result is held back so that the feature's own diagnosis is returned first. A failure of
  // the update alone is still returned, but after the slots are registered.
  const HBxResult updated = part->Update();
  HBX_TRY(m_made->GetDiagnosis());

  // The feature and its body go in front of the lengths. A block with three dimensions thus has
  // its feature in slot 1, its body in slot 2 and its lengths in slots 3 to 5. Transcripts refer
  // to these numbers, so the order must stay.
  lengths.insert(lengths.begin(), {m_made, m_made->GetOutputBody()});
  RegisterMade(lengths);
  return updated;
}

HBxResult VYxAddFeatureRequest::Script(ZPxSceneDoc* doc) {
  // Options equal to these defaults are left out of the record. Changing a default in Feature
  // would therefore change what existing records mean. The operation must be in range here, as
  // at() is evaluated even when nothing is put, and throws for 4.
  const Feature defaults{};
  return ZPxRecordWriter(doc, kAddFeature)
      .Put(u"Kind", m_feature.kind)
      .Put(u"Dimensions", m_feature.dimensions)
      .PutIf(m_feature.origin != defaults.origin, u"Origin", m_feature.origin)
      .PutIf(m_feature.axis != defaults.axis, u"Axis", m_feature.axis)
      .PutIf(m_feature.operation != defaults.operation, u"Operation", kOperationNames.at(size_t(m_feature.operation)))
      .PutIf(!m_feature.body.IsNull(), u"Body", m_feature.body)
      .PutIf(!m_feature.sketch.IsNull(), u"Sketch", m_feature.sketch)
      .Write();
}

HBxResult VYxAddFeatureRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  // A record without an operation means "Join", the same default as in Feature.
  std::u16string operation(kOperationNames.front());
  HBX_TRY(ZPxRecordReader(line)
              .Get(u"Kind", m_feature.kind)
              .Get(u"Dimensions", m_feature.dimensions)
              .Optional(u"Origin", m_feature.origin)
              .Optional(u"Axis", m_feature.axis)
              .Optional(u"Operation", operation)
              .Optional(u"Body", m_feature.body)
              .Optional(u"Sketch", m_feature.sketch)
              .Result());
  // The position in the table is the value: "Cut" gives 1. A name that is not there gives 4, one
  // past the last, which ValidateInputs refuses.
  m_feature.operation = Operation(std::ranges::find(kOperationNames, operation) - kOperationNames.begin());
  return {};
}

VYxSetDimensionRequest::VYxSetDimensionRequest(std::u16string name, std::u16string expression)
    : ZPxChangeRequest(kSetDimensionIdentity), m_name(std::move(name)), m_expression(std::move(expression)) {}

HBxResult VYxSetDimensionRequest::_Execute(ZPxSceneDoc* doc) {
  const ZObRef<WNxDesignUnit> unit = doc->GetDesignUnit();
  // A document without a design unit, an unknown name and a variable that is not a real number all
  // end as null, and so give the same error as a real that is not a distance.
  const auto length = unit ? ZObRef<WNxReal>::DynamicCast(unit->GetFragment()->FindVariable(m_name)) : nullptr;
  if (!length || !WNxUnitUtil::IsDistance(*length)) return HBxError(kDimensionUnknown, m_name);
  // An expression that is refused returns here, before the model is updated.
  HBX_TRY(WNxUnitUtil::EditDistanceAndEqn(m_expression, doc->GetUnitMgr(), *length));
  return unit->Update();
}

HBxResult VYxSetDimensionRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kSetDimension).Put(u"Name", m_name).Put(u"Expression", m_expression).Write();
}

HBxResult VYxSetDimensionRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Name", m_name).Get(u"Expression", m_expression).Result();
}

// The component document is held by a plain pointer, so it must stay open until the request has
// run and been scripted.
ZJxPlaceOccurrenceRequest::ZJxPlaceOccurrenceRequest(ZPxSceneDoc* component, const OgmMatrix3d& position)
    : ZPxChangeRequest(kPlaceOccurrenceIdentity, Classification::kReferenceChange),
      m_component(component),
      m_position(position) {}

HBxResult ZJxPlaceOccurrenceRequest::ValidateInputs(ZPxSceneDoc* doc) {
  const auto assembly = WNxAssembly::Of(doc->GetZObDb());
  if (!assembly) return HBxError(kAssemblyDocumentNeeded);
  return assembly->ValidatePlacement(m_component ? m_component->GetComponent() : nullptr, m_position);
}

HBxResult ZJxPlaceOccurrenceRequest::_Execute(ZPxSceneDoc* doc) {
  m_made = WNxAssembly::Of(doc->GetZObDb())->AddInstance(m_component->GetComponent(), m_position);
  RegisterMade({m_made});
  return {};
}

HBxResult ZJxPlaceOccurrenceRequest::Script(ZPxSceneDoc* doc) {
  // True when the matrix is nothing but its own translation. A shift by (4, 0, 0) is written as a
  // short "Offset"; with a rotation added, the whole matrix goes out as "Position".
  const bool onlyShifted = m_position == OgmMatrix3d::translation(m_position.translation());
  return ZPxRecordWriter(doc, kPlaceOccurrence)
      .Put(u"Component", m_component)
      .PutIf(onlyShifted, u"Offset", m_position.translation())
      .PutIf(!onlyShifted, u"Position", m_position)
      .Write();
}

HBxResult ZJxPlaceOccurrenceRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  OgmVector3d offset;
  HBX_TRY(ZPxRecordReader(line).Get(u"Component", m_component).Optional(u"Offset", offset).Result());
  // The shift is set first, and a "Position" in the same line then replaces it. Reading in the
  // other order would overwrite the full matrix.
  m_position = OgmMatrix3d::translation(offset);
  return ZPxRecordReader(line).Optional(u"Position", m_position).Result();
}

ZPxUpdateModelRequest::ZPxUpdateModelRequest() : ZPxChangeRequest(kUpdateModelIdentity) {}

HBxResult ZPxUpdateModelRequest::_Execute(ZPxSceneDoc* doc) {
  const ZObRef<WNxDesignUnit> unit = doc->GetDesignUnit();
  // A document without a design unit has nothing to compute, which counts as success.
  return unit ? unit->Update() : HBxResult();
}

HBxResult ZPxUpdateModelRequest::Script(ZPxSceneDoc* doc) { return ZPxRecordWriter(doc, kUpdateModel).Write(); }
