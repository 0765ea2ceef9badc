#include "src/Main/Sketch/KVxSketchPlaneNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Client/KQxQHxClientContext.h"

ZOB_DEFINE_TRANSIENT(KVxSketchPlaneNode);
ZOB_DEFINE_TRANSIENT(KVxSketchCSIndicator);

namespace {
constexpr double kIndicatorPixels = 42;
}

KVxSketchPlaneNode::KVxSketchPlaneNode(const ZObRef<WNxPlanarSketch>& sketch) { KVxAttachToSketch(*this, sketch); }

OgmMatrix3d KVxSketchPlaneNode::Matrix(const GJxSceneContext*) const {
  return GetSketch() ? GetSketch()->GetMatrix() : OgmMatrix3d();
}

void KVxSketchPlaneNode::Render(GJxRenderContext& context) {
  KVxSketchPlaneUtil::DrawSketchPlane(context.Graphics(), false, GetSketch(), m_alignment);
}

KVxSketchCSIndicator::KVxSketchCSIndicator(const ZObRef<WNxPlanarSketch>& sketch)
    : GJx3DIndicatorNode(kIndicatorPixels) {
  KVxAttachToSketch(*this, sketch);
}

bool KVxSketchCSIndicator::ShouldRender() const {
  if (!ZPxSketchPreferences::Get().GetGridPreferences().showCoordinateSystem) return false;
  const KQxQHxClientContext* client = KQxQHxClientContext::Get();
  return !QHxDocUtil::GetActiveDocument() || !client || !client->HidesSketchIndicators();
}

OgmMatrix3d KVxSketchCSIndicator::Matrix(const GJxSceneContext* context) const {
  const auto sketch = ZObRef<WNxPlanarSketch>::DynamicCast(Logical());
  return sketch ? sketch->GetMatrix() : GJx3DIndicatorNode::Matrix(context);
}

void KVxSketchCSIndicator::Render(GJxRenderContext& context) {
  if (ShouldRender()) GJx3DIndicatorNode::Render(context);
}
