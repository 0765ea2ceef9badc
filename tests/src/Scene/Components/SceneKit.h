/*
 * Helpers for tests of scene components: they count the opaque faces a document draws, ask whether
 * a path is seen, match bounding boxes, and add a work plane whose scene node is looked up once
 * the edit has ended.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxSceneAttributes.h"
#include "tests/Support/GeometryMatchers.h"
#include "tests/Support/Pick.h"
#include "tests/Support/Snapshot.h"
#include "tests/Support/TestAssembly.h"

/// The faces of bodies that the document's scene draws.
inline size_t FacesDrawn(ZPxSceneDoc* doc) {
  const auto isOpaque = [](const auto& call) { return call.color.alpha * call.state.alphaFactor == 1; };
  // The root is recorded anew on each call, so the count follows the scene as it stands; half
  // transparent triangles are left out.
  return std::ranges::count_if(Recording(*doc->GetSceneRoot()).Calls(HWxPrimitive::kTriangles), isOpaque);
}

inline bool IsSeen(const GJxScenePath& path) { return GJxSceneContext(nullptr, path).IsVisible(); }

MATCHER_P2(IsAboutBox, low, high, "") { return arg.min.distanceTo(low) < 1e-4 && arg.max.distanceTo(high) < 1e-4; }
// Typed parameters let callers pass braced points, which the matcher template could not deduce.
inline auto SpansFromTo(const OgmPoint3d& low, const OgmPoint3d& high) { return IsAboutBox(low, high); }

/// The node of a new work plane at the end of the history.
inline ZObRef<GJxSceneNode> AddWorkPlane(const TestModel& model) {
  ZObRef<WNxPlane> plane;
  model.Edit([&] {
    plane = model.Fragment()->New<WNxPlane>(OgmPlane({0, 0, -5}, OgmVector3d::kZAxis));
    plane->MarkAsWorkPlane();
    WNxBrowserUtil::MakeBrowserVisible(plane);
  });
  return SceneOf<GJxSceneNode>(plane);
}
