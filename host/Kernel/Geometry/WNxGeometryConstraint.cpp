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
ZOB_DEFINE(WNxPlaneConstraint);

namespace {

bool StartsElsewhere(const WNxNodes& inputs, ZObRef<WNxGeometry3> output) {
  if (inputs.empty() || !inputs.front() || !output) return false;
  const ZObRef<WNxComponent> component = output->GetOccurrence().GetComponent();
  return component && inputs.front()->GetOwner() == component;
}

WNxNodes OwnInputs(WNxNodes inputs, ZObRef<WNxGeometry3> output) {
  if (StartsElsewhere(inputs, output)) inputs.front() = nullptr;
  return inputs;
}

}  // namespace

WNxGeometryConstraint::WNxGeometryConstraint(ZObRef<WNxFragment> fragment, const WNxNodes& inputs,
                                             ZObRef<WNxGeometry3> output)
    : WNxDirectedConstraint(fragment, OwnInputs(inputs, output), {output}),
      m_foreignSourceId(StartsElsewhere(inputs, output) ? inputs.front()->GetNodeId() : kNoNodeId) {}

ZObRef<WNxNode> WNxGeometryConstraint::FindForeignSource() const {
  const ZObRef<WNxComponent> component = GetGeometry() ? GetGeometry()->GetOccurrence().GetComponent() : nullptr;
  return component ? component->GetFragment()->GetNode(m_foreignSourceId, /*inSubFragments=*/true) : nullptr;
}

ZObRefVect<WNxGeometry3> WNxGeometryConstraint::GetInputGeometries() const {
  ZObRefVect<WNxGeometry3> geometries;
  for (size_t slot = 0; slot < Inputs().size(); ++slot) {
    if (const auto geometry = Input<WNxGeometry3>(slot)) geometries.push_back(geometry);
  }
  return geometries;
}

HBxResult WNxGeometryConstraint::Compute(WNxComputeContext&) {
  if (const auto source = Input<WNxNode>(0); HasForeignSource() && source && source->IsSick()) {
    return HBxError(kNodeInputSick);
  }
  try {
    return Define(HasForeignSource() ? WNxSpace::kNative : WNxSpace::kOwner);
  } catch (const MissingInput&) {
    return HBxError(kGeometryInputMissing);
  }
}

HBxResult WNxPointConstraint::Define(WNxSpace space) {
  const auto point = Solve();
  if (!point) return HBxError(kNoSuchPoint);
  if (GetPoint()) GetPoint()->SetPoint(*point, space);
  return {};
}

HBxResult WNxVectorConstraint::Define(WNxSpace space) {
  const OgmVector3d vector = Solve();
  if (vector.isZeroLength()) return HBxError(kNoSuchDirection);
  if (GetVector3()) GetVector3()->SetVector(vector, space);
  return {};
}

HBxResult WNxCurveConstraint::Define(WNxSpace space) {
  const auto curve = Solve();
  if (!curve || (GetCurve() && !GetCurve()->SetCurve(*curve, space))) return HBxError(kNoSuchCurve);
  return {};
}

HBxResult WNxLineConstraint::Define(WNxSpace space) {
  const auto line = Solve();
  if (!line || line->span().isZeroLength()) return HBxError(kNoSuchLine);
  const auto output = GetLine();
  if (output && output->IsBounded()) {
    output->SetLine3(OgmLineSeg3d(line->pointOnLine(), line->span()), space);
  } else if (output) {
    output->SetLine3(*line, space);
  }
  return {};
}

HBxResult WNxPlaneConstraint::Define(WNxSpace space) {
  auto plane = Solve();
  if (!plane) return HBxError(kNoSuchPlane);
  if (m_axes == WNxPlaneAxes::kFromNormal) plane->set(plane->pointOnPlane(), plane->normal());
  if (GetPlane()) GetPlane()->SetPlane(*plane, space);
  return {};
}
