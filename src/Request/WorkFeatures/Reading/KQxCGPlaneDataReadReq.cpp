/*
 * Reads how a selected work plane is defined and stores its parameter, inputs and type in a
 * KQxCGPlaneData. The factory chooses the request from the component and the kind of constraint.
 * In a part, _Execute gathers the defining nodes, filters them through the virtual predicates and
 * passes them to the subclass's BuildSelections. In an assembly, the number and kinds of the
 * implicit constraints decide between offset and angle. The component and its path must be in the
 * record before a request runs, and for an angle plane in an assembly the vector too, because the
 * flip is worked out from it.
 */
#include "src/Request/WorkFeatures/Reading/KQxCGPlaneDataReadReq.h"

#include <algorithm>

#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Kernel/Assemblies/WNxAssyConstrGroupForWorkFeature.h"
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Geometry/WNxPlaneConstraints.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxSketchUtil.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/Geometry/KQxGeomUtil.h"
#include "src/Request/WorkFeatures/Reading/KQxDefiningSelections.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

const ZPxRequestRegistration<KQxCGPlaneDataReadReq> kRead(u"Read Workplane Data");
const ZPxRequestRegistration<KQxCGAnglePlaneDataReadReq> kReadAngle(u"Read Angle Workplane Data");
const ZPxRequestRegistration<KQxCGOffsetPlaneDataReadReq> kReadOffset(u"Read Offset Workplane Data");
const ZPxRequestRegistration<KQxAssmCGPlaneDataReadReq> kReadInAssembly(u"Read assmbly workplane data");

using Type = WNxAssyConstraint::Type;

// Mate and flush are accepted alike, and a null constraint is neither.
bool IsMate(const ZObRef<WNxAssyConstraint>& constraint) {
  return constraint && (constraint->GetType() == Type::kMate || constraint->GetType() == Type::kFlush);
}

bool IsAngle(const ZObRef<WNxAssyConstraint>& constraint) {
  return constraint && constraint->GetType() == Type::kAngle;
}

// Null geometry, geometry outside a 3-D sketch and geometry without a constraint group all give an
// empty list, so callers can loop over the result without a check.
ZObRefVect<WNxConstraint3> SketchConstraintsOf(const ZObRef<WNxGeometry3>& geometry) {
  const auto group = geometry && geometry->GetSketch3d() ? WNxSketchUtil3d::GetConstraintGroup(geometry) : nullptr;
  return group ? group->GetConstraints() : ZObRefVect<WNxConstraint3>();
}

/// The inputs of the constraints that define geometry in a 3-D sketch, but for the geometry itself.
WNxNodes SketchInputsOf(const ZObRef<WNxGeometry3>& geometry) {
  WNxNodes nodes;
  for (const auto& constraint : SketchConstraintsOf(geometry)) {
    for (const auto& input : constraint->Inputs()) {
      // The geometry is itself an input of its constraints and must be left out. An input shared
      // by two constraints is listed twice.
      if (input != geometry) nodes.push_back(input);
    }
  }
  return nodes;
}

}  // namespace

HBxResult KQxCGPlaneDataReadReq::_Execute(ZPxSceneDoc*) {
  if (!m_data) return {};
  if (!m_data->GetComponent().IsKindOf<WNxPart>()) return HBxError(kPlaneDefinitionUnreadable);
  const auto plane = m_selection ? m_selection->GetWorkplane() : nullptr;
  if (!plane) return {};
  // Stored before the definition is looked up, so the record names the plane even when no
  // definition is found.
  m_data->SetWorkplaneNode(plane);
  const auto nodes = GetDefiningNodes(plane);
  if (!nodes) return {};

  WNxNodes geometries;
  ZObRef<WNxReal> parameter;
  for (const auto& node : *nodes) {
    if (IsRequiredGeometry(node)) geometries.push_back(node);
    // The parameter does not go through IsRequiredGeometry. If there are several reals among the
    // inputs, the last one is kept.
    if (const auto real = ZObRef<WNxReal>::DynamicCast(node)) parameter = real;
  }
  BuildSelections(*m_data, geometries, parameter);
  return {};
}

// A plane constraint of the required kind comes before the 3-D sketch. Nullopt makes _Execute stop
// before BuildSelections, whereas an empty list still lets it set the type and the parameter.
std::optional<WNxNodes> KQxCGPlaneDataReadReq::GetDefiningNodes(const ZObRef<WNxPlane>& plane) const {
  for (const auto& constraint : WNxFragment::GetImmediateKindOfPredecessors<WNxPlaneConstraint>(plane)) {
    if (IsRequiredConstraint(constraint)) return constraint->Inputs();
  }
  if (!plane->GetSketch3d()) return std::nullopt;

  WNxNodes nodes;
  for (const auto& input : SketchInputsOf(plane)) {
    // A line that only helps to hold the plane stands for the geometry that it is tied to.
    const auto line = ZObRef<WNxLine3>::DynamicCast(input);
    // If a helper line is constrained to an edge curve and to the plane, its inputs are those two,
    // and the curve is what gets listed. A line that is work geometry is taken as an input in its
    // own right.
    const auto tiedTo =
        line && !line->IsWorkGeometry() ? ZObOfKind<WNxGeometry3>(SketchInputsOf(line)) : ZObRefVect<WNxGeometry3>();
    if (tiedTo.empty()) nodes.push_back(input);
    for (const auto& geometry : tiedTo) {
      // The helper line is usually tied to the plane being read as well, which must not become an
      // input of itself.
      if (geometry != plane) nodes.push_back(geometry);
    }
  }
  return nodes;
}

// Cuts the path off after its last component node, which drops what lies below it. The selection
// is not checked here, so this may be called only after _Execute has found a plane in it.
GJxScenePath KQxCGPlaneDataReadReq::GetScenePath() const { return m_selection->GetPath().UpToLast<KQxComponentNode>(); }

SmartPtr<ZPxSelection> KQxCGPlaneDataReadReq::MakeSelectionForPlane(const ZObRef<WNxPlane>& plane) const {
  // A work plane that merely lies on a face gives that face.
  for (const auto& candidate : {ZObRef<WNxGeometry3>(plane), WNxGeomUtil::FindReferenceGeometryForCopy(plane)}) {
    if (auto face = MakeSelectionFromMatchedGeom(candidate, GetScenePath())) return face;
  }
  // This comes last because MakeSelectionOfSource stops at work geometry: for a work plane on a
  // face it would give the work plane and not the face.
  return MakeSelectionOfSource(plane, GetScenePath());
}

SmartPtr<ZPxSelection> KQxCGPlaneDataReadReq::MakeSelectionForLine(const ZObRef<WNxGeometry3>& line) const {
  return MakeSelectionOfSource(line, GetScenePath());
}

// Covers only planes defined by a plane constraint. One defined by dimensions in a 3-D sketch gets
// its inputs from the second half of GetDefiningNodes, without this test.
bool KQxCGAnglePlaneDataReadReq::IsRequiredConstraint(const ZObRef<WNxNode>& node) const {
  return node.IsKindOf<WNxLinePlaneAnglePlane>();
}

bool KQxCGAnglePlaneDataReadReq::IsRequiredGeometry(const ZObRef<WNxNode>& node) const {
  return node.IsKindOf<WNxPlane>() || node.IsKindOf<WNxLine3>();
}

void KQxCGAnglePlaneDataReadReq::BuildSelections(KQxCGPlaneData& data, const WNxNodes& geometries,
                                                 const ZObRef<WNxReal>& angle) const {
  for (const auto& geometry : ZObOfKind<WNxGeometry3>(geometries)) {
    // Unhealthy geometry is passed over, and the selection already in the record stays as it was.
    if (!geometry->IsHealthy()) continue;
    if (const auto plane = ZObRef<WNxPlane>::DynamicCast(geometry)) {
      data.SetFaceSelection(MakeSelectionForPlane(plane));
    } else {
      // Whatever is not a plane is taken for the line, which holds because IsRequiredGeometry lets
      // through planes and lines alone. Widening that test means changing this branch too.
      data.SetLineSelection(MakeSelectionForLine(geometry));
    }
  }
  data.SetParameter(angle);
  data.SetType(KQxCGPlaneData::kAngle);
}

bool KQxCGOffsetPlaneDataReadReq::IsRequiredConstraint(const ZObRef<WNxNode>& node) const {
  return node.IsKindOf<WNxPlaneOffsetPlane>();
}

void KQxCGOffsetPlaneDataReadReq::BuildSelections(KQxCGPlaneData& data, const WNxNodes& geometries,
                                                  const ZObRef<WNxReal>& offset) const {
  const auto planes = ZObOfKind<WNxPlane>(geometries);
  // Only the first plane counts. If it is unhealthy, later ones are not tried and the face in the
  // record is left alone.
  if (!planes.empty() && planes[0]->IsHealthy()) data.SetFaceSelection(MakeSelectionForPlane(planes[0]));
  data.SetParameter(offset);
  data.SetType(KQxCGPlaneData::kOffset);
}

// The identity follows the type in the record, which the factory sets before it makes the request.
// Without a record it is that of an offset plane.
HBxStringResource KQxAssmCGPlaneDataReadReq::GetRequestIdentity() const {
  return m_data && m_data->GetType() == KQxCGPlaneData::kAngle ? kReadAnglePlaneIdentity : kReadOffsetPlaneIdentity;
}

template <class T>
SmartPtr<GJxSelection> KQxAssmCGPlaneDataReadReq::SelectInput(const WNxAssyConstraint& constraint) const {
  // Operand 1 has precedence. Operand 0 is used when operand 1 is of another kind, stands for the
  // plane itself or gives no selection, as in a suppressed occurrence.
  for (const size_t index : {1, 0}) {
    const auto geometry = ZObRef<T>::DynamicCast(constraint.GetOperand(index).GetGeom());
    if (!geometry || WNxGeomUtil::FindReferenceWorkGeometry(geometry) == m_data->GetWorkplaneNode()) continue;
    if (auto selection = m_data->MakeSelection(geometry)) return selection;
  }
  return nullptr;
}

HBxResult KQxAssmCGPlaneDataReadReq::_Execute(ZPxSceneDoc*) {
  const auto plane = m_selection ? m_selection->GetWorkplane() : nullptr;
  if (!m_data || !m_data->GetComponent() || !plane) return HBxError(kPlaneDefinitionUnreadable);
  m_data->SetWorkplaneNode(plane);

  const auto constraints = WNxGeomUtil::GetImplicitAssyConstraintsForWorkGeom(plane);
  if (constraints.size() == 1 && ReadOffsetWorkplaneData(constraints[0])) return {};
  if (constraints.size() == 2) {
    // The two are found by kind, so the order in which the constraints are listed does not matter.
    const auto angle = std::ranges::find_if(constraints, IsAngle);
    const auto mate = std::ranges::find_if(constraints, IsMate);
    if (angle == constraints.end() || mate == constraints.end() || ReadAngleWorkplaneData(*angle, *mate)) return {};
  }
  return HBxError(kPlaneDefinitionUnreadable);
}

// The type and the constraint are set only on success. After a false result the parameter and the
// face may already have been overwritten.
bool KQxAssmCGPlaneDataReadReq::ReadOffsetWorkplaneData(const ZObRef<WNxAssyConstraint>& mate) const {
  if (!IsMate(mate)) return false;
  m_data->SetParameter(mate->GetOffset());
  m_data->SetFaceSelection(SelectInput<WNxPlane>(*mate));
  if (!m_data->GetFaceSelection()) return false;
  m_data->SetType(KQxCGPlaneData::kOffset);
  m_data->SetConstraint(mate);
  return true;
}

bool KQxAssmCGPlaneDataReadReq::ReadAngleWorkplaneData(const ZObRef<WNxAssyConstraint>& angle,
                                                       const ZObRef<WNxAssyConstraint>& mate) const {
  m_data->SetParameter(angle->GetOffset());
  m_data->SetMateOffsetValue(mate->GetOffset());
  // An angle is between directions, or between the planes that they are the normals of.
  const auto normal = SelectInput<WNxVector3>(*angle);
  m_data->SetFaceSelection(normal ? SurfaceOfNormal(normal) : SelectInput<WNxPlane>(*angle));
  // Operand 2 is the reference vector. When it gives no selection, Get3rdSelection uses the
  // direction of the line instead.
  m_data->SetRefVectorSelection(m_data->MakeSelection(angle->GetOperand(2).GetGeom()));
  auto line = SelectInput<WNxLine3>(*mate);
  // A mate that matches interfaces stands on the interface's glyph: the line is the geometry that it is on.
  if (const auto* const glyph = SelectionCast<KQxCompInterfaceSelection>(line); glyph && mate->IsInterfaceResult()) {
    // The glyph points into the selection that the line holds, so it must not be used after this
    // assignment.
    line = glyph->MakeGeometrySelection(nullptr);
  }
  m_data->SetLineSelection(line);
  if (!m_data->GetFaceSelection() || !m_data->GetLineSelection()) return false;
  m_data->SetType(KQxCGPlaneData::kAngle);
  m_data->SetConstraint(angle);
  // Must come last: the query reads the face, line, parameter, reference vector and constraint
  // that are set above.
  m_data->SetFlipped(m_data->QueryFlippedFlag());
  return true;
}

// The request keeps both pointers as they are, so the selection and the record must outlive it.
SmartPtr<ZPxNoTxnRequest> KQxCGPlaneDataReadReqFactroy::GetRequest(const KQxWorkplaneSelection* selection,
                                                                   KQxCGPlaneData* data) {
  const auto plane = selection ? selection->GetWorkplane() : nullptr;
  if (!plane || !data) return nullptr;
  if (data->GetComponent().IsKindOf<WNxAssembly>()) {
    if (!KQxGeomUtil::IsWorkPlaneCanEditedInDMUI(plane)) return nullptr;
    const auto constraints = WNxGeomUtil::GetImplicitAssyConstraintsForWorkGeom(plane);
    // Gives GetRequestIdentity a type to go by before the request runs; a successful read sets it
    // again.
    data->SetType(constraints.size() == 1 ? KQxCGPlaneData::kOffset : KQxCGPlaneData::kAngle);
    return MakeSmart<KQxAssmCGPlaneDataReadReq>(selection, data);
  }

  WNxNodes definitions;
  // Sketch constraints are consulted only when the plane has no plane constraint. A plane
  // constraint of another kind therefore ends in null, even for a plane in a 3-D sketch.
  if (const auto constraint = WNxFragment::GetImmediateKindOfPredecessor<WNxPlaneConstraint>(plane)) {
    definitions.push_back(constraint);
  } else {
    for (const auto& each : SketchConstraintsOf(plane)) definitions.push_back(each);
  }
  // The first definition of a known kind decides. In a 3-D sketch an angle dimension listed before
  // a distance dimension makes it an angle plane, and the other way round an offset plane.
  for (const auto& definition : definitions) {
    if (definition.IsKindOf<WNxLinePlaneAnglePlane>() || definition.IsKindOf<WNxAngleDimension3>()) {
      return MakeSmart<KQxCGAnglePlaneDataReadReq>(selection, data);
    }
    if (definition.IsKindOf<WNxPlaneOffsetPlane>() || definition.IsKindOf<WNxDistanceDimension3>()) {
      return MakeSmart<KQxCGOffsetPlaneDataReadReq>(selection, data);
    }
  }
  return nullptr;
}
