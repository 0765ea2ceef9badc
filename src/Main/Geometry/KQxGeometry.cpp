#include "src/Main/Geometry/KQxGeometry.h"

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Selections/Meshes/KQxMeshSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

constexpr OgmTol kParallelTolerance(OgmContext::gTol.equalPoint(), oqx::get_resabs());

std::optional<WNxUnitComplex> UnitOf(KQxGeometry::EUnitKind kind, const WNxUnitSystem& system) {
  using enum KQxGeometry::EUnitKind;
  switch (kind) {
    case kAngle:
      return system.InstanceAngle();
    case kArea:
      return WNxUnitComplex(system.Length(), 2);
    case kVolume:
      return WNxUnitComplex(system.Length(), 3);
    case kMass:
      return system.InstanceMass();
    default:
      return kind < kVolume ? std::optional(system.InstanceLength()) : std::nullopt;
  }
}

}  // namespace

KQxGeometry::KQxGeometry(const SmartPtr<GJxSelection>& selection, KQxSpace space, Vectors vectors)
    : m_space(space), m_vectors(vectors) {
  SetSelection(selection);
}

void KQxGeometry::SetSelection(const SmartPtr<GJxSelection>& selection) {
  m_selection = SelectionCast<KQxMeasureableSelection>(selection);
  if (!m_selection) return;
  m_selection->SetUseVectors(m_vectors == Vectors::kAsVectors);
  m_selection->SetTypes();
  m_mainType = m_selection->GetMainType();
  m_subType = m_selection->GetSubType();
  m_geomType = m_selection->GetRdGeomType();
  m_is2dCurve = m_selection->Is2dCurve();
  m_is3dCurve = m_selection->Is3dCurve();
}

bool KQxGeometry::Is(EMainType mainType, std::initializer_list<ESubType> subTypes) const {
  return m_selection && m_mainType == mainType && (std::empty(subTypes) || std::ranges::count(subTypes, m_subType));
}

bool KQxGeometry::HasValidAngleTo(const KQxGeometry& other) const {
  return IsLinear() && other.IsLinear() && !IsPoint() && !other.IsPoint();
}

bool KQxGeometry::IsParallelTo(const KQxGeometry& other) const {
  if (!m_selection || !other.m_selection) return false;
  if (IsPoint() || other.IsPoint()) return true;
  const auto mine = Direction();
  const auto theirs = other.Direction();
  if (!mine || !theirs) return false;
  return IsPlanar() == other.IsPlanar() ? mine->isParallelTo(*theirs, kParallelTolerance)
                                        : mine->isPerpendicularTo(*theirs, kParallelTolerance);
}

std::optional<OgmVector3d> KQxGeometry::Direction() const {
  if (IsPlanar()) {
    if (const auto plane = MakePlane()) return plane->normal();
  } else if (IsStraight()) {
    if (const auto line = MakeLine()) return line->direction();
    if (const auto segment = MakeLineSeg()) return segment->direction();
  }
  return std::nullopt;
}

OgmMatrix3d KQxGeometry::ToSpace() const {
  if (m_space == KQxSpace::kLocal) return {};
  // The node of a work feature has coordinates of its own, which its selection does not use.
  const GJxScenePath& path = m_selection->GetSelectedPath();
  return path.Top().IsKindOf<KQxWorkGeometryNode>() ? KQxWorkFeatureSelection::ComponentXformOf(path)
                                                    : m_selection->NetXform();
}

OgmPoint3d KQxGeometry::GetSelectionPoint() const {
  if (!m_selection) return {};
  // The pick on an entity of an underlay is in the entity's own coordinates, in either space.
  const auto* const entity = SelectionCast<KQxPlwnEntityNodeSelectionBase>(m_selection.Get());
  const OgmPoint3d point =
      entity ? entity->GetPlwnTransformMatrix() * m_selection->ClosestPoint() : m_selection->ClosestPoint();
  return ToSpace() * point;
}

std::unique_ptr<OgmCurve3d> KQxGeometry::MakeCurve(KQxCurveExtent extent) const {
  return m_selection ? m_selection->MakeCurve(m_subType, extent, m_space) : nullptr;
}

std::unique_ptr<OgmPlane> KQxGeometry::MakePlane() const {
  const auto* const face = SelectionCast<VYxFaceSelection>(m_selection);
  auto normal = face ? face->GetNormal() : std::nullopt;
  // A face fitted to a mesh is always there to ask; only a flat one has a plane.
  if (const auto* const onMesh = SelectionCast<KQxMeshFaceSelection>(m_selection)) {
    const OQxFACE fitted = onMesh->Face();
    if (!fitted || !oqx::is_PlanarFace(fitted)) return nullptr;
    normal = oqx::plane_normal(fitted);
  }
  if (!normal) return OgmCast<OgmPlane>(MakeSurface());
  return std::make_unique<OgmPlane>(OgmTransformed(OgmPlane({}, *normal), ToSpace()));
}

std::unique_ptr<OgmSurface> KQxGeometry::MakeSurface() const {
  if (!m_selection || m_subType == ESubType::kNone) return nullptr;
  // A class of selection that knows its surface says so.
  if (auto surface = m_selection->MakeSurface(m_space)) return surface;
  if (auto plane = m_selection->MakePlane(m_space)) return plane;

  if (const auto* const face = SelectionCast<VYxFaceSelection>(m_selection)) {
    auto surface = oqx::make_surface(face->Face());
    if (surface) surface->transformBy(ToSpace());
    return surface;
  }
  if (const auto* const work = SelectionCast<KQxWorkplaneSelection>(m_selection); work && work->GetWorkplane()) {
    return std::make_unique<OgmPlane>(OgmTransformed(work->GetWorkplane()->GetPlane(), ToSpace()));
  }
  if (const auto* const normal = SelectionCast<VYxFaceNormalSelection>(m_selection)) {
    const OgmVector3d outward =
        normal->HasVector() ? normal->Vector() : oqx::face_normal(normal->Face(), normal->ClosestPoint());
    return std::make_unique<OgmPlane>(GetSelectionPoint(), ToSpace() * (normal->IsFlipped() ? -outward : outward));
  }
  if (const auto* const face = SelectionCast<KQxMeshFaceSelection>(m_selection)) {
    std::unique_ptr<OgmSurface> surface = oqx::make_surface(face->Face());
    if (const auto* const plane = surface ? surface->as<OgmPlane>() : nullptr) {
      // Turned to face as the pick found the face facing.
      OgmVector3d found;
      if (face->GetNormal(found) && !found.isZeroLength() && plane->normal().dotProduct(found) < 0) {
        surface = std::make_unique<OgmPlane>(plane->pointOnPlane(), -plane->normal());
      }
    }
    if (surface) surface->transformBy(ToSpace());
    return surface;
  }
  if (const auto* const normal = SelectionCast<KQxMeshFaceNormalSelection>(m_selection);
      normal && normal->HasVector()) {
    const OgmVector3d outward = normal->IsFlipped() ? -normal->Vector() : normal->Vector();
    return std::make_unique<OgmPlane>(ToSpace() * normal->ClosestPoint(), ToSpace() * outward);
  }
  return nullptr;
}

std::optional<OgmVector3d> KQxGeometry::MakeVector() const {
  if (const auto* const onBody = SelectionCast<VYxVectorSelectionBase>(m_selection)) return onBody->Vector();
  if (const auto* const inSketch = SelectionCast<KVxVectorSelection>(m_selection)) return inSketch->Vector();
  // Of an underlay line, through the transforms above it whatever the space.
  if (const auto* const line = SelectionCast<KQxPlwnLineVectorSelection>(m_selection)) {
    return line->Vector(KQxSpace::kWorld);
  }
  if (const auto* const onMesh = SelectionCast<KQxMeshVectorSelectionBase>(m_selection);
      onMesh && onMesh->HasVector()) {
    return onMesh->Vector();
  }
  if (const auto* const work = SelectionCast<KQxWorkGeomVectorSelection>(m_selection)) {
    const OgmMatrix3d matrix = KQxWorkFeatureSelection::ComponentXformOf(work->GetPath());
    const double sense = work->IsFlipped() ? -1 : 1;
    if (const auto axis = ZObRef<WNxLine3>::DynamicCast(work->GetGeometry()))
      return matrix * axis->GetLine3().direction() * sense;
    if (const auto plane = ZObRef<WNxPlane>::DynamicCast(work->GetGeometry()))
      return matrix * plane->GetPlane().normal() * sense;
  }
  return std::nullopt;
}

std::unique_ptr<OgmEntity3d> KQxGeometry::MakeOgmGeometry() const {
  if (IsPoint()) return std::make_unique<OgmPosition3d>(MakePoint());
  if (IsCurve()) return MakeCurve(KQxCurveExtent::kFull);
  if (IsSurface()) return MakeSurface();
  const auto vector = Is(EMainType::kVector) ? MakeVector() : std::nullopt;
  return vector ? std::make_unique<OgmPosition3d>(OgmPoint3d() + *vector) : nullptr;
}

double KQxGeometry::MakeValue(EValue which) const {
  if (!m_selection) return 0;
  const auto* const face = SelectionCast<VYxFaceSelection>(m_selection);
  switch (which) {
    case EValue::kOwn:
      return m_selection->MakeValue();
    case EValue::kAllLoops:
      return face ? face->MakeLoopValue(VYxFaceSelection::ELoops::kAll) : m_selection->MakeValue();
    case EValue::kOuterLoop:
      return face ? face->MakeLoopValue(VYxFaceSelection::ELoops::kOuter) : 0;
  }
  return 0;
}

void KQxGeometry::SetUnits(double value, EUnitKind kind, CString& text, int16_t precision, Zeros zeros) {
  const ZPxSceneDoc* const doc = QHxDocUtil::GetActiveServerDocument();
  if (!doc) return;
  // The context holds a copy of the document's settings, so what is switched here stays here.
  WNxUnitContext context(doc->GetUnitMgr());
  const auto unit = UnitOf(kind, context.CurrentUnitSystem());
  if (!unit) return;
  if (zeros == Zeros::kTrimmed) context.DisplaySettings().SetTrailingZero(false);
  // Only a product of lengths is written as one unit with a power.
  if (kind == EUnitKind::kArea || kind == EUnitKind::kVolume) context.DisplaySettings().SetCompressUnits(true);
  text = CString(WNxUnitUtil::ConvertAndDisplayDouble(context, *unit, value, precision));
}
