#include "src/Scene/Manipulators/KQxBBoxPreview.h"

#include <functional>

#include "host/Database/ZObDefine.h"
#include "host/Foundation/Selection/ZPxSelectionFilter.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxPrimAttrCtx.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"

ZOB_DEFINE_TRANSIENT(KQxBBoxPreviewNode);

namespace {

/// The colour attribute of every item of kind `T` in the list.
template <class T>
void ForEachColorAttr(const GJxDisplayList& list, const std::function<void(GJxColorMaterialPrimAttr&)>& apply) {
  for (const auto& item : list.GetItemsOfKind<T>()) {
    if (auto* const attribute = item->template FindAttribute<GJxColorMaterialPrimAttr>()) apply(*attribute);
  }
}

}  // namespace

bool KQxBBoxPreviewNode::Create(const BBox& box, const OgmMatrix3d& transformation) {
  m_transformation = transformation;
  m_box = box;
  const OgmPoint3d low = box.IsEmpty() ? OgmPoint3d() : box.min;
  const OgmPoint3d high = box.IsEmpty() ? OgmPoint3d() : box.max;

  std::vector<OgmPoint3d> corners;
  for (const auto& corner : kCorners) {
    corners.emplace_back(corner[0] ? high.x : low.x, corner[1] ? high.y : low.y, corner[2] ? high.z : low.z);
  }
  std::vector<uint32_t> indices;
  for (const auto& face : kFaces) indices.insert(indices.end(), std::begin(face), std::end(face));

  GJxDisplayList& list = *GetDisplayList();
  const auto mesh = GJxDisplayListBuilder::GenItemMesh(list, corners, std::move(indices));
  if (!mesh) return false;
  mesh->SetStyle(GJxDisplayListMesh::kTriangles);
  mesh->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(HWxMaterial(CurrentColorScheme().GetIntersectPreviewColor()),
                                                          GJxPrimitiveAttr::kHighlightPriority));

  for (const auto& edge : kEdges) {
    const auto line = GJxDisplayListBuilder::GenItemLine(list, corners[edge[0]], corners[edge[1]]);
    if (!line) return false;
    line->PushAttribute(
        MakeSmart<GJxColorMaterialPrimAttr>(HWxMaterial(EdgeColor()), GJxPrimitiveAttr::kHighlightPriority));
  }
  return true;
}

void KQxBBoxPreviewNode::SetEdgeColor(const HWxColor& color) {
  ForEachColorAttr<GJxDisplayListLine>(*GetDisplayList(), [&](GJxColorMaterialPrimAttr& a) { a.SetColor(color); });
}

void KQxBBoxPreviewNode::SetFaceMaterial(const HWxMaterial& material) {
  ForEachColorAttr<GJxDisplayListMesh>(*GetDisplayList(),
                                       [&](GJxColorMaterialPrimAttr& a) { a.SetMaterial(material); });
}

void KQxBBoxPreviewNode::Select(GJxSelectionContextBase& context) {
  if (!GetSelector()) SetSelector(std::make_unique<KQxBBoxPreviewNodeSelector>());
  KQxBoundingVolumePreviewNode::Select(context);
}

SmartPtr<ZPxSelection> KQxBBoxPreviewNode::MakeSelection(const GJxScenePath& path, const OgmPoint3d& point) const {
  auto selection = MakeSmart<KQxBBoxPreviewSelection>(path, point, GetDisplayList());
  selection->SetComponentScenePath(GetComponentScenePath());
  return selection;
}

BBox KQxBBoxPreviewSelection::BoundingBox() const {
  BBox box = m_list ? m_list->BoundingBox() : BBox();
  GJxDataUtil::BBoxTransformBy(box, NetXform());
  return box;
}

void KQxBBoxPreviewSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!m_list) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, GetSelectedPath().NetXform());
  GJxPrimAttrCtx attributes;
  const GJxVisibilityPrimAttr visible(true, GJxPrimitiveAttr::kHighlightPriority);
  const GJxPrimAttrScope shown(visible, target, attributes);
  for (const auto& item : m_list->GetItemList()) {
    if (item && !item.IsKindOf<GJxDisplayListMesh>()) item->Draw(context, attributes);
  }
}

SmartPtr<ZPxSelection> KQxBBoxPreviewNodeSelector::MakeSelection(const ZObRef<GJxDisplayListItem>&,
                                                                 const GJxScenePath& path,
                                                                 const ZPxSelectionFilter& filter,
                                                                 const OgmPoint3d& point) const {
  const auto node = ZObRef<KQxBBoxPreviewNode>::DynamicCast(path.Top());
  if (!node) return nullptr;
  // The filter is asked about a selection of the right kind before the real one is made.
  if (!filter.Qualify(*MakeSmart<KQxBBoxPreviewSelection>(path, point, nullptr))) return nullptr;
  return node->MakeSelection(path, point);
}
