/*
 * Builds a box preview as one triangle mesh and twelve separate lines, each carrying its own
 * colour attribute. Later colour changes look those attributes up by the kind of item, which is
 * how faces and edges are styled apart without a rebuild. A pick goes through the selector back to
 * `MakeSelection`, and the resulting selection draws the lines of the same list as its highlight.
 */
#include "src/Scene/Manipulators/KQxBBoxPreview.h"

#include <functional>

#include "host/Database/ZObDefine.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"

ZOB_DEFINE_TRANSIENT(KQxBBoxPreviewNode);

namespace {

/// The colour attribute of every item of kind `T` in the list.
template <class T>
void ForEachColorAttr(const GJxDisplayList& list, const std::function<void(GJxColorMaterialPrimAttr&)>& apply) {
  // Items without a colour attribute are passed over, so a colour set before `Create` has made any
  // items has no effect and is not remembered.
  for (const auto& item : list.GetItemsOfKind<T>()) {
    if (auto* const attribute = item->template FindAttribute<GJxColorMaterialPrimAttr>()) apply(*attribute);
  }
}

}  // namespace

bool KQxBBoxPreviewNode::Create(const BBox& box, const OgmMatrix3d& transformation) {
  m_transformation = transformation;
  m_box = box;
  // For an empty box both points are the default one, so the eight corners coincide and the limits
  // of the empty box are never used as coordinates.
  const OgmPoint3d low = box.IsEmpty() ? OgmPoint3d() : box.min;
  const OgmPoint3d high = box.IsEmpty() ? OgmPoint3d() : box.max;

  std::vector<OgmPoint3d> corners;
  for (const auto& corner : kCorners) {
    // Corner 1, {1, 0, 0}, becomes (high.x, low.y, low.z). The order must stay that of `kCorners`,
    // since the faces and edges refer to corners by index.
    corners.emplace_back(corner[0] ? high.x : low.x, corner[1] ? high.y : low.y, corner[2] ? high.z : low.z);
  }
  std::vector<uint32_t> indices;
  // Flattens the twelve triangles into 36 corner indices, three in a row for each triangle.
  for (const auto& face : kFaces) indices.insert(indices.end(), std::begin(face), std::end(face));

  GJxDisplayList& list = *GetDisplayList();
  const auto mesh = GJxDisplayListBuilder::GenItemMesh(list, corners, std::move(indices));
  if (!mesh) return false;
  mesh->SetStyle(GJxDisplayListMesh::kTriangles);
  // `SetFaceMaterial` changes this attribute in place; a mesh without it would keep its look.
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
  // The selector is made at the first pick and kept; it has to be there before the base class runs
  // the pick.
  if (!GetSelector()) SetSelector(std::make_unique<KQxBBoxPreviewNodeSelector>());
  KQxBoundingVolumePreviewNode::Select(context);
}

SmartPtr<ZPxSelection> KQxBBoxPreviewNode::MakeSelection(const GJxScenePath& path, const OgmPoint3d& point) const {
  auto selection = MakeSmart<KQxBBoxPreviewSelection>(path, point, GetDisplayList());
  selection->SetComponentScenePath(GetComponentScenePath());
  return selection;
}

void KQxBBoxPreviewSelection::Draw(GJxGraphicsContext& context, bool) {
  DrawItems(context, [](const auto& item) { return !item.template IsKindOf<GJxDisplayListMesh>(); });
}
