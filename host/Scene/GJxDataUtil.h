#pragma once

#include <array>
#include <optional>

#include "host/Scene/GJxSceneTagMap.h"

class GJxGraphicsContext;
class GJxSceneManager;
class HWxWorldCamera;
class OgmPlane;
class ZPxSceneDoc;

namespace GJxDataUtil {

inline GJxSceneTagMap& GetSceneTagMap() { return GJxSceneTagMap::Get(); }
/// The node of the database's component, else its `Root<GJxSceneNode>()`; null without either.
ZObRef<GJxSceneNode> GetSceneRoot(const ZObDatabase* database);
GJxSceneManager& GetSceneManager();
/// A context that shows nothing, for measuring the scene where there is no view.
GJxGraphicsContext& GetGlobalGraphicsContext();
/// The document whose window is being drawn, which whoever draws it sets for that time; otherwise null.
ZPxSceneDoc*& GetCachedSceneDoc();
/// Negative when hidden sketches do not show through the model.
double GetSketchShowThrough();

inline void BBoxTransformBy(BBox& box, const OgmMatrix3d& matrix) { box = box.Transformed(matrix); }
/// The smallest rectangle along the axes of the plane that holds the shadow of the box cast straight onto it: its
/// corners, anticlockwise about the plane's normal from the one least along both axes. None for an empty box.
std::optional<std::array<OgmPoint3d, 4>> ProjectBBoxToPlane(const BBox& box, const OgmPlane& plane);
/// The net transform of a path without its last `count` nodes.
inline OgmMatrix3d NetXformTrimN(const GJxScenePath& path, size_t count) { return path.Trimmed(count).NetXform(); }
/// From the coordinates of the last node of `path` to those of `from`, or of the world when that is not on the path.
OgmMatrix3d LeafNetXform(const GJxScenePath& path, const ZObRefBase& from = {});

}  // namespace GJxDataUtil

/// The node of class `T` that shows a document object, or null.
template <class T>
ZObRef<T> SceneOf(const ZObRefBase& object) {
  return GJxSceneTagMap::Get().GetScene<T>(object);
}

inline ZObRef<GJxSceneNode> SceneOf(const ZObRefBase& object, GJxSceneNode::ENodeType type) {
  return GJxSceneTagMap::Get().GetScene(object, type);
}

namespace GJxCameraUtil {

/// Moves and zooms the camera until all that is seen below `root` is in view.
void CameraFit(GJxSceneNode& root, GJxGraphicsContext& context, HWxWorldCamera& camera);

}  // namespace GJxCameraUtil
