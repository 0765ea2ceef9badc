/*
 * Previews a cylinder whose facet count follows the zoom of the view being drawn. `Render` turns a
 * small pixel length into a model length, chooses a level from it and, if the level has changed,
 * rebuilds the whole list before the base class draws. The cylinder and material are kept as
 * members because each rebuild starts from a cleared list. A pick ends in a selection that shares
 * the node's list and highlights the items other than the cylinder.
 */
#include "src/Scene/Manipulators/KQxBoundingCylinderPreview.h"

#include <cmath>

#include "host/Database/ZObDefine.h"
#include "host/Scene/DisplayLists/GJxDisplayListBuilder.h"
#include "host/Scene/DisplayLists/GJxDisplayListCurves.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"

ZOB_DEFINE_TRANSIENT(KQxBoundingCylinderPreviewNode);

namespace {

/// The on-screen length whose model length sets the level of detail, in pixels.
constexpr double kDetailPixels = 0.3;
// Lengths below this, and those that are not a number, are raised to it, which gives the finest
// level.
constexpr double kLeastDetailLength = 1e-6;

}  // namespace

KQxBoundingCylinderPreviewNode::KQxBoundingCylinderPreviewNode(const OQxCylinder& cylinder, const HWxMaterial& material)
    : m_cylinder(cylinder), m_material(material) {
  // `Rebuild` applies `m_material`, so the initialiser list has to set it before this call.
  SetCylinder(cylinder);
  SetFaceMaterial(material);
}

int KQxBoundingCylinderPreviewNode::FacetsAt(int32_t level) {
  switch (level) {
    case 0:
      return 100;
    case 2:
      return 400;
    case 3:
      return 800;
    // `LevelFor` gives 0, 2, 3 or 4, and level 4 is served here.
    default:
      return 3200;
  }
}

int32_t KQxBoundingCylinderPreviewNode::LevelFor(double pixelLength) {
  const double length = std::isnan(pixelLength) || pixelLength < kLeastDetailLength ? kLeastDetailLength : pixelLength;
  // The shorter the model length behind the pixels, the closer the view: 0.01 gives level 0 with
  // 100 facets, 0.0005 gives level 2 with 400, and 0.000002 gives level 4 with 3200.
  if (length < 5e-6) return 4;
  if (length < 5e-5) return 3;
  if (length < 0.001) return 2;
  return 0;
}

void KQxBoundingCylinderPreviewNode::SetCylinder(const OQxCylinder& cylinder) {
  m_cylinder = cylinder;
  m_level = 0;
  Rebuild();
}

void KQxBoundingCylinderPreviewNode::Rebuild() {
  ClearDisplayList();
  GJxDisplayList& list = ListToBuild();
  const auto& [origin, axis, height, radius] = m_cylinder;
  const auto cylinder =
      ZObNew<GJxDisplayListCylinder>(list.Segment(), origin, axis, 0.0, height, radius, FacetsAt(m_level));
  // The material is a placeholder until `SetFaceMaterial` below. That call searches the list for
  // cylinders and their attributes, so the attribute must be pushed and the cylinder added first.
  cylinder->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(HWxMaterial(), GJxPrimitiveAttr::kHighlightPriority));
  list.Add(cylinder);
  SetFaceMaterial(m_material);

  const OgmVector3d normal = axis.normal();
  // The circles face outward, away from each other: with origin (0, 0, 0), axis (0, 0, 1) and
  // height 5, one lies at z = 0 facing down and the other at z = 5 facing up. A circle that cannot
  // be made is left out and the rest stays.
  for (const auto& [center, facing] : {std::pair{origin, -normal}, std::pair{origin + axis * height, normal}}) {
    if (const auto circle = GJxDisplayListBuilder::GenItemCircle(list, OgmCircArc3d(center, facing, radius))) {
      circle->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(EndColor(), GJxPrimitiveAttr::kHighlightPriority));
    }
  }
}

void KQxBoundingCylinderPreviewNode::SetFaceMaterial(const HWxMaterial& material) {
  // Kept for the next `Rebuild`, which would otherwise lose the material with the old items.
  m_material = material;
  for (const auto& cylinder : GetDisplayList()->GetItemsOfKind<GJxDisplayListCylinder>()) {
    if (auto* const attribute = cylinder->FindAttribute<GJxColorMaterialPrimAttr>()) attribute->SetMaterial(material);
  }
}

void KQxBoundingCylinderPreviewNode::Render(GJxRenderContext& context) {
  // The host draws each view anew, so the level that the view asks for is made before drawing.
  const int32_t level = LevelFor(context.Graphics().GetDrawTarget().DeviceToModel(kDetailPixels));
  // There is one level and one list for the node, so two views at different zooms make it rebuild
  // in turn.
  if (level != m_level) {
    m_level = level;
    Rebuild();
  }
  KQxBoundingVolumePreviewNode::Render(context);
}

void KQxBoundingCylinderPreviewNode::Select(GJxSelectionContextBase& context) {
  if (!GetSelector()) SetSelector(std::make_unique<KQxBoundingCylinderPreviewNodeSelector>());
  KQxBoundingVolumePreviewNode::Select(context);
}

SmartPtr<ZPxSelection> KQxBoundingCylinderPreviewNode::MakeSelection(const GJxScenePath& path,
                                                                     const OgmPoint3d& point) const {
  auto selection = MakeSmart<KQxBoundingCylinderPreviewSelection>(path, point, GetDisplayList());
  selection->SetComponentScenePath(GetComponentScenePath());
  return selection;
}

void KQxBoundingCylinderPreviewSelection::Draw(GJxGraphicsContext& context, bool) {
  DrawItems(context, [](const auto& item) { return !item.template IsKindOf<GJxDisplayListCylinder>(); });
}
