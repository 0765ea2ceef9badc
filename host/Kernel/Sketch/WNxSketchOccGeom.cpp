/*
 * Resolves sketch geometry seen through a path of nested block instances. A path runs from the
 * outermost instance inwards, so its first instance tells the sketch and the product of its
 * transforms places the geometry there. The views at the end apply that placement to curves,
 * directions and radii.
 */
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"

#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Sketch/WNxSpline2.h"

WNxSketchOccPath WNxSketchOccPath::operator+(Instance instance) const {
  WNxSketchOccPath longer = *this;
  longer.Append(instance);
  return longer;
}

ZObRef<WNxPlanarSketch> WNxSketchOccPath::GetSketch() const {
  return !IsEmpty() && m_instances.front() ? m_instances.front()->GetPlanarSketch() : nullptr;
}

// The innermost transform acts first. If the outer instance moves by (10,0) and the inner turns by
// 90 degrees, (1,0) becomes (0,1) and then (10,1). No instance may be null here.
OgmMatrix2d WNxSketchOccPath::NetTransform() const {
  OgmMatrix2d net;
  for (const auto& instance : m_instances) net = net * instance->GetInstanceTransform();
  return net;
}

WNxSketchOccGeom::WNxSketchOccGeom(const ZObRefBase& geometry)
    : m_geometry(ZObRef<WNxGeometry2>::DynamicCast(geometry)) {
  // A proxy is replaced by the occurrence it stands for, path included.
  if (const auto proxy = ZObRef<WNxRigidSetInstanceGeom2>::DynamicCast(geometry)) *this = proxy->GetSketchOccGeom();
}

// One lost instance is enough to make the whole occurrence null.
bool WNxSketchOccGeom::IsNull() const {
  return !m_geometry || !std::ranges::all_of(m_path.Instances(), &ZObRefBase::IsLoaded);
}

ZObRef<WNxPlanarSketch> WNxSketchOccGeom::GetPlanarSketch() const {
  if (IsNull()) return nullptr;
  // With a path this is the sketch that holds the outermost instance, not the block the geometry
  // belongs to.
  return m_path.IsEmpty() ? m_geometry->GetPlanarSketch() : m_path.GetSketch();
}

OgmMatrix3d WNxSketchOccGeom::GetTransform() const {
  const auto sketch = GetPlanarSketch();
  return (sketch ? sketch->GetMatrix() : OgmMatrix3d()) * To3d(m_path.NetTransform());
}

ZObRef<WNxGeometry2> WNxSketchOccGeom::FindGeomOrInstGeom() const {
  if (IsNull()) return nullptr;
  if (m_path.IsEmpty()) return m_geometry;
  // Proxies depend on the geometry they stand for, so its dependents are searched for one with the
  // same path.
  for (const auto& proxy : ZObOfKind<WNxRigidSetInstanceGeom2>(m_geometry->Dependents())) {
    if (proxy->GetSketchOccGeom() == *this) return proxy;
  }
  return nullptr;
}

// Adds a proxy to the sketch if none exists yet, so calling this can change the sketch.
ZObRef<WNxGeometry2> WNxSketchOccGeom::GetGeomOrInstGeom() const {
  if (const auto found = FindGeomOrInstGeom(); found || !GetPlanarSketch()) return found;
  return GetPlanarSketch()->Add<WNxRigidSetInstanceGeom2>(*this);
}

std::unique_ptr<OgmCurve2d> WNxICurve2::AllocOgmCurve2d() const {
  auto curve = IsNull() ? nullptr : Get()->AllocOgmCurve2d();
  if (curve && !GetSketchOccPath().IsEmpty()) curve->transformBy(GetSketchOccPath().NetTransform());
  return curve;
}

std::unique_ptr<OgmCurve3d> WNxICurve2::AllocOgmCurve3d() const {
  // Starts from the curve in the block's own coordinates, because GetTransform already contains
  // the path; this class's AllocOgmCurve2d would apply it twice.
  const auto curve = IsNull() ? nullptr : Get()->AllocOgmCurve2d();
  return curve ? OgmTransformed(curve->curve3d(), GetTransform()) : nullptr;
}

OgmVector2d WNxILine2::GetDirection() const {
  return (GetSketchOccPath().NetTransform() * ZObRef<WNxLine2>::DynamicCast(Get())->GetDirection()).normal();
}

double WNxIArc2::GetRadius() const {
  // The length of the x axis is the scale of the path: radius 3 at scale 2 gives 6.
  return ZObRef<WNxArc2>::DynamicCast(Get())->GetRadius() * GetSketchOccPath().NetTransform().xAxis().length();
}

WNxIOffsetCurve2::WNxIOffsetCurve2(const WNxSketchOccGeom& occurrence)
    : WNxICurve2(WNxSketchView<WNxOffsetCurve2>(occurrence)) {}

WNxSketchOccGeom WNxIOffsetCurve2::GetParentCurveSOG() const {
  const WNxSketchOccGeom parent = ZObRef<WNxOffsetCurve2>::DynamicCast(Get())->GetParentCurve();
  WNxSketchOccPath path = GetSketchOccPath();
  // The parent's path is relative to the offset curve's own, so it goes after it: path A and
  // parent path B give A, B.
  for (const auto& instance : parent.GetSketchOccPath().Instances()) path.Append(instance);
  return {path, parent.GetGeometry()};
}
