/*
 * Turns work planes over by flipping the constraint or dimension that defines each one, then the
 * arc reference geometry of the sketches that depend on it, and then updates the part. A first run
 * takes the selected planes and notes them in m_planes, which Script records; a replay starts from
 * m_planes, or goes through ReplayNodes when the record has a node list. FlipNormals works on
 * m_nodes, so these must be filled before it is called.
 */
#include "src/Request/WorkFeatures/Planes/KQxCGFlipRequest.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Geometry/WNxGeometryConstraint.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "src/Request/WorkFeatures/Planes/KQxCGPlaneMessages.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

constexpr std::u16string_view kName = u"Flip";
const ZPxRequestRegistration<KQxCGFlipRequest> registration{kName};

// Runs last, when the flips are already in the graph. A missing fragment, a container that is not
// a part and a failed update all end in the same error.
HBxResult UpdatePartOf(const ZObRef<WNxFragment>& fragment) {
  const auto part = fragment ? ZObRef<WNxPart>::DynamicCast(fragment->GetContainer()) : nullptr;
  if (!part) return HBxError(kFlipFailed);
  return part->Update().Failed() ? HBxError(kFlipFailed) : HBxResult();
}

}  // namespace

KQxCGFlipRequest::KQxCGFlipRequest() : ZPxChangeRequest(kFlipPlanesIdentity) {}

KQxCGFlipRequest::KQxCGFlipRequest(const ZPxSelectionSet::Selections& selections) : KQxCGFlipRequest() {
  for (const auto& selection : selections) {
    const auto* const workplane = dynamic_cast<const KQxWorkplaneSelection*>(selection.Get());
    // Picks of other kinds, and work plane picks without a plane, are dropped silently. If none is
    // left, the request succeeds without a change.
    if (workplane && workplane->GetWorkplane()) m_selectedPlanes.push_back(workplane->GetWorkplane());
  }
}

KQxCGFlipRequest::KQxCGFlipRequest(ZObRefVect<WNxPlane> planes) : KQxCGFlipRequest() {
  m_selectedPlanes = std::move(planes);
}

bool KQxCGFlipRequest::FlipNormals() {
  // The order of m_nodes decides: given a point, an angle dimension and a plane constraint, in
  // that order, the dimension is flipped and the constraint is never reached.
  for (const auto& node : m_nodes) {
    if (const auto constraint = ZObRef<WNxPlaneConstraint>::DynamicCast(node)) {
      constraint->Flip();
      return true;
    }
    const auto dimension = ZObRef<WNxDimension3>::DynamicCast(node);
    if (dimension && (dimension.IsKindOf<WNxDistanceDimension3>() || dimension.IsKindOf<WNxAngleDimension3>())) {
      dimension->Flip();
      return true;
    }
  }
  return false;
}

void KQxCGFlipRequest::FlipSketches(const ZObRef<WNxPlane>& plane) {
  if (!plane) return;
  // Sketches hang from a plane by way of an aligner and its transform, so the walk takes those two
  // steps before it finds them.
  for (const auto& aligner : WNxFragment::GetImmediateKindOfSuccessors<WNxPlaneAligner>(plane)) {
    const auto transform = WNxFragment::GetImmediateKindOfSuccessor<WNxTransform>(aligner);
    for (const auto& sketch : WNxFragment::GetImmediateKindOfSuccessors<WNxPlanarSketch>(transform)) {
      sketch->FlipArcReferenceGeometry();
    }
  }
  for (const auto& constraint : WNxFragment::GetImmediateKindOfSuccessors<WNxPlaneConstraint>(plane)) {
    // If B is constrained to A and C to B, a call for A reaches the sketches of all three. A
    // constraint that leads to no plane ends its branch at the null test.
    FlipSketches(WNxFragment::GetImmediateKindOfSuccessor<WNxPlane>(constraint));
  }
}

HBxResult KQxCGFlipRequest::_Execute(ZPxSceneDoc*) {
  if (m_fromTranscript && m_hasNodes) return ReplayNodes();
  // This must be a copy: in a replay the source is m_planes itself, which the next line clears and
  // FlipPlane fills again.
  const ZObRefVect<WNxPlane> planes = m_fromTranscript ? m_planes : m_selectedPlanes;
  m_planes.clear();
  for (const auto& plane : planes) HBX_TRY(FlipPlane(plane));
  return {};
}

HBxResult KQxCGFlipRequest::FlipPlane(const ZObRef<WNxPlane>& plane) {
  if (!plane) return HBxError(kFlipFailed);
  m_planes.push_back(plane);
  // Replaces the candidates of the plane before; were they added to, FlipNormals could flip an
  // earlier plane's constraint a second time.
  m_nodes = WNxFragment::GetImmediateDependencies(plane).Entries();
  if (!FlipNormals()) return HBxError(kFlipFailed);
  FlipSketches(plane);
  return UpdatePartOf(plane->GetFragment());
}

HBxResult KQxCGFlipRequest::ReplayNodes() {
  if (m_planes.empty()) return {};
  for (const auto& plane : m_planes) {
    const auto dependencies = plane ? WNxFragment::GetImmediateDependencies(plane).Entries() : WNxNodes();
    // The recorded nodes stay in front and so are tried first. A plane adds a candidate only when
    // it has exactly one dependency, as with two or more the choice would be open.
    if (dependencies.size() == 1) m_nodes.push_back(dependencies.front());
  }
  if (!FlipNormals()) return HBxError(kFlipFailed);
  const auto& first = m_planes.front();
  FlipSketches(first);
  return UpdatePartOf(first ? first->GetFragment() : nullptr);
}

HBxResult KQxCGFlipRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kName).Put(u"Planes", m_planes).Write();
}

HBxResult KQxCGFlipRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  m_fromTranscript = true;
  ZPxRecordReader reader(line);
  // The presence of the key, not the number of nodes in it, selects the path that _Execute takes
  // in a replay.
  m_hasNodes = reader.Has(u"Scene Nodes");
  return reader.Optional(u"Scene Nodes", m_nodes).Optional(u"Planes", m_planes).Result();
}
