/*
 * Makes geometry in a component's fragment that refers to what was picked. Each `MakeGeometryFrom`
 * function names the selection class it accepts and passes a small maker to `MakeFrom`, which
 * casts the selection, finds the path from the component to the pick and settles the fragment. The
 * maker runs only after that has succeeded, so it needs no checks of its own for the selection or
 * the component. Origin picks on a face go on to `PointOnFace`, which decides by the kind of
 * surface and the snapped point. Where a step does not apply, the result is null.
 */
#include "host/Kernel/Geometry/WNxGeomUtil.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Main/KQxUtil.h"
#include "src/Request/Utilities/KQxRequestUtil.h"
#include "src/Scene/Selections/Joints/KQxOriginEdgeSelections.h"
#include "src/Scene/Selections/Joints/KQxOriginFaceSelections.h"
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
/// The geometry goes into `fragment` when that is given, else into the component's.
template <class Selection>
Geometry MakeFrom(const GJxSelection* selection, const ZObRef<WNxComponent>& component, const auto& make,
                  const ZObRef<WNxFragment>& fragment = nullptr) {
  const auto* const picked = SelectionCast<Selection>(selection);
  // Both are tested first, so a selection of another class and a missing component end the same
  // way as a pick that lies outside the component: without a path.
  const auto path = picked && component ? KQxUtil::GetOccurrence(component, picked) : std::nullopt;
  // A path exists only if the component does, which is why it can be dereferenced here. The
  // conversion to `Geometry` lets makers return more specific references, such as points.
  return path ? Geometry(make(*picked, Place{fragment ? fragment : component->GetFragment(), *path})) : nullptr;
}

/// The point of `edge` nearest to the origin's pick point; none without an edge.
ZObRef<WNxPoint3> PointOnEdge(const Place& in, const KQxOriginSelectionInterface& origin,
                              const ZObRef<WNxComponent>& part, const OQxEDGE& edge) {
  if (!edge) return nullptr;
  return WNxGeomUtil::MakePoint(in.fragment, WNxGeomUtil::Picked(in.path, part, edge), origin.PickPoint());
}

// Decides by the surface of the face first and by the snapped point second. A missing face, or a
// surface of a kind not tested below, gives null.
ZObRef<WNxGeometry3> PointOnFace(const Place& in, const KQxOriginFaceSelectionBase& pick) {
  using namespace KQxOrigin;
  const OQxFACE face = pick.Face();
  if (!face) return nullptr;
  const auto picked = WNxGeomUtil::Picked(in.path, pick.GetComponent(), face);
  const OQxEDGE edge = pick.FacePickPointEdge();
  const EPointSubType subtype = pick.FacePickPointSubType();
  // Kept as a lambda because making the point puts geometry into the fragment. It must run only in
  // the branch that returns it.
  const auto onEdge = [&] { return PointOnEdge(in, pick, pick.GetComponent(), edge); };
  if (oqx::is_PlanarFace(face)) {
    // An edge takes precedence over the subtype, so the slot and centre cases are reached only
    // without one.
    if (edge) return onEdge();
    if (subtype == kSlotMiddle) {
      // The centroid of the edges of a slot is the middle of its centre line.
      const OQxLOOP loop = pick.FacePickPointLoop();
      return loop ? WNxGeomUtil::MakePoint(in.fragment, WNxGeomUtil::Picked(in.path, pick.GetComponent(), loop))
                  : nullptr;
    }
    // A flat face that was snapped to neither an edge, a slot nor its centre gives null.
    return subtype == kPlaneCenter ? WNxGeomUtil::MakeCenterPoint(in.fragment, picked) : nullptr;
  }
  // These surfaces offer only their centre here, so the edge and the subtype are not looked at.
  if (oqx::is_SphericalFace(face) || oqx::is_ToroidalFace(face))
    return WNxGeomUtil::MakeCenterPoint(in.fragment, picked);
  if (oqx::is_CylindricalFace(face) || oqx::is_StronglyConicalFace(face) || oqx::is_ConicalFace(face)) {
    // The distance from the first subtype is the index of the cone point: `kConeStart` itself
    // gives 0, and a subtype two past it gives 2. The enumerators of this range must therefore
    // stay contiguous and in order.
    if (subtype >= kConeStart && subtype <= kConeEnd)
      return WNxGeomUtil::MakeConePoint(in.fragment, picked, subtype - kConeStart, false);
    // This range is counted from its own start, so its indices begin at 0 as well. The last
    // argument is what tells the two ranges apart.
    if (subtype >= kBoxConeStart && subtype <= kBoxConeEnd)
      return WNxGeomUtil::MakeConePoint(in.fragment, picked, subtype - kBoxConeStart, true);
    return onEdge();
  }
  // A point on a spline edge is held as on any other.
  return oqx::is_SplineFace(face) ? onEdge() : nullptr;
}

}  // namespace

ZObRef<WNxSketch> KQxRequestUtil::GetSketchFromSelection(const GJxSelection* selection) {
  // The first cast that succeeds decides. Planar and 3D sketches both come back as the common
  // sketch type, so a caller that needs one kind has to check.
  if (const auto* const whole = SelectionCast<KVxSketchObjectSelection>(selection)) return whole->GetSketch();
  if (const auto* const member = SelectionCast<KVxSketchGeomSelection>(selection)) return member->GetSketch();
  if (const auto* const text = SelectionCast<KQxSketchTextSelection>(selection)) return text->GetSketch();
  if (const auto* const whole = SelectionCast<K3xSketch3dObjectSelection>(selection)) return whole->GetSketch3d();
  if (const auto* const member = SelectionCast<K3xSketch3dGeomSelection>(selection)) return member->GetSketch3d();
  // TODO(WNxAssemblySketch): the selection of the sketch of an assembly feature gives that.
  return nullptr;
}

// The cast accepts sketch geometry in general, the same class as for midpoints and ellipses. It is
// up to the caller to use this one for a picked point.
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
    // A curve that cannot be viewed as an elliptic arc leaves `ellipse` empty and gives null. The
    // new point refers to the sketch geometry of the centre, not to bare coordinates.
    const WNxICurve2 ellipse(WNxSketchView<WNxEllipticArc2>(curve.GetSketchGeomOccGeom()));
    return ellipse ? WNxGeomUtil::MakePoint(in.fragment, in.path, ellipse.GetCenterSOG()) : nullptr;
  });
}

// Points of a 3D sketch have a selection class of their own, so here the cast itself turns curves
// away.
Geometry KQxRequestUtil::MakeGeometryFromSketch3dPointSelection(const GJxSelection* selection, Component component) {
  return MakeFrom<K3xPointSelection>(selection, component, [](const auto& point, const Place& in) {
    return WNxGeomUtil::MakePoint(in.fragment, in.path, point.GetPoint());
  });
}

// A vertex is an entity of the modeler, so it is wrapped together with its component and path.
// Sketch points and work points are handed over directly.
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

// A given `fragment` changes only where the point is stored. The path is still worked out from
// `component`.
Geometry KQxRequestUtil::MakeGeometryFromOriginEdgeSelection(const GJxSelection* selection, Component component,
                                                             const ZObRef<WNxFragment>& fragment) {
  return MakeFrom<KQxOriginEdgeSelectionBase>(
      selection, component,
      [](const KQxOriginEdgeSelectionBase& pick, const Place& in) {
        return PointOnEdge(in, pick, pick.GetComponent(), pick.Edge());
      },
      fragment);
}

Geometry KQxRequestUtil::MakeGeometryFromOriginFaceSelection(const GJxSelection* selection, Component component,
                                                             bool wholeFace, const ZObRef<WNxFragment>& fragment) {
  return MakeFrom<KQxOriginFaceSelectionBase>(
      selection, component,
      [wholeFace](const KQxOriginFaceSelectionBase& pick, const Place& in) -> ZObRef<WNxGeometry3> {
        // Only this branch depends on the snapped point. The whole face is taken regardless of
        // where on it the pick was. The explicit return type of the lambda lets the two returns
        // differ in type.
        if (!wholeFace) return PointOnFace(in, pick);
        return WNxGeomUtil::MakeFace(in.fragment, WNxGeomUtil::Picked(in.path, pick.GetComponent(), pick.Face()));
      },
      fragment);
}
