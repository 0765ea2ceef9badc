#include "host/Kernel/Geometry/WNxGeometryConstraint.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Graph/WNxFragment.h"

ZOB_DEFINE(WNxGeometryConstraint);
ZOB_DEFINE(WNxPointConstraint);
ZOB_DEFINE(WNxVectorConstraint);
ZOB_DEFINE(WNxCurveConstraint);
ZOB_DEFINE(WNxLineConstraint);
ZOB_DEFINE(WNxPlaneConstraint);

ZObRefVect<WNxGeometry3> WNxGeometryConstraint::GetInputGeometries() const {
  ZObRefVect<WNxGeometry3> geometries;
  for (size_t slot = 0; slot < Inputs().size(); ++slot) {
    if (const auto geometry = Input<WNxGeometry3>(slot)) geometries.push_back(geometry);
  }
  return geometries;
}

HBxResult WNxGeometryConstraint::Compute(WNxComputeContext&) {
  // Inputs that lie in another component, seen through an occurrence, give an answer in that component's space.
  const auto source = Input<WNxNode>(0);
  const bool foreign = source && source->GetOwner() && source->GetOwner() != GetOwner();
  try {
    return Define(foreign ? WNxSpace::kNative : WNxSpace::kOwner);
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
