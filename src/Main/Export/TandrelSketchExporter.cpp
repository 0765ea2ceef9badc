#include "src/Main/Export/TandrelSketchExporter.h"

#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Modeler/oqxAttributes.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace {

/// Where the object has a node, that knows what the active design view has made of it.
bool IsShown(const ZObRef<WNxNode>& object, GJxSceneNode::ENodeType type) {
  const auto node = SceneOf(object, type);
  return node ? KQxSceneNodeUtil::IsNodeUserVisible(node) : object->IsVisible();
}

/// The colour that a curve is drawn in by `sketch`, the node that shows it.
std::optional<HWxColor> DrawnColour(const ZObRef<KVxSketchNodeBase>& sketch, const ZObRefBase& curve) {
  const auto item = sketch ? sketch->LookUp(curve) : nullptr;
  if (!item) return std::nullopt;
  if (const auto* const own = item->FindAttribute<GJxColorMaterialPrimAttr>()) return own->GetColor();
  if (const auto* const scheme = item->FindAttribute<GJxColorSchemeColorMaterialPrimAttr>()) return scheme->GetColor();
  return std::nullopt;
}

/// A block whose occurrence has a colour of its own gives that to all it holds, the outermost block first.
std::optional<HWxColor> ColourOf(const WNxSketchOccGeom& geometry) {
  for (const auto& block : geometry.GetSketchOccPath().Instances()) {
    const auto node = SceneOf(block, GJxSceneNode::kRigidSetInstanceNode);
    const auto look = node ? node->FindAttribute<KQxOccGraphicsAttribute>() : nullptr;
    if (look && look->IsColorOn()) return look->GetColor();
  }
  return DrawnColour(SceneOf<KVxSketchNode>(geometry.GetGeometry()->GetPlanarSketch()), geometry.GetGeometry());
}

}  // namespace

TandrelSketchExporter::TandrelSketchExporter(const ZObRef<WNxComponent>& component) {
  const WNxNodes& history = WNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(component->GetFragment());
  for (const auto& sketch : ZObOfKind<WNxSketch>(history)) {
    if (sketch->IsConsumed() || sketch->IsConcealed() || !WNxBrowserUtil::IsAnyNodeAboveStopNode(sketch)) continue;
    if (const auto planar = ZObRef<WNxPlanarSketch>::DynamicCast(sketch)) {
      if (!planar.IsKindOf<WNxSketchRigidSetDef>() && IsShown(planar, GJxSceneNode::kSketchNode)) AddCurvesOf(*planar);
    } else if (IsShown(sketch, GJxSceneNode::kSketch3dNode)) {
      for (const auto& curve : sketch->GetGeometries<WNxCurve3>()) {
        if (!curve->IsWorkGeometry()) {
          AddWire(curve->GetCurve().get(), DrawnColour(SceneOf<K3xSketch3dNode>(sketch), curve));
        }
      }
    }
  }
}

void TandrelSketchExporter::AddCurvesOf(const WNxPlanarSketch& sketch) {
  const auto isShown = [](const auto& block) { return IsShown(block, GJxSceneNode::kRigidSetInstanceNode); };
  for (const WNxSketchOccGeom& geometry : sketch.GetAllSketchOccGeoms()) {
    if (!std::ranges::all_of(geometry.GetSketchOccPath().Instances(), isShown)) continue;
    AddWire(WNxICurve2(geometry).AllocOgmCurve3d().get(), ColourOf(geometry));
  }
}

void TandrelSketchExporter::AddWire(const OgmCurve3d* curve, const std::optional<HWxColor>& colour) {
  if (!curve || !curve->hasStartPoint() || !curve->hasEndPoint()) return;
  const OQxBODY wire = oqx::get_body(oqx::make_edge(*curve));
  if (!wire) return;
  if (colour) OQxAttributes::kRgbColor.Set(wire, {colour->red, colour->green, colour->blue});
  m_wires.push_back(wire);
}
