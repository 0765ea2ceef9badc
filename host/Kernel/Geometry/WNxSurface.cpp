/*
 * Stores one surface per node, converts it between spaces on the way in and out, and picks the
 * node class that fits a given surface. Both SetSurface and Load ask the subclass's Accepts(),
 * since the typed getters cast without checking.
 */
#include "host/Kernel/Geometry/WNxSurface.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Modeler/oqxGeometry.h"

ZOB_DEFINE(WNxSurface);
ZOB_DEFINE(WNxPlane);
ZOB_DEFINE(WNxCylinder);
ZOB_DEFINE(WNxCone);
ZOB_DEFINE(WNxGenCone);
ZOB_DEFINE(WNxSphere);
ZOB_DEFINE(WNxTorus);
ZOB_DEFINE(WNxGenSurface);

OgmShared<OgmSurface> WNxSurface::GetSurface(WNxSpace space) const {
  // Without a map the stored surface itself is handed out, not a copy; with one, the caller gets a
  // new transformed surface.
  if (const auto map = MapTo(space)) return OgmTransformed(**m_surface, *map);
  return m_surface;
}

bool WNxSurface::SetSurface(const OgmSurface& surface, WNxSpace space) {
  // The kind is checked before anything is assigned, so a refusal leaves the old surface in place.
  if (!Accepts(surface)) return false;
  const auto map = MapFrom(space);
  m_surface = map ? OgmTransformed(surface, *map) : OgmCopy(surface);
  return true;
}

void WNxSurface::TransformBy(const OgmMatrix3d& matrix) { m_surface = OgmTransformed(**m_surface, matrix); }

void WNxSurface::Save(ZObStream& stream) const { stream.Write(m_surface); }

void WNxSurface::Load(ZObStream& stream) {
  stream.Read(m_surface);
  // The null test comes first because Accepts() needs a surface to look at.
  if (!*m_surface || !Accepts(**m_surface)) ZObStream::ThrowError("a surface is of the wrong kind");
}

void WNxPlane::MarkAsWorkPlane() { MarkAsWorkFeature(kWorkPlaneFlag, kWorkPlaneLabel); }

ZObRef<WNxSurface> WNxSurfaceFactory(ZObRef<WNxFragment> fragment, const OgmSurface& surface, WNxConeForm form) {
  if (const auto* plane = surface.as<OgmPlane>()) return fragment->New<WNxPlane>(*plane);
  if (const auto* sphere = surface.as<OgmSphere>()) return fragment->New<WNxSphere>(*sphere);
  if (const auto* torus = surface.as<OgmTorus>()) return fragment->New<WNxTorus>(*torus);
  // The exact classes must be tried before OgmConicalSurface, which covers cylinders and cones
  // alike and would claim them first.
  if (form == WNxConeForm::kExact) {
    if (const auto* cylinder = surface.as<OgmCylinder>()) return fragment->New<WNxCylinder>(*cylinder);
    if (const auto* cone = surface.as<OgmCone>()) return fragment->New<WNxCone>(*cone);
  }
  if (const auto* cone = surface.as<OgmConicalSurface>()) return fragment->New<WNxGenCone>(*cone);
  // Takes whatever is left, such as a spline surface.
  return fragment->New<WNxGenSurface>(surface);
}

ZObRef<WNxSurface> WNxSurfaceFactory(ZObRef<WNxFragment> fragment, const OQxFACE& face, WNxConeForm form) {
  const auto surface = oqx::make_surface(face);
  return surface ? WNxSurfaceFactory(fragment, *surface, form) : nullptr;
}
