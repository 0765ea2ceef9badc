/*
 * Copies the value of a source state into a constraint's output through the typed getters and
 * setters of four kinds of geometry, and finds the B-rep identifier behind a copied source.
 */
#include "host/Kernel/Geometry/WNxGeometryCopy.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Identifiers/WNxBrepId.h"

ZOB_DEFINE(WNxGeometryCopy);
ZOB_DEFINE(WNxBrepIdWrapper);
ZOB_DEFINE(WNxInterfaceCopyGeometry);

namespace {

/// False when the two are not of one kind.
bool Copy(const WNxGeometry3& from, WNxGeometry3& to, WNxSpace space) {
  // The static casts of `to` below rest on this test, as only `from` is checked by dynamic cast.
  // Equal kinds without a branch here, such as two of kUnclassified, end in false.
  if (from.GetGeometryEnum() != to.GetGeometryEnum()) return false;
  if (const auto* point = dynamic_cast<const WNxPoint3*>(&from)) {
    static_cast<WNxPoint3&>(to).SetPoint(point->GetPoint(), space);
    return true;
  }
  if (const auto* vector = dynamic_cast<const WNxVector3*>(&from)) {
    static_cast<WNxVector3&>(to).SetVector(vector->GetVector(), space);
    return true;
  }
  if (const auto* curve = dynamic_cast<const WNxCurve3*>(&from)) {
    return static_cast<WNxCurve3&>(to).SetCurve(*curve->GetCurve(), space);
  }
  if (const auto* surface = dynamic_cast<const WNxSurface*>(&from)) {
    return static_cast<WNxSurface&>(to).SetSurface(*surface->GetSurface(), space);
  }
  return false;
}

}  // namespace

HBxResult WNxGeometryCopy::Define(WNxSpace space) {
  return Copy(Required<WNxGeometry3>(0), *GetGeometry(), space) ? HBxResult() : HBxError(kGeometryInputMissing);
}

// Looks one step back only: a source that is itself the output of a WNxGeometryCopy gives null.
ZObRef<WNxBrepId> WNxBrepIdWrapper::GetBrepId() const {
  const auto source = GetSource();
  return source ? ZObRef<WNxBrepId>::DynamicCast(source->GetDefiningConstraint()) : nullptr;
}
