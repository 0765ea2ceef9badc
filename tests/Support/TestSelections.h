#pragma once

#include "host/Graphics/HWxRecordingDrawTarget.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"
#include "tests/Support/Pick.h"

/// The pick of a face, an edge or a vertex, as `viewer` shows it through `occurrence`. Without a point it is at the
/// middle of the entity.
VYxEntityPick PickOf(ZPxSceneDoc* viewer, const OQxENTITY& entity, const WNxOccurrencePath& occurrence = {},
                     std::optional<OgmPoint3d> point = {});

/// The same for what `Pick` has met, which must be a body.
inline VYxEntityPick PickOf(const TestPick& pick) { return VYxEntityPick::FromHit(pick, pick.ray).value(); }

/// The selection of an entity.
inline auto Select(ZPxSceneDoc* viewer, const OQxFACE& face, const WNxOccurrencePath& occurrence = {}) {
  return MakeSmart<VYxFaceSelection>(PickOf(viewer, face, occurrence));
}
inline auto Select(ZPxSceneDoc* viewer, const OQxEDGE& edge, const WNxOccurrencePath& occurrence = {}) {
  return MakeSmart<VYxEdgeSelection>(PickOf(viewer, edge, occurrence));
}
inline auto Select(ZPxSceneDoc* viewer, const OQxVERTEX& vertex, const WNxOccurrencePath& occurrence = {}) {
  return MakeSmart<VYxVertexSelection>(PickOf(viewer, vertex, occurrence));
}

/// The selection stored and generated again; null unless that gives a `T`.
template <class T>
SmartPtr<T> Regenerated(const HBxSelection& selection) {
  return SelectionCast<T>(HBxSelection::Generate(selection.OnTarget()));
}

/// A view to draw highlights in. It looks down on the origin, at 10 pixels to the centimetre.
struct TestView {
  TestView() { target.SetCamera(HWxWorldCamera(80, 80)); }

  /// Forgets what was drawn before, and fails the test if the highlight leaves the view changed.
  void Highlight(GJxSelection& selection);
  std::vector<HWxRecordingDrawTarget::Call> Calls(HWxPrimitive::EKind kind) const { return target.Calls(kind); }

  HWxRecordingDrawTarget target;
  GJxGraphicsContext context{target};
};
