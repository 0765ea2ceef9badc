#include "tests/Support/TestCachedScene.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/GJxSelectionContextBase.h"

ZOB_DEFINE_TRANSIENT(TestCachedInstance);
ZOB_DEFINE_TRANSIENT(TestCachedComponent);

GJxScenePath CachedPathOf(ZObSegment& segment, const GJxScenePath& real, const ZObRef<GJxSceneNode>& leaf) {
  return {real[0],
          ZObNew<TestCachedInstance>(segment),
          ZObNew<TestCachedComponent>(segment),
          ZObNew<TestCachedInstance>(segment, real[1]),
          ZObNew<TestCachedComponent>(segment),
          leaf};
}

KQxCachedPick CachedPickOf(ZObSegment& segment, const VYxBodyNode& realBody, const OQxENTITY& entity,
                           const GJxScenePath& real, const OgmPoint3d& point, const OgmVector3d& direction) {
  const auto body = ZObNew<VYxCachedGraphicsBodyNode>(segment, realBody);
  const GJxScenePath path = CachedPathOf(segment, real, body);
  const GJxPickHit hit{
      .path = path, .item = body->GetBodyDisplayList().GetEntityItem(entity), .point = path.NetXform() * point};
  const GJxSelectionContextBase ray({hit.point, direction}, 0.1);
  return {GJxCachedRenderItem(hit), {ray, path.NetXform()}, path};
}
