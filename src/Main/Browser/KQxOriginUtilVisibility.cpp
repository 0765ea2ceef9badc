/*
 * Reports and changes the visibility of work geometry, and shows an origin for a time before
 * putting it back. `GetOriginGeometries` first records each origin node's extent, visibility and
 * resizing flag. `MakeOriginGeometriesVisible` then uses that record twice, once to show and once
 * to restore. The record has to be taken before the first call, because showing changes the very
 * state that it holds.
 */
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"
#include "src/Main/Browser/KQxOriginUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"
#include "src/Scene/Selections/KQxGeometrySelection.h"

namespace {

// Three planes, three axes and the centre point.
constexpr size_t kOriginFeatureCount = 7;
/// In front of the model.
constexpr HWxDepthRange kShownDepthRange{0, 0.1};

constexpr uint32_t kWorkaxisSelection = 654;
constexpr uint32_t kWorkplaneSelection = 659;
constexpr uint32_t kWorkpointSelection = 660;

ZObRef<WNxGeometry3> GeometryOf(const ZPxSelection* selection) {
  const auto* const object = SelectionCast<KQxObjectSelection>(selection);
  return object ? ZObRef<WNxGeometry3>::DynamicCast(object->GetSelectionObject()) : nullptr;
}

/// Lets a plane or an axis of a fixed size fit the model, or gives it its size back.
void Resize(const KQxOriginGeometryData& data, WNxGeometry3& geometry, bool fit) {
  const auto plane = ZObRef<KQxWorkplaneNode>::DynamicCast(data.GetSceneNode());
  const auto axis = ZObRef<KQxWorkaxisNode>::DynamicCast(data.GetSceneNode());
  // A point's node is neither a plane nor an axis, so nothing is changed for it here or below.
  if (plane || axis) geometry.SetAutoResizable(fit);
  // When fitting ends, the box is drawn from the recorded corners, since the node's own extent has
  // changed in the meantime.
  if (plane) fit ? plane->UpdateDisplay() : plane->ShowBox({data.GetMinPoint(), data.GetMaxPoint()});
  if (axis) fit ? axis->UpdateDisplay() : axis->UpdateDisplayList(data.GetMinPoint(), data.GetMaxPoint());
}

}  // namespace

bool KQxOriginUtil::IsOriginSelection(const ZPxSelection* selection, bool* visible) {
  // A null selection is of no kind, so the function answers false for it.
  const auto isKind = [&](uint32_t type) { return selection && selection->IsKindOf(type); };
  if (!isKind(kWorkplaneSelection) && !isKind(kWorkpointSelection) && !isKind(kWorkaxisSelection)) return false;
  // `*visible` is written only when the answer is true. After a false answer it still holds what
  // the caller put there.
  if (visible) *visible = KQxSceneNodeUtil::IsNodeUserVisible(SceneOf<KQxWorkGeometryNode>(GeometryOf(selection)));
  return true;
}

bool KQxOriginUtil::ChangeOriginVisibility(const ZPxSelection* selection, bool visible) {
  // The check guards by kind only, and true is returned once the attribute call is made, whatever
  // that call achieves.
  if (!IsOriginSelection(selection)) return false;
  const auto geometry = GeometryOf(selection);
  SetSceneNodeVisibilityAttr(SceneOf<KQxWorkGeometryNode>(geometry), geometry, visible);
  return true;
}

KQxOriginGeometryData KQxOriginUtil::GetOriginGeomData(const ZObRef<GJxSceneNode>& node) {
  const bool visible = KQxSceneNodeUtil::IsNodeUserVisible(node);
  // A node without geometry counts as not resizable.
  const auto resizes = [](const auto& geometry) { return geometry && geometry->IsAutoResizable(); };
  if (const auto plane = ZObRef<KQxWorkplaneNode>::DynamicCast(node)) {
    return {node, plane->GetLowerLeft(), plane->GetUpperRight(), visible, resizes(plane->GetPlane())};
  }
  if (const auto axis = ZObRef<KQxWorkaxisNode>::DynamicCast(node)) {
    const OgmLineSeg3d boundary = axis->GetDisplayBoundary();
    return {node, boundary.startPoint(), boundary.endPoint(), visible, resizes(axis->GetLine())};
  }
  // Any other node, such as that of a point, has no extent to record and gets default corners. Its
  // false flag still sends it to `Resize` later, which leaves it alone.
  return {node, {}, {}, visible, false};
}

// TODO(GJxCachedGraphicsSceneNode::SetSecondaryNodeType): given the component's light-weight node, the data names the
// light-weight counterparts, made if need be with the origin node's secondary type, and
// `KQxOriginGeometryData::GetFullGfxSceneNode` leads back from them. The light-weight scene keeps work geometry as
// display-list copies, which have neither that type nor a full-graphics node.
std::vector<KQxOriginGeometryData> KQxOriginUtil::GetOriginGeometries(const GJxScenePath& path) {
  std::vector<KQxOriginGeometryData> origin;
  const auto component = ZObRef<KQxComponentNode>::DynamicCast(path.Top());
  if (!path.IsValid() || !component) return origin;
  for (const auto& node : component->GetChildrenOfKind<KQxWorkGeometryNode>()) {
    // The loop stops collecting at seven nodes, so further base geometry of the component is not
    // touched by showing and hiding.
    if (node->IsBaseGeometry() && origin.size() < kOriginFeatureCount) origin.push_back(GetOriginGeomData(node));
  }
  return origin;
}

// Both calls need the same `origin` and `selected`. If the data were read anew after showing, a
// plane of fixed size would report itself as resizable, `Resize` would be skipped, and the plane
// would stay fitted to the model.
void KQxOriginUtil::MakeOriginGeometriesVisible(bool visible, const std::vector<KQxOriginGeometryData>& origin,
                                                const std::set<ZObRef<WNxGeometry3>>& selected,
                                                const GJxScenePath& path) {
  ZObRefVect<GJxSceneNode> hidden;
  for (const KQxOriginGeometryData& data : origin) {
    const auto node = ZObRef<KQxWorkGeometryNode>::DynamicCast(data.GetSceneNode());
    if (!node) continue;
    GJxDisplayList& list = *node->GetDisplayList();
    if (visible) {
      // The mark records where the added attributes begin, and `PopAttributes` in the second call
      // goes back to it. Each showing therefore needs exactly one restoring call.
      list.MarkAttributes();
      list.PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(kShownDepthRange));
    } else {
      list.PopAttributes();
    }
    // Only nodes that were hidden beforehand need a visibility attribute, and only from these is
    // it taken away again. Nodes that were visible just change their depth range and perhaps their
    // size.
    if (!data.IsVisible()) hidden.push_back(node);
    const auto geometry = node->GetGeometry();
    if (geometry && !data.IsAutoResizable() && !selected.contains(geometry)) Resize(data, *geometry, visible);
  }

  if (hidden.empty()) return;
  if (visible) {
    // The path limits the showing to this one occurrence of the component, and the attribute is
    // transient because it is meant to be removed again.
    KQxSceneNodeUtil::MakeChildrenNodeOccurencesVisible(hidden, path, {.transient = true});
  } else {
    KQxSceneNodeUtil::RemoveChildrenOccurenceVisibilityAttribute(hidden, KQxSceneNodeUtil::RootRefresh::kDirty);
  }
}
