/*
 * Supplies the shared behaviour of measurable selections: classification on request, empty
 * geometry by default, and helpers that turn a point or curve into a modeler body. The type
 * getters run the virtual `SetTypes` when the value they hold is still a placeholder, then return
 * what it stored. The body helpers build on the virtual `MakePoint` and `MakeCurve`, so a derived
 * selection that overrides those gets matching bodies from them.
 */
#include "src/Scene/Selections/KQxMeasureableSelection.h"

#include "host/Geometry/OgmPlane.h"
#include "host/Modeler/OQxMeshData.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/GJxSceneNode.h"
#include "src/Main/Scenes/KQxPathUtil.h"

namespace {

// A path outside the cache passes through unchanged. A failed conversion gives an empty path, so
// callers do not work on a half-filled one.
GJxScenePath RealPathOf(const GJxScenePath& path) {
  if (!KQxPathUtil::IsCachePath(path)) return path;
  GJxScenePath real;
  return KQxPathUtil::CachePathToRealPath(path, real) ? real : GJxScenePath();
}

}  // namespace

void KQxMeasureableSelection::ClassifyIf(bool needed) const {
  // The types are a cache, and no selection is a constant object.
  if (needed) const_cast<KQxMeasureableSelection*>(this)->SetTypes();
}

KQxMeasureableSelection::EMainType KQxMeasureableSelection::GetMainType() const {
  ClassifyIf(m_mainType == EMainType::kOnDemand);
  return m_mainType;
}

KQxMeasureableSelection::ECurveSubType KQxMeasureableSelection::GetSubType() const {
  using enum ECurveSubType;
  // The placeholders are 7, 11 and 9, and the main types share these numbers: a stored `kEllipse`
  // (7) runs `SetTypes` as well, so an override must be repeatable.
  ClassifyIf(m_subType == kPointOnDemand || m_subType == kCurveOnDemand || m_subType == kSurfaceOnDemand);
  return m_subType;
}

WNxGeometry::GeomEnum KQxMeasureableSelection::GetRdGeomType() const {
  ClassifyIf(m_geomType == GeomEnum::kUnclassified);
  return m_geomType;
}

void KQxMeasureableSelection::SetTypes() {
  StoreTypes(EMainType::kNone, ECurveSubType::kNone, GeomEnum::kUnclassified);
  m_is2dCurve = m_is3dCurve = false;
}

void KQxMeasureableSelection::StoreTypes(EMainType mainType, ECurveSubType subType, GeomEnum geomType) {
  m_mainType = mainType;
  m_subType = subType;
  m_geomType = geomType;
}

std::unique_ptr<OgmPlane> KQxMeasureableSelection::MakePlane(KQxSpace) const { return nullptr; }

std::unique_ptr<OgmSurface> KQxMeasureableSelection::MakeSurface(KQxSpace) const { return nullptr; }

OQxMeshData KQxMeasureableSelection::MakeMeshData() const { return {}; }

OgmMatrix3d KQxMeasureableSelection::MatrixTo(KQxSpace space) const {
  return space == KQxSpace::kLocal ? OgmMatrix3d() : GetSelectedPath().NetXform();
}

OQxBODY KQxMeasureableSelection::ConvertOgmCurve3dToOQxBODY(const OgmCurve3d* curve, OQxPartition& partition) {
  if (!curve) return {};
  // The partition has to be active before the edge is made, because the modeler builds into the
  // active one.
  const OQxSetActivePartition active(partition);
  return oqx::get_body(oqx::make_edge(*curve));
}

OQxBODY KQxMeasureableSelection::MakePointBody() const {
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  return oqx::create_sphere(NetXform() * MakePoint(KQxSpace::kLocal));
}

OQxBODY KQxMeasureableSelection::MakeCurveBody(ECurveSubType subType) const {
  // The temporary curve lives until the end of this statement, so the raw pointer stays valid for
  // the whole call.
  return ConvertOgmCurve3dToOQxBODY(MakeCurve(subType, KQxCurveExtent::kBounded, KQxSpace::kWorld).get(),
                                    OQxScratchPartition::GetScratchPartition());
}

GJxScenePath KQxMeasureableSelection::GetLocalScenePathOf(const GJxScenePath& head) const {
  GJxScenePath local = RealPathOf(head), rest = RealPathOf(GetSelectedPath());
  if (!rest.MakeRelativeTo(local) || !rest.Root()) return {};
  for (const auto& node : rest) {
    // With head A/B and selected path A/B/C/D/E, where D is a component node, the result is A/B/C.
    if (node->IsComponentNode()) break;
    local.Push(node);
  }
  return local;
}
