#include "src/Main/Export/TandrelSketchExporter.h"

#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/GJxDataUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace {

/// Where the object has a node, that knows what the active design view has made of it.
bool IsShown(const ZObRef<WNxNode>& object, GJxSceneNode::ENodeType type) {
  const auto node = SceneOf(object, type);
  return node ? KQxSceneNodeUtil::IsNodeUserVisible(node) : object->IsVisible();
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
        if (!curve->IsWorkGeometry()) AddWire(curve->GetCurve().get());
      }
    }
  }
}

void TandrelSketchExporter::AddCurvesOf(const WNxPlanarSketch& sketch) {
  const auto isShown = [](const auto& block) { return IsShown(block, GJxSceneNode::kRigidSetInstanceNode); };
  for (const WNxSketchOccGeom& geometry : sketch.GetAllSketchOccGeoms()) {
    if (!std::ranges::all_of(geometry.GetSketchOccPath().Instances(), isShown)) continue;
    AddWire(WNxICurve2(geometry).AllocOgmCurve3d().get());
  }
}

void TandrelSketchExporter::AddWire(const OgmCurve3d* curve) {
  if (!curve || !curve->hasStartPoint() || !curve->hasEndPoint()) return;
  if (const OQxBODY wire = oqx::get_body(oqx::make_edge(*curve))) m_wires.push_back(wire);
}
