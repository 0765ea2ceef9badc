/*
 * Decides which picks can define a point where planes, lines, curves and surfaces cross, previews
 * that point, and builds the request for it. CanUseSelection tests each new pick against those
 * already held, BuildRep shows the crossing, and BuildRequest turns the picks into numbered
 * inputs. The three share the Cross helpers, so a selection is accepted by the same calculation
 * that gives its preview. Geometry is brought into the edited part before it is intersected. For a
 * curve and a surface the picks may come in either order, which CurveAndSurface sorts out.
 */
#include "src/Request/WorkFeatures/Points/KQxCGIntersectionPointBuilders.h"

#include "host/Framework/Cached/KQxCachedGraphicsComponentNode.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "src/Main/Scenes/KQxPathUtil.h"
#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequestPackage.h"
#include "src/Request/WorkFeatures/Points/KQxCGIntersectionPointRequests.h"

namespace {

using Builder = KQxCGRequestBuilder;
using Pick = Builder::Pick;
using Crossing = std::optional<OgmPoint3d>;

template <class T>
bool Is(const Pick& pick) {
  return KQxCGSelectUtil::GetOgmRep<T>(pick) != nullptr;
}

// A straight pick is excluded here because LineSurfacePointReqBuilder handles lines, planes
// included.
bool IsBentCurve(const Pick& pick) { return Is<OgmCurve3d>(pick) && !Is<OgmLinearEnt3d>(pick); }

std::unique_ptr<OgmEntity3d> PreviewOf(const Crossing& crossing) {
  return crossing ? std::make_unique<OgmPosition3d>(*crossing) : nullptr;
}

/// Null unless each pick has given an input.
template <class Request>
SmartPtr<KQxCGRequest> RequestOn(std::initializer_list<KQxCGInput> inputs, const auto&... arguments) {
  // The extra arguments go to the constructor of the request. Inputs are numbered by their place
  // in the list, so callers must list them in the order that the request expects. The first empty
  // input discards the request.
  const auto request = MakeSmart<Request>(arguments...);
  size_t n = 0;
  for (const KQxCGInput& input : inputs) {
    if (!input) return nullptr;
    request->SetInput(n++, input);
  }
  return request;
}

Crossing CrossPlanes(const Pick& first, const Pick& second, const Pick& third) {
  // The three planes are compared in one space, that of the edited part. A pick that is not a
  // plane there leaves its pointer null and gives no crossing.
  const auto a = Builder::RepInEditedPart<OgmPlanarEnt>(first);
  const auto b = Builder::RepInEditedPart<OgmPlanarEnt>(second);
  const auto c = Builder::RepInEditedPart<OgmPlanarEnt>(third);
  return a && b && c ? WNxGeomUtil::Intersection(*a, *b, *c) : std::nullopt;
}

Crossing CrossLines(const Pick& first, const Pick& second) {
  const auto a = Builder::RepInEditedPart<OgmLinearEnt3d>(first);
  const auto b = Builder::RepInEditedPart<OgmLinearEnt3d>(second);
  return a && b ? WNxGeomUtil::Intersection(*a, *b) : std::nullopt;
}

/// Two picks, in either order, of which one is to be a curve and the other a surface.
struct CurveAndSurface {
  // If the first pick is a surface, the second is taken as the curve. With two surfaces or two
  // curves one member ends up with the wrong kind, and the later type checks yield no crossing.
  // The hint comes from the second pick whichever kind it is, because a curve may meet a surface
  // more than once, as a line does that passes through a sphere.
  CurveAndSurface(const Pick& first, const Pick& second)
      : curve(Is<OgmSurface>(first) ? second : first),
        surface(Is<OgmSurface>(first) ? first : second),
        hint(Builder::PickPointInEditedPart(second)) {}

  /// A crossing on the curve itself goes before one on its extension.
  Crossing CrossNearest() const {
    const Crossing bounded = Cross(WNxGeomUtil::BoundedIntersection);
    return bounded ? bounded : CrossExtended();
  }
  Crossing CrossExtended() const { return Cross(WNxGeomUtil::Intersection); }

  // The type of the parameter selects the curve-and-surface overload of WNxGeomUtil::Intersection,
  // which also has overloads for planes and for lines.
  Crossing Cross(Crossing (*intersect)(const OgmCurve3d&, const OgmSurface&, const OgmPoint3d&)) const {
    const auto curveRep = Builder::RepInEditedPart<OgmCurve3d>(curve);
    const auto surfaceRep = Builder::RepInEditedPart<OgmSurface>(surface);
    return curveRep && surfaceRep ? intersect(*curveRep, *surfaceRep, hint) : std::nullopt;
  }

  Pick curve;
  Pick surface;
  OgmPoint3d hint;
};

Crossing CrossCurveAndPlane(const CurveAndSurface& picks) {
  return IsBentCurve(picks.curve) && Is<OgmPlanarEnt>(picks.surface) ? picks.CrossNearest() : std::nullopt;
}

Crossing CrossLineAndSurface(const CurveAndSurface& picks) {
  // A line counts as endless: an edge that stops short of the surface still gives a point where
  // its extension meets it.
  return Is<OgmLinearEnt3d>(picks.curve) ? picks.CrossExtended() : std::nullopt;
}

/// Up to the component that a path runs through last, real or cached.
GJxScenePath UpToComponent(GJxScenePath path) {
  // Drops nodes from the end, such as those below the component, until a component is on top. A
  // path without any component ends up empty.
  while (!path.IsEmpty() && !path.Top().IsKindOf<KQxComponentNode>() &&
         !path.Top().IsKindOf<KQxCachedGraphicsComponentNode>()) {
    path.Pop();
  }
  return path;
}

/// The occurrence that a pick lies in. A pending feature lies where its first input does, which the light-weight scene
/// shows from cached graphics.
GJxScenePath OccurrenceOf(const Pick& pick) {
  if (const auto* const pending = SelectionCast<KQxWorkfeatReqSelection>(pick)) {
    // A pending feature has no scene path of its own to ask for, so the path of its input 0 stands
    // in. The real path is kept if it has no cached counterpart.
    const GJxScenePath real = pending->GetPendingRequest()->GetComponentPath(0);
    GJxScenePath cached;
    return UpToComponent(KQxPathUtil::RealPathToCachePath(real, cached) ? cached : real);
  }
  const auto* const selection = SelectionCast<GJxSelection>(pick);
  return selection ? UpToComponent(selection->GetSelectedPath()) : GJxScenePath();
}

/// Where the light-weight scene is shown, the edited component may be picked in its cached graphics too.
bool LiesInEditTarget(const Pick& pick) {
  // Two paths are compared once both are cut back to their component. An exact match suffices;
  // otherwise the edited path is translated to cached graphics, and only while the document is in
  // its light-weight state.
  const GJxScenePath edited = KQxCGRequest::GetActiveEditScenePath();
  const GJxScenePath occurrence = OccurrenceOf(pick);
  if (!edited.IsValid() || !occurrence.IsValid()) return false;
  if (occurrence == edited) return true;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(edited.Root());
  GJxScenePath cached;
  return doc && doc->IsLWResolvedState() && KQxPathUtil::RealPathToCachePath(edited, cached, true) &&
         UpToComponent(cached) == occurrence;
}

}  // namespace

// Three planes.

auto ThreePlanePointReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  if (held.IsEmpty()) return IncompleteIf(Is<OgmPlanarEnt>(pick));
  // The second plane must not be parallel to the first. The third is tested by the full
  // intersection: after x = 0 and y = 0, the plane z = 5 completes the set at (0, 0, 5), while x =
  // 3 shares no point with both and is refused.
  if (held.Count() == 1) return IncompleteIf(AlternateValidate(pick, held));
  return CompleteIf(held.Count() == 2 && CrossPlanes(PickAt(held, 0), PickAt(held, 1), pick));
}

bool ThreePlanePointReqBuilder::AlternateValidate(const Pick& pick, const ZPxSelectionSet& held) const {
  // The parallel test needs exactly one held plane; for other counts the base class decides.
  if (held.Count() != 1) return KQxCGRequestBuilder::AlternateValidate(pick, held);
  const auto first = RepInEditedPart<OgmPlanarEnt>(PickAt(held, 0));
  const auto second = RepInEditedPart<OgmPlanarEnt>(pick);
  return first && second && !first->isParallelTo(*second, WNxGeomUtil::kTolerance);
}

std::unique_ptr<OgmEntity3d> ThreePlanePointReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return picks.Count() == 3 ? PreviewOf(CrossPlanes(PickAt(picks, 0), PickAt(picks, 1), PickAt(picks, 2))) : nullptr;
}

auto ThreePlanePointReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const auto plane = [&](size_t n) { return ResolvePlaneInput(PickAt(picks, n)); };
  // An input that cannot be resolved makes RequestOn return null, and MakePackage then receives no
  // request.
  return MakePackage(RequestOn<ThreePlanePointReq>({plane(0), plane(1), plane(2)}), BuildRep(picks));
}

// Two lines.

auto TwoLinePointReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  if (held.IsEmpty()) return IncompleteIf(Is<OgmLinearEnt3d>(pick));
  // Two lines complete the set only if they yield a common point, so parallel lines are refused at
  // the second pick.
  return CompleteIf(held.Count() == 1 && CrossLines(PickAt(held, 0), pick));
}

std::unique_ptr<OgmEntity3d> TwoLinePointReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return picks.Count() == 2 ? PreviewOf(CrossLines(PickAt(picks, 0), PickAt(picks, 1))) : nullptr;
}

auto TwoLinePointReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const auto line = [&](size_t n) { return ResolveLineInput(PickAt(picks, n)); };
  return MakePackage(RequestOn<TwoLinePointReq>({line(0), line(1)}), BuildRep(picks));
}

// A curve and a plane.

auto CurvePlanePointReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  // This pair is confined to a part document and to geometry of the edited part, and both picks
  // have to pass the test.
  if (IsAssemblyDocument() || !IsInEditedPart(pick)) return SelectionUsability::Unusable;
  if (held.IsEmpty()) return IncompleteIf(IsBentCurve(pick) || Is<OgmPlanarEnt>(pick));
  return CompleteIf(held.Count() == 1 && CrossCurveAndPlane({PickAt(held, 0), pick}));
}

std::unique_ptr<OgmEntity3d> CurvePlanePointReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return picks.Count() == 2 ? PreviewOf(CrossCurveAndPlane({PickAt(picks, 0), PickAt(picks, 1)})) : nullptr;
}

auto CurvePlanePointReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const CurveAndSurface pair(PickAt(picks, 0), PickAt(picks, 1));
  const Crossing crossing = CrossCurveAndPlane(pair);
  // The request takes the crossing as a constructor argument, so it must exist before it is
  // dereferenced. The picks keep their order, which gives the same hint as in CanUseSelection.
  if (!crossing) return nullptr;
  return MakePackage(
      RequestOn<CurvePlanePointReq>({ResolveCurveInput(pair.curve), ResolvePlaneInput(pair.surface)}, *crossing),
      PreviewOf(crossing));
}

// A line and a surface.

auto LineSurfacePointReqBuilder::CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const
    -> SelectionUsability {
  if (held.IsEmpty()) return IncompleteIf(Is<OgmSurface>(pick) || Is<OgmLinearEnt3d>(pick));
  // At least one pick is held here, so index 0 exists; a count above one is refused in the return
  // below.
  const CurveAndSurface pair(PickAt(held, 0), pick);
  // A plane may lie in another component, but any other surface has to belong to the edited one.
  const bool reachable = Is<OgmPlanarEnt>(pair.surface) || LiesInEditTarget(pair.surface);
  return CompleteIf(held.Count() == 1 && reachable && CrossLineAndSurface(pair));
}

std::unique_ptr<OgmEntity3d> LineSurfacePointReqBuilder::BuildRep(const ZPxSelectionSet& picks) const {
  return picks.Count() == 2 ? PreviewOf(CrossLineAndSurface({PickAt(picks, 0), PickAt(picks, 1)})) : nullptr;
}

auto LineSurfacePointReqBuilder::BuildRequest(const ZPxSelectionSet& picks) const -> Package {
  const CurveAndSurface pair(PickAt(picks, 0), PickAt(picks, 1));
  // The surface is input 0 and the line input 1, whichever was picked first. The request gets the
  // hint, not the crossing, unlike the one for a curve and a plane.
  return MakePackage(
      RequestOn<LineSurfacePointReq>({ResolveSurfaceInput(pair.surface), ResolveLineInput(pair.curve)}, pair.hint),
      BuildRep(picks));
}
