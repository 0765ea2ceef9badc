/*
 * Lets a face picked from cached graphics report its normal, axis, centre and hit point, working
 * them out only when asked. Construction stores what the cached surface gives at once. The getters
 * fall back on UpdateForInferSelection, which has IntersectRay find the hits and keeps the one
 * nearest the eye. One flag, shared by the getters, stops the work from being repeated once the
 * intersection has given an answer.
 */
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"

#include "host/Geometry/OgmPlane.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"

#include <algorithm>

VYxCacheFaceSelection::VYxCacheFaceSelection(KQxCachedPick pick, const OQxDualCurrency& face)
    : VYxCacheBodySelection(std::move(pick), face) {
  TakeCachedGeometry();
}

VYxCacheFaceSelection::VYxCacheFaceSelection(KQxCachedPick pick, const OQxDualCurrency& face,
                                             const OgmPoint3d& rayOrigin, const OgmVector3d& rayDirection)
    : VYxCacheBodySelection(std::move(pick), face, WorldRay{rayOrigin, rayDirection}) {
  TakeCachedGeometry();
}

// Storing a cached plane's normal now means that GetNormal needs no ray for it; other shapes wait
// for UpdateForInferSelection.
void VYxCacheFaceSelection::TakeCachedGeometry() {
  SetMainType(EMainType::kOnDemand);
  SetSubType(ECurveSubType::kSurfaceOnDemand);
  SetBodyNodeId(CachedBodyKey());
  if (GetGeomType() != EGeomType::kPlane) return;
  if (const auto* const plane = GetOgmRep<OgmPlane>()) SetNormal(plane->normal());
}

// Planes and splines are met through the cached surface, the other shapes through the modeler's
// face. An empty list means that the ray missed, nullopt that no answer could be had.
std::optional<std::vector<OgmPoint3d>> VYxCacheFaceSelection::IntersectRay() {
  const OgmLineSeg3d& ray = GetCacheSelectionContext().GetBoundedRay();
  std::vector<OgmPoint3d> points;
  switch (GetGeomType()) {
    case EGeomType::kPlane:
    case EGeomType::kSplineSurface: {
      const auto* const surface = GetOgmRep<OgmSurface>();
      if (!surface) return std::nullopt;
      for (const auto& hit : surface->intersectionsWith(ray)) points.push_back(hit.point);
      return points;
    }
    case EGeomType::kCylinder:
    case EGeomType::kEllipticalCylinder:
    case EGeomType::kCone:
    case EGeomType::kEllipticalCone:
    case EGeomType::kSphere:
    case EGeomType::kTorus: {
      const OQxFACE face = Face();
      if (!face) return std::nullopt;
      // Stored before the intersection, so that the axis or centre is known even when the ray
      // misses.
      if (const auto axis = oqx::get_face_axis(face)) {
        if (GetGeomType() == EGeomType::kSphere) {
          SetCenter(axis->point);
        } else {
          SetAxis(axis->point, axis->direction);
        }
      }
      return oqx::intersect_Edge_Face(oqx::make_edge(ray), face);
    }
    default:
      return std::nullopt;
  }
}

void VYxCacheFaceSelection::UpdateForInferSelection() {
  if (m_updatedForInference) return;
  const auto points = IntersectRay();
  // The flag is still unset here, so a later call tries again.
  if (!points) return;
  m_updatedForInference = true;
  if (points->empty()) return;

  const OgmPoint3d eye = GetCacheSelectionContext().GetBoundedRay().pointOnLine();
  // The hits are not sorted by distance: with hits 7, 3 and 9 away from the eye, the one at 3 is
  // taken. The empty check above is what allows the dereference.
  const OgmPoint3d nearest = *std::ranges::min_element(
      *points, std::less{}, [&](const OgmPoint3d& point) { return point.distanceTo(eye); });
  SetClosestPoint(nearest);
  CacheSelectionContext().AddIntersectPoint(nearest);
  const auto type = GetGeomType();
  if (!VYxFaceSelection::GetNormal() && (type == EGeomType::kPlane || type == EGeomType::kSplineSurface)) {
    if (const OQxFACE face = Face()) SetNormal(oqx::face_normal(face, nearest));
  }
}

// The qualified base getter reads the stored value without coming back into this override.
std::optional<OgmVector3d> VYxCacheFaceSelection::GetNormal() const {
  if (!VYxFaceSelection::GetNormal()) const_cast<VYxCacheFaceSelection*>(this)->UpdateForInferSelection();
  return VYxFaceSelection::GetNormal();
}

std::optional<OQxAxis> VYxCacheFaceSelection::GetAxis() const {
  if (!VYxFaceSelection::GetAxis()) const_cast<VYxCacheFaceSelection*>(this)->UpdateForInferSelection();
  return VYxFaceSelection::GetAxis();
}

// The ray update stores a centre for spheres only; the other curved shapes get an axis instead.
std::optional<OgmPoint3d> VYxCacheFaceSelection::GetCenter() const {
  if (!VYxFaceSelection::GetCenter()) const_cast<VYxCacheFaceSelection*>(this)->UpdateForInferSelection();
  return VYxFaceSelection::GetCenter();
}

NZxPathedObject VYxCacheFaceSelection::OnTarget() const {
  if (auto target = GetCachedPathedObject(Currency())) return std::move(*target);
  return VYxFaceSelection::OnTarget();
}

bool VYxCacheFaceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = SelectionCast<VYxCacheFaceSelection>(&other);
  return same && IsSamePick(*same);
}

// Faces flagged to keep their colors are drawn without the highlight, even when the caller asks
// for it.
void VYxCacheFaceSelection::Draw(GJxGraphicsContext& context, bool highlight) {
  KQxCachedSelInterface::Draw(context, highlight && !IsPrivateFlagOn(GJxSelection::kKeepColors));
}

std::unique_ptr<OgmEntity3d> VYxCacheFaceSelection::AllocOgmRep() const {
  if (auto cached = BuildOgmRep()) return cached;
  return VYxFaceSelection::AllocOgmRep();
}
