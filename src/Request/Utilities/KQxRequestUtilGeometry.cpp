#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "src/Main/KQxUtil.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Sketches/K3xGeomSelections.h"
#include "src/Scene/Selections/Sketches/KVxConstraintSelections.h"
#include "src/Scene/Selections/Sketches/KVxSketchSelection.h"
#include "src/Scene/Selections/WorkFeatures/KQxWorkFeatureSelections.h"

namespace {

using Geometry = KQxRequestUtil::Geometry;

/// Where new geometry goes, and the way from there to what was picked.
struct Place {
  ZObRef<WNxFragment> fragment;
  WNxOccurrencePath path;
};

/// Calls `make(picked, place)` for a selection of that class that lies within the component.
template <class Selection>
Geometry MakeFrom(const GJxSelection* selection, const ZObRef<WNxComponent>& component, const auto& make) {
  const auto* const picked = SelectionCast<Selection>(selection);
  const auto path = picked && component ? KQxUtil::GetOccurrence(component, picked) : std::nullopt;
  return path ? Geometry(make(*picked, Place{component->GetFragment(), *path})) : nullptr;
}

}  // namespace

ZObRef<WNxSketch> KQxRequestUtil::GetSketchFromSelection(const GJxSelection* selection) {
  if (const auto* const whole = SelectionCast<KVxSketchObjectSelection>(selection)) return whole->GetSketch();
  if (const auto* const member = SelectionCast<KVxSketchGeomSelection>(selection)) return member->GetSketch();
  if (const auto* const text = SelectionCast<KQxSketchTextSelection>(selection)) return text->GetSketch();
  if (const auto* const whole = SelectionCast<K3xSketch3dObjectSelection>(selection)) return whole->GetSketch3d();
  if (const auto* const member = SelectionCast<K3xSketch3dGeomSelection>(selection)) return member->GetSketch3d();
  // TODO(WNxAssemblySketch): the selection of the sketch of an assembly feature gives that.
  return nullptr;
}

Geometry KQxRequestUtil::MakeGeometryFromSketchPointSelection(const GJxSelection* selection, Component component) {
  return MakeFrom<KVxSketchGeomSelection>(selection, component, [](const auto& point, const Place& in) {
    return WNxGeomUtil::MakePoint(in.fragment, in.path, point.GetSketchGeomOccGeom());
  });
}

Geometry KQxRequestUtil::MakeGeometryFromSketchMidPointSelection(const GJxSelection* selection, Component component) {
  return MakeFrom<KVxSketchGeomSelection>(selection, component, [](const auto& curve, const Place& in) {
    return WNxGeomUtil::MakeMidpoint(in.fragment, in.path, curve.GetSketchGeomOccGeom());
  });
}

Geometry KQxRequestUtil::MakeGeometryFromSketchEllipseSelection(const GJxSelection* selection, Component component) {
  return MakeFrom<KVxSketchGeomSelection>(selection, component, [](const auto& curve, const Place& in) {
    const WNxICurve2 ellipse(WNxSketchView<WNxEllipticArc2>(curve.GetSketchGeomOccGeom()));
    return ellipse ? WNxGeomUtil::MakePoint(in.fragment, in.path, ellipse.GetCenterSOG()) : nullptr;
  });
}

Geometry KQxRequestUtil::MakeGeometryFromSketch3dPointSelection(const GJxSelection* selection, Component component) {
  return MakeFrom<K3xPointSelection>(selection, component, [](const auto& point, const Place& in) {
    return WNxGeomUtil::MakePoint(in.fragment, in.path, point.GetPoint());
  });
}

Geometry KQxRequestUtil::MakeGeometryFromVertexSelection(const GJxSelection* selection, Component component) {
  return MakeFrom<VYxVertexSelection>(selection, component, [](const VYxVertexSelection& vertex, const Place& in) {
    return WNxGeomUtil::MakePoint(in.fragment, WNxGeomUtil::Picked(in.path, vertex.GetComponent(), vertex.Vertex()));
  });
}

Geometry KQxRequestUtil::MakeGeometryFromWorkpointSelection(const GJxSelection* selection, Component component) {
  return MakeFrom<KQxWorkpointSelection>(selection, component, [](const auto& point, const Place& in) {
    return WNxGeomUtil::MakePoint(in.fragment, in.path, point.GetWorkpoint());
  });
}
