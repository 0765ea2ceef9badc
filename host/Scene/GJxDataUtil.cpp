/*
 * Gathers helpers for finding the scene's root, shared drawing state, and transforms and boxes for
 * measuring. The shared context and the current document are function statics, made at first use
 * and the same for every caller.
 */
#include "host/Scene/GJxDataUtil.h"

#include "host/Database/ZObDatabase.h"
#include "host/Geometry/OgmPlane.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneManager.h"

ZObRef<GJxSceneNode> GJxDataUtil::GetSceneRoot(const ZObDatabase* database) {
  const auto root = ZObRef<GJxSceneNode>(SceneOf<KQxComponentNode>(WNxComponent::Of(database)));
  // A null database returns here with whatever the component lookup gave, so it is never
  // dereferenced.
  return root || !database ? root : database->Root<GJxSceneNode>();
}

GJxSceneManager& GJxDataUtil::GetSceneManager() { return GJxSceneManager::Get(); }

GJxGraphicsContext& GJxDataUtil::GetGlobalGraphicsContext() {
  // The context is built on this target, so the target is declared first and is destroyed last.
  static HWxNullDrawTarget target;
  static GJxGraphicsContext context(target);
  return context;
}

ZPxSceneDoc*& GJxDataUtil::GetCachedSceneDoc() {
  static ZPxSceneDoc* document = nullptr;
  return document;
}

double GJxDataUtil::GetSketchShowThrough() {
  return GJxDisplayPreferences::GetDisplayPreferences().GetSketchShowThrough();
}

OgmMatrix3d GJxDataUtil::LeafNetXform(const GJxScenePath& path, const ZObRefBase& from) {
  // `MakeRelativeTo` changes the path it is called on, so it works on a copy.
  GJxScenePath below = path;
  if (!below.MakeRelativeTo(from)) return path.NetXform();
  // For a path R, A, B, C and `from` A, two nodes lie below, so the inverse of the transform of R,
  // A cancels that part and leaves that of B, C.
  return NetXformTrimN(path, below.Size()).inverse() * path.NetXform();
}

std::optional<std::array<OgmPoint3d, 4>> GJxDataUtil::ProjectBBoxToPlane(const BBox& box, const OgmPlane& plane) {
  if (box.IsEmpty()) return std::nullopt;
  OgmPoint2d low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  OgmPoint2d high{-low.x, -low.y};
  // The plane may lie at a slant to the box, so any corner can be the outermost, and all have to
  // be measured.
  for (const OgmPoint3d& corner : box.Corners()) {
    const OgmPoint2d at = plane.paramOf(corner);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  const auto onPlane = [&](double u, double v) { return plane.pointOnPlane() + plane.uAxis() * u + plane.vAxis() * v; };
  return std::array{onPlane(low.x, low.y), onPlane(high.x, low.y), onPlane(high.x, high.y), onPlane(low.x, high.y)};
}

void GJxCameraUtil::CameraFit(GJxSceneNode& root, GJxGraphicsContext& context, HWxWorldCamera& camera) {
  GJxSceneContext scene(&context);
  camera.Fit(root.NetBoundingBox(scene));
}
