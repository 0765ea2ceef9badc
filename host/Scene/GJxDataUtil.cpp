#include "host/Scene/GJxDataUtil.h"

#include "host/Database/ZObDatabase.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"

ZObRef<GJxSceneNode> GJxDataUtil::GetSceneRoot(const ZObDatabase* database) {
  const auto root = ZObRef<GJxSceneNode>(SceneOf<KQxComponentNode>(WNxComponent::Of(database)));
  return root || !database ? root : database->Root<GJxSceneNode>();
}

GJxGraphicsContext& GJxDataUtil::GetGlobalGraphicsContext() {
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
  GJxScenePath below = path;
  if (!below.MakeRelativeTo(from)) return path.NetXform();
  return NetXformTrimN(path, below.Size()).inverse() * path.NetXform();
}

void GJxCameraUtil::CameraFit(GJxSceneNode& root, GJxGraphicsContext& context, HWxWorldCamera& camera) {
  GJxSceneContext scene(&context);
  camera.Fit(root.NetBoundingBox(scene));
}
