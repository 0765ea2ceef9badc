/*
 * Maps paths and picks from an assembly's real scene to its light-weight one. Both functions first
 * make sure that the light-weight scene exists, since the path mapping needs its nodes, and then
 * build on the mapped path.
 */
#include "tests/Support/TestCachedScene.h"

#include <gtest/gtest.h>

#include "host/Framework/Cached/KqSmCachedGraphicsUtil.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Scene/Cached/VYxCachedGraphicsBodyNode.h"
#include "host/Scene/GJxSelectionContextBase.h"
#include "src/Main/Scenes/KQxPathUtil.h"

void ShowLightWeight(ZPxSceneDoc& assembly) {
  // A scene that exists is not made again, so leaves that `CachedPathOf` added to it earlier stay
  // there.
  if (!KqSmCachedGraphicsUtil::HasCachedGraphicsSceneRoot(&assembly)) {
    EXPECT_TRUE(KqSmCachedGraphicsUtil::CreateCachedGraphicsScene(assembly));
  }
}

GJxScenePath CachedPathOf(const GJxScenePath& real, const ZObRef<GJxSceneNode>& leaf) {
  ZPxSceneDoc* const assembly = ZPxSceneDoc::Of(real.Root());
  if (assembly) ShowLightWeight(*assembly);
  // Down to the cached instance, and then the cached part that it places.
  GJxScenePath path;
  // For a real path of assembly, instance, part and body, only the first two are mapped; the
  // cached part and the leaf are pushed below. The path needs at least two nodes for the
  // subtraction.
  EXPECT_TRUE(KQxPathUtil::RealPathToCachePath(real.Trimmed(real.Size() - 2), path)) << real;
  const auto instance = ZObRef<GJxInstanceNode>::DynamicCast(path.Top());
  const auto part = instance ? ZObRef<GJxGroupNode>::DynamicCast(instance->InstancedNode()) : nullptr;
  EXPECT_TRUE(part) << path;
  if (!part) return path;
  part->AddChild(leaf);
  path.Push(part);
  path.Push(leaf);
  return path;
}

KQxCachedPick CachedPickOf(const GJxScenePath& real, const OQxENTITY& entity, const OgmPoint3d& point,
                           const OgmVector3d& direction) {
  ShowLightWeight(*ZPxSceneDoc::Of(real.Root()));
  GJxScenePath path;
  EXPECT_TRUE(KQxPathUtil::RealPathToCachePath(real, path)) << real;
  const auto body = ZObRef<VYxCachedGraphicsBodyNode>::DynamicCast(path.Top());
  EXPECT_TRUE(body) << path;
  // `point` comes in part space, so the net transform of the cached path moves it to where the ray
  // starts; `direction` is used as given.
  const GJxPickHit hit{.path = path,
                       .item = body ? body->GetBodyDisplayList().GetEntityItem(entity) : nullptr,
                       .point = path.NetXform() * point};
  const GJxSelectionContextBase ray({hit.point, direction}, 0.1);
  return {GJxCachedRenderItem(hit), {ray, path.NetXform()}, path};
}
