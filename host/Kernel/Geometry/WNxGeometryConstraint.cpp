/*
 * Runs the constraints that define geometry: Compute checks the inputs that lie in an occurrence's
 * component, then calls the subclass's Define, which calls Solve and stores the answer in the
 * output. The constructor splits the inputs, keeping local ones as graph edges and foreign ones as
 * node identifiers by slot, and FindInput joins the two again. A failed Solve returns an error
 * before anything is stored.
 */
#include "host/Kernel/Geometry/WNxGeometryConstraint.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxGraphMessages.h"

ZOB_DEFINE(WNxGeometryConstraint);
ZOB_DEFINE(WNxPointConstraint);
ZOB_DEFINE(WNxVectorConstraint);
ZOB_DEFINE(WNxCurveConstraint);
ZOB_DEFINE(WNxLineConstraint);
ZOB_DEFINE(WNxPlaneConstraint, .revision = 1);

namespace {

bool IsForeign(ZObRef<WNxNode> input, ZObRef<WNxGeometry3> output) {
  const ZObRef<WNxComponent> component = output ? output->GetOccurrence().GetComponent() : nullptr;
  return component && input && input->GetOwner() == component;
}

// Clears foreign inputs but keeps their places, so that slot numbers agree between the base class
// and m_foreignInputs: with slot 1 foreign, {a, b, c} becomes {a, null, c}.
WNxNodes OwnInputs(WNxNodes inputs, ZObRef<WNxGeometry3> output) {
  std::ranges::replace_if(
      inputs, [&](const auto& input) { return IsForeign(input, output); }, nullptr);
  return inputs;
}

}  // namespace

WNxGeometryConstraint::WNxGeometryConstraint(ZObRef<WNxFragment> fragment, const WNxNodes& inputs,
                                             ZObRef<WNxGeometry3> output)
    : WNxDirectedConstraint(fragment, OwnInputs(inputs, output), {output}) {
  for (uint32_t slot = 0; slot < inputs.size(); ++slot) {
    if (IsForeign(inputs[slot], output)) m_foreignInputs.Set(slot, inputs[slot]->GetNodeId());
  }
}

// An identifier is looked up in the component of the output's occurrence, subfragments included;
// the result is null once the geometry, the component or the node is gone.
ZObRef<WNxNode> WNxGeometryConstraint::FindInput(size_t slot) const {
  const uint32_t* const id = m_foreignInputs.Find(static_cast<uint32_t>(slot));
  if (!id) return WNxConstraint::Input<WNxNode>(slot);
  const ZObRef<WNxComponent> component = GetGeometry() ? GetGeometry()->GetOccurrence().GetComponent() : nullptr;
  return component ? component->GetFragment()->GetNode(*id, /*inSubFragments=*/true) : nullptr;
}

WNxNodes WNxGeometryConstraint::FindInputs() const {
  WNxNodes inputs;
  for (size_t slot = 0; slot < Inputs().size(); ++slot) inputs.push_back(FindInput(slot));
  return inputs;
}

ZObRefVect<WNxGeometry3> WNxGeometryConstraint::GetInputGeometries() const {
  return ZObOfKind<WNxGeometry3>(FindInputs());
}

HBxResult WNxGeometryConstraint::Compute(WNxComputeContext&) {
  if (IsSinker()) return {};
  // No edge reports the loss or sickness of a foreign input, so both are checked before Define.
  // One such input is enough to have the answer stored in native space.
  for (const auto& [slot, id] : m_foreignInputs) {
    const auto input = FindInput(slot);
    if (!input || input->IsSick()) return HBxError(input ? kNodeInputSick : kNodeInputLost);
  }
  try {
    return Define(m_foreignInputs.empty() ? WNxSpace::kOwner : WNxSpace::kNative);
  } catch (const MissingInput&) {
    return HBxError(kGeometryInputMissing);
  }
}

HBxResult WNxPointConstraint::Define(WNxSpace space) {
  const auto point = Solve();
  if (!point) return HBxError(kNoSuchPoint);
  GetPoint()->SetPoint(*point, space);
  return {};
}

HBxResult WNxVectorConstraint::Define(WNxSpace space) {
  const OgmVector3d vector = Solve();
  if (vector.isZeroLength()) return HBxError(kNoSuchDirection);
  GetVector3()->SetVector(vector, space);
  return {};
}

HBxResult WNxCurveConstraint::Define(WNxSpace space) {
  const auto curve = Solve();
  if (!curve || !GetCurve()->SetCurve(*curve, space)) return HBxError(kNoSuchCurve);
  return {};
}

HBxResult WNxLineConstraint::Define(WNxSpace space) {
  const auto line = Solve();
  if (!line || line->span().isZeroLength()) return HBxError(kNoSuchLine);
  const auto output = GetLine();
  // Point (1,0,0) with span (2,0,0) gives the segment from (1,0,0) to (3,0,0).
  if (output->IsBounded()) {
    output->SetLine3(OgmLineSeg3d(line->pointOnLine(), line->span()), space);
  } else {
    output->SetLine3(*line, space);
  }
  return {};
}

void WNxPlaneConstraint::Flip() {
  m_flipped = !m_flipped;
  MarkEdited();
}

void WNxPlaneConstraint::LoadMigrate(ZObStream& stream, uint32_t) { stream.Read(m_axes); }

HBxResult WNxPlaneConstraint::Define(WNxSpace space) {
  auto plane = Solve();
  if (!plane) return HBxError(kNoSuchPlane);
  // Drops the in-plane axes that Solve gave and has them follow from the normal alone. This comes
  // before the flip, so they derive from the unflipped normal.
  if (m_axes == WNxPlaneAxes::kFromNormal) plane->set(plane->pointOnPlane(), plane->normal());
  if (m_flipped) plane->reverseNormal();
  GetPlane()->SetPlane(*plane, space);
  return {};
}
