/*
 * Turns picks made in a light-weight scene into the 3-D sketch, curve or point that they stand for
 * in the real one. The getters store what they find in the selection and let the base class answer
 * from there, so they may search and change that store although they are const.
 */
#include "src/Scene/Selections/Sketches/K3xCacheGeomSelections.h"

#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Main/Scenes/KQxCachedGraphicsUtil.h"

// The match is by node id, so the stored geometry is replaced only when an item of the list
// carries the picked id; otherwise an earlier result, if any, is returned.
ZObRef<WNxGeometry3> K3xCacheCurveSelection::GetGeometry() const {
  const auto node = RealSketchNode();
  if (!node || !node->GetSketch3d()) return K3xCurveSelection::GetGeometry();
  const uint32_t id = GetRenderItem().ObjectId();
  for (const auto& item : node->GetDisplayList()->GetItemList()) {
    const auto* const proxy = item ? item->GetModelProxy<K3xCurve3ModelProxy>() : nullptr;
    if (proxy && proxy->GetZObRef() && proxy->GetZObRef()->GetNodeId() == id) {
      SetGeometry(proxy->GetZObRef());
      break;
    }
  }
  return K3xCurveSelection::GetGeometry();
}

K3xCacheCurveSelection::Sketch K3xCacheCurveSelection::GetSketch3d() const {
  if (StoredSketch() || !GetCachedPath().IsValid()) return K3xCurveSelection::GetSketch3d();
  // The light-weight node names the sketch by its node id, which is found without making the real path.
  if (const auto node = GetCachedNode(); node && node->NodeType() == GJxSceneNode::kSketch3dNode) {
    ZObRef<WNxComponent> component;
    ZObRef<WNxNode> found;
    if (KQxCachedGraphicsUtil::FindNodeFromCachePath(GetCachedPath(), component, found)) {
      // The node found may be something other than a 3-D sketch; the real path is then used.
      if (const auto sketch = Sketch::DynamicCast(found)) {
        SetStoredSketch(sketch);
        return sketch;
      }
    }
  }
  // Called for its effect, as the base can find the sketch only after the real path is made.
  GetPath();
  return K3xCurveSelection::GetSketch3d();
}

K3xCachePointSelection::K3xCachePointSelection(KQxCachedPick pick) : KQxCacheSketchSelection(pick) {
  // The base was given a copy, so the item is still here to be marked before it is moved away.
  pick.item.SetMarkerStyle(KQxCacheSketchSelectionUtil::kCachedPointMarker);
  SetRenderItem(std::move(pick.item));
}

ZObRef<WNxGeometry3> K3xCachePointSelection::GetGeometry() const {
  if (const auto found = K3xPointSelection::GetGeometry()) return found;
  if (const auto node = RealSketchNode()) {
    const auto inSketch = [](const WNxPoint3& point) { return point.GetPoint(); };
    // A failed search stores null, so the next call searches again.
    SetGeometry(FindPoint<WNxPoint3, K3xPoint3ModelProxy, WNxCurve3, K3xCurve3ModelProxy>(node, inSketch, false));
  }
  return K3xPointSelection::GetGeometry();
}

K3xCachePointSelection::Sketch K3xCachePointSelection::GetSketch3d() const {
  if (!StoredSketch()) GetPath();
  return K3xPointSelection::GetSketch3d();
}
