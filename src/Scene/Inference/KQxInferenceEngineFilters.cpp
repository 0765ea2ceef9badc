// What kind of geometry a pick is, and what the next pick may be.

#include "host/Foundation/Selection/ZPxSelectionFilter.h"
#include "host/Foundation/Selection/ZPxSelectionSet.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/OZxZJxSelectionUtil.h"
#include "host/Kernel/Sketch/WNxGeometry2.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Scene/Inference/KQxInferenceEngine.h"
#include "src/Scene/Inference/KQxSelectionClass.h"
#include "src/Scene/Selections/Interfaces/KQxCompInterfaceSelection.h"
#include "src/Scene/Selections/Meshes/KQxMeshEdgeSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"
#include "src/Scene/Selections/Meshes/KQxMeshVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheEdgeSelections.h"
#include "src/Scene/Selections/Parts/VYxCacheFaceSelection.h"
#include "src/Scene/Selections/Parts/VYxCacheVectorSelections.h"
#include "src/Scene/Selections/Parts/VYxEdgeArcSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"
#include "src/Scene/Selections/Sketches/KVxCurveSelections.h"
#include "src/Scene/Selections/Sketches/KVxPointSelections.h"
#include "src/Scene/Selections/Underlays/KQxPlwnEntitySelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkGeomVectorSelection.h"

namespace {

using Engine = KQxInferenceEngine;
using enum KQxInferenceEngine::EFilterType;
using EGeomType = OQxGeometryType;
using ConstrType = KQxInferenceEngine::ConstrType;

// Elliptical cylinders and cones count as their round counterparts. A surface type outside the
// list gives `kNoFilter`, the same answer as a null pick, so `GetFilterDefinition` then treats the
// other set as if it held nothing.
Engine::EFilterType SurfaceKind(EGeomType type) {
  switch (type) {
    case EGeomType::kPlane:
      return kPlaneFilter;
    case EGeomType::kCylinder:
    case EGeomType::kEllipticalCylinder:
      return kCylinderFilter;
    case EGeomType::kCone:
    case EGeomType::kEllipticalCone:
      return kConeFilter;
    case EGeomType::kSphere:
      return kSphereFilter;
    case EGeomType::kSplineSurface:
      return kSplineSurfaceFilter;
    case EGeomType::kTorus:
      return kTorusFilter;
    default:
      return kNoFilter;
  }
}

Engine::EFilterType EdgeKind(EGeomType type) {
  switch (type) {
    case EGeomType::kLine:
      return kLineFilter;
    case EGeomType::kCircle:
    case EGeomType::kEllipse:
      return kCircleFilter;
    case EGeomType::kSplineCurve:
      return kOtherCurveFilter;
    default:
      return kNoFilter;
  }
}

/// A vector along an edge has no kind when the edge is not straight or round.
Engine::EFilterType EdgeVectorKind(EGeomType type) {
  const Engine::EFilterType kind = EdgeKind(type);
  // A plain spline edge keeps `kOtherCurveFilter`, but a vector on it drops to `kNoFilter`. Lines
  // and circles pass through unchanged.
  return kind == kOtherCurveFilter ? kNoFilter : kind;
}

// Only cylinders, cones and tori keep their kind here; a plane, sphere or spline surface becomes
// `kNoFilter`. Elliptical cylinders and cones pass too, because `SurfaceKind` has already folded
// them in.
Engine::EFilterType AxisVectorKind(EGeomType type) {
  const Engine::EFilterType kind = SurfaceKind(type);
  return kind == kCylinderFilter || kind == kConeFilter || kind == kTorusFilter ? kind : kNoFilter;
}

EGeomType GeomTypeOf(const GJxSelection& selection) {
  // The cast is to a reference, so a pick of another class throws `std::bad_cast` instead of
  // giving null. Call this only after the class test in `GetSelectionType`; mesh picks go through
  // `MeshTypeOf`.
  return dynamic_cast<const VYxBodyNodeSelection&>(selection).GetGeomType();
}

/// The type that a pick on a mesh stores.
EGeomType MeshTypeOf(const GJxSelection& selection) {
  return dynamic_cast<const KQxMeshBodyNodeSelection&>(selection).GetGeomType();
}

/// The kind of the geometry that a component interface stands on, by the kernel's geometry value.
Engine::EFilterType InterfaceKind(const KQxCompInterfaceSelection& selection) {
  WNxGeometry::GeomEnum geometry;
  // `geometry` has no initial value, so it may be read only after this call succeeds.
  if (!selection.GetGeomEnum(&geometry)) return kNoFilter;
  // Several values share one kind, for example 1 and 8 both give a line, and a value not listed,
  // such as 16, gives none.
  switch (static_cast<int32_t>(geometry)) {
    case 0:
    case 7:
      return kPointFilter;
    case 1:
    case 8:
      return kLineFilter;
    case 2:
    case 9:
      return kCircleFilter;
    case 13:
    case 20:
      return kPlaneFilter;
    case 14:
      return kCylinderFilter;
    case 15:
      return kConeFilter;
    case 17:
      return kTorusFilter;
    case 18:
      return kSphereFilter;
    case 21:
      return kSplineSurfaceFilter;
    default:
      return kNoFilter;
  }
}

Engine::EFilterType SketchCurveKind(const GJxSelection& selection) {
  const auto& curve = dynamic_cast<const KVxCurveSelection&>(selection);
  // There are just two outcomes: a curve that casts to `WNxArc2` is a circle, and any other curve
  // is treated as a line.
  return ZObRef<WNxArc2>::DynamicCast(curve.GetCurve()) ? kCircleFilter : kLineFilter;
}

/// A whole underlay entity is a line or a circle by the innermost item of its display list.
Engine::EFilterType PlwnEntityKind(const GJxSelection& selection) {
  // Both classes that `GetSelectionType` sends here must cast to `KQxPlwnEntityNodeSelection`, or
  // the reference cast throws.
  const auto leaf = dynamic_cast<const KQxPlwnEntityNodeSelection&>(selection).GetLeaf();
  if (ZObRef<GJxDisplayListLine>::DynamicCast(leaf)) return kLineFilter;
  if (ZObRef<GJxDisplayListArc>::DynamicCast(leaf) || ZObRef<GJxDisplayListCircle>::DynamicCast(leaf) ||
      ZObRef<GJxDisplayListEllipArc>::DynamicCast(leaf) || ZObRef<GJxDisplayListEllipse>::DynamicCast(leaf)) {
    return kCircleFilter;
  }
  return kNoFilter;
}

}  // namespace

// The tests run from top to bottom and the first match decides. `mode` matters only for the two
// axis classes that come from circles, one of sketches and one of underlays; every other pick
// gives the same kind in both modes.
Engine::EFilterType Engine::GetSelectionType(const SelPtr& selection, ESelectionFromType mode) {
  if (!selection) return kNoFilter;
  const GJxSelection& pick = *selection;
  if (IsExactly<VYxFaceSelection, VYxCacheFaceSelection>(pick)) return SurfaceKind(GeomTypeOf(pick));
  if (IsExactly<KQxMeshFaceSelection>(pick)) return SurfaceKind(MeshTypeOf(pick));
  if (IsExactly<VYxEdgeSelection, VYxCacheEdgeSelection>(pick)) return EdgeKind(GeomTypeOf(pick));
  if (IsExactly<KQxMeshEdgeSelection>(pick)) return EdgeKind(MeshTypeOf(pick));
  // Midpoints are points whatever edge or curve they lie on, so the geometry type is not asked.
  if (IsExactly<VYxEdgeMidpointSelection, KQxMeshEdgeMidPointSelection, KVxPointSelection, KVxMidPointSelection>(
          pick)) {
    return kPointFilter;
  }
  if (IsExactly<KVxCircleAxisSelection>(pick)) return mode == kAsSelf ? kLineFilter : kCircleFilter;
  if (IsExactly<KVxCircleNormalSelection>(pick)) return kCircleFilter;
  // The pointer cast guards the reference cast in `SketchCurveKind`, which would throw if the type
  // ID matched but the class did not.
  if (pick.IsKindOf(KVxCurveSelection::SelectionTypeID()) && dynamic_cast<const KVxCurveSelection*>(&pick)) {
    return SketchCurveKind(pick);
  }
  if (IsExactly<KQxPlwnLinePointSelection, KQxPlwnEllipArcCenterPointSelection>(pick)) return kPointFilter;
  if (IsExactly<KQxPlwnLineVectorSelection>(pick)) return kLineFilter;
  if (IsExactly<KQxPlwnEllipArcAxisSelection>(pick)) return mode == kAsSelf ? kLineFilter : kCircleFilter;
  if (IsExactly<KQxPlwnEllipArcNormalSelection>(pick)) return kCircleFilter;
  if (IsExactly<KQxPlwnEntityNodeSelection, KQxPlwnComplexEntitySegmentSelection>(pick)) return PlwnEntityKind(pick);
  if (IsExactly<VYxVertexSelection, KQxMeshVertexSelection, VYxEdgeCenterPointSelection,
                KQxMeshEdgeCenterPointSelection>(pick)) {
    return kPointFilter;
  }
  // An axis is a line whatever face it belongs to, whereas an axis vector, tested further down,
  // keeps the kind of its surface. The axis of a cylinder is thus `kLineFilter`, its axis vector
  // `kCylinderFilter`.
  if (IsExactly<VYxAxisSelection, KQxMeshAxisSelection>(pick)) return kLineFilter;
  if (IsExactly<VYxCenterPointSelection, KQxMeshCenterPointSelection>(pick)) return kPointFilter;
  // A normal has the kind of its face, so the normal of a planar face is a plane and not a line.
  if (IsExactly<VYxFaceNormalSelection, VYxCachedFaceNormalSelection>(pick)) return SurfaceKind(GeomTypeOf(pick));
  if (IsExactly<KQxMeshFaceNormalSelection>(pick)) return SurfaceKind(MeshTypeOf(pick));
  // The kind is that of the edge: an axis vector on a round edge is a circle in both modes.
  if (IsExactly<VYxEdgeVectorSelection, VYxEdgeAxisVectorSelection>(pick)) return EdgeVectorKind(GeomTypeOf(pick));
  if (IsExactly<KQxMeshEdgeVectorSelection, KQxMeshEdgeAxisVectorSelection>(pick)) {
    return EdgeVectorKind(MeshTypeOf(pick));
  }
  if (IsExactly<VYxAxisVectorSelection>(pick)) return AxisVectorKind(GeomTypeOf(pick));
  if (IsExactly<KQxMeshAxisVectorSelection>(pick)) return AxisVectorKind(MeshTypeOf(pick));
  if (IsExactly<KVxLineVectorSelection>(pick)) return kLineFilter;
  if (pick.IsKindOf(KQxWorkplaneSelection::SelectionTypeID()) || IsExactly<KQxWorkPlaneNormalSelection>(pick)) {
    return kPlaneFilter;
  }
  if (pick.IsKindOf(KQxWorkaxisSelection::SelectionTypeID()) || IsExactly<KQxWorkAxisVectorSelection>(pick)) {
    return kLineFilter;
  }
  if (pick.IsKindOf(KQxWorkpointSelection::SelectionTypeID())) return kPointFilter;
  // The answer is the kind of the underlying geometry, never `kJoinletFilter`, so an interface
  // narrows the other pick just as that geometry would.
  if (IsExactly<KQxCompInterfaceSelection>(pick))
    return InterfaceKind(dynamic_cast<const KQxCompInterfaceSelection&>(pick));
  if (IsExactly<VYxLoopSelection>(pick)) return kLoopFilter;
  return kNoFilter;
}

uint32_t Engine::GetFilterDefinition(size_t index) const {
  // Taken as the source, the axis of a sketch circle counts as a circle. For a tangent it
  // therefore leads to 0x1000E and not to the 0x10004 of a straight line.
  const EFilterType other = OtherKind(index, kAsSource);
  uint32_t filter = 0;
  // The switch works on the integer value so that types 9 and 13, written as plain numbers, can
  // stand beside the named ones.
  switch (static_cast<int32_t>(m_constraintType)) {
    case int32_t(ConstrType::kMate):
      if (!m_mateOpposed) {
        // Without the opposed solution only planes can be picked, whatever the other pick is.
        filter = kPlaneFilter;
      } else if (other == kCylinderFilter || other == kConeFilter || other == kSphereFilter) {
        filter = other;
      } else {
        // The mask holds points, lines, circles, planes, cylinders, cones, spheres, tori, other
        // curves and loops; only spline surfaces are left out of the geometric kinds.
        filter = 0xCF000F;
      }
      break;
    case int32_t(ConstrType::kFlush):
      break;
    case int32_t(ConstrType::kAngle):
      // Lines, circles, planes, cylinders, cones and tori: 0xE is 0x2 + 0x4 + 0x8, and 0xB0000 is
      // 0x10000 + 0x20000 + 0x80000. The three motion types use the same mask.
      filter = 0xB000E;
      break;
    case int32_t(ConstrType::kTangent):
      // The mask depends on the other pick: 0x1F0000 stands for all five curved surface kinds, and
      // the low digit adds lines, circles or planes. If the other pick is a point, a loop or
      // another curve, no kind is left to pick.
      switch (other) {
        case kNoFilter:
        case kCylinderFilter:
          filter = 0x1F000E;
          break;
        case kLineFilter:
          filter = 0x10004;
          break;
        case kCircleFilter:
          filter = 0x1000E;
          break;
        case kPlaneFilter:
          filter = 0x1F0004;
          break;
        case kConeFilter:
        case kSphereFilter:
        case kTorusFilter:
        case kSplineSurfaceFilter:
          filter = 0x1F0008;
          break;
        default:
          break;
      }
      break;
    case int32_t(ConstrType::kInsert):
      // The mask of the angle without the torus: lines, circles, planes, cylinders and cones.
      filter = 0x3000E;
      break;
    case int32_t(ConstrType::kRotationRotation):
    case int32_t(ConstrType::kRotationTranslation):
    case int32_t(ConstrType::kTranslationTranslation):
      filter = 0xB000E;
      break;
    case 9:
      filter = 0x1F0008;
      break;
    case 13:
      filter = kType13Filter;
      break;
    case int32_t(ConstrType::kSymmetry):
      // The third pick must be a plane and does not depend on the first two.
      if (index >= 2) {
        filter = kPlaneFilter;
        break;
      }
      switch (other) {
        case kPointFilter:
          // Points, lines, circles, spheres and tori.
          filter = 0xC0007;
          break;
        case kLineFilter:
          filter = 0xB0006;
          break;
        // Only an axis that came from a circle, which is a line when taken as itself.
        case kCircleFilter:
          // `KVxCircleAxisSelection` is a line as itself and a circle by source, so it gets the
          // mask of a line. A round edge is a circle in both modes and gets 0.
          filter = OtherKind(index, kAsSelf) == kLineFilter ? 0xB0006 : 0;
          break;
        case kPlaneFilter:
          filter = kPlaneFilter;
          break;
        case kCylinderFilter:
          filter = kCylinderFilter;
          break;
        case kSphereFilter:
          filter = kSphereFilter;
          break;
        default:
          // Used when there is no other pick, and also when it is a cone, a torus or some other
          // kind without a case. It allows everything but spline surfaces, other curves and loops.
          filter = 0xF000F;
          break;
      }
      break;
    default:
      break;
  }
  // The bit is added on top of any type's mask, even an empty one: a flush ends up as 0x200000 and
  // type 13 as 0x1200000. The third pick does not get it.
  if (m_joinletSelectionEnabled && index < 2) filter |= kJoinletFilter;
  return filter;
}

// Each false answer comes before the filter is touched, so a caller that gets false still has the
// filter it passed in.
bool Engine::AddFilterForPickedComponent(ZPxSelectionFilter* filter, SmartPtr<ZPxSelection> selection) const {
  const auto* const pick = dynamic_cast<const GJxSelection*>(selection.Get());
  const auto* const service = GetStaticInterface<OZxZJxSelectionUtil>();
  if (!filter || !pick || !service || !m_document) return false;
  GJxScenePath component;
  if (!service->GetComponentPath(pick->GetPath(), *m_document, component)) return false;
  // In a light-weight scene the picks lie on the cached graphics, and so must the component.
  if (GJxScenePath cached; m_document->IsLWResolvedState() && KQxPathUtil::RealPathToCachePath(component, cached)) {
    component = std::move(cached);
  }
  // If the scene is not light-weight, or the conversion to a cached path fails, the real path is
  // used here.
  service->AddComponentFilter(*filter, component);
  return true;
}

bool Engine::IsAllowChangeClosePoint(const SelPtr& selection) {
  // A null selection answers true, so callers need not test for one first.
  return !selection || !(selection->IsKindOf(KQxMeshFaceSelection::SelectionTypeID()) ||
                         selection->IsKindOf(KQxMeshEdgeSelection::SelectionTypeID()) ||
                         selection->IsKindOf(KQxMeshVertexSelection::SelectionTypeID()));
}
