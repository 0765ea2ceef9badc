/*
 * Shows or hides the dimensions and constraint glyphs of sketches in two places: the constraints
 * display list that is drawn, and a flag on the kernel sketch. Execution finds the scene node of
 * each sketch, edits the attribute stack of its constraints list, sets the flag and then
 * invalidates the node. The transcript methods use the same two keys for writing and reading, and
 * the name in the record is the one the class is registered under.
 */
#include "src/Request/DesignViews/JTxToggleDimensionVisibilityRequest.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Sketch/KVxSketchNodeEx.h"
#include "src/Request/DesignViews/KQxDesignViewRequestMessages.h"

namespace {

constexpr char16_t kRequestName[] = u"Toggle sketch dimension visibility";

const ZPxRequestRegistration<JTxToggleDimensionVisibilityRequest> registration{kRequestName};

/// Hiding pushes one visibility attribute, and leaves one that is there; showing takes it away.
void SetDimensionsShown(GJxDisplayList& constraints, bool show) {
  // A list may have no attribute stack yet; one is made first because the next line dereferences
  // it.
  if (!constraints.GetAttributes()) constraints.SetAttributes(MakeSmart<GJxPrimAttrStack>());
  GJxPrimAttrStack& stack = *constraints.GetAttributes();
  auto* const visibility = stack.Find<GJxVisibilityPrimAttr>();
  if (show && visibility) stack.Remove(visibility);
  // Hide, hide, show pushes one attribute, skips the second push and removes the one, so a single
  // show is enough after repeated hides.
  if (!show && !visibility) stack.PushNew<GJxVisibilityPrimAttr>(false, 1);
}

}  // namespace

JTxToggleDimensionVisibilityRequest::JTxToggleDimensionVisibilityRequest(WNxNodes sketches, bool show)
    : ZPxChangeRequest(kToggleDimensionVisibilityIdentity, Classification::kNonShapeEdit),
      m_sketches(std::move(sketches)),
      m_show(show) {}

// A node that is neither kind of sketch is skipped without an error, and the request still
// succeeds.
HBxResult JTxToggleDimensionVisibilityRequest::_Execute(ZPxSceneDoc*) {
  const GJxSceneTagMap& scenes = GJxSceneTagMap::Get();
  for (const auto& node : m_sketches) {
    ZObRef<GJxSceneNode> scene;
    ZObRef<GJxDisplayList> constraints;
    ZObRef<WNxSketch> sketch;
    if (const auto planar = ZObRef<WNxPlanarSketch>::DynamicCast(node)) {
      sketch = planar;
      const auto sketchNode = scenes.GetScene<KVxSketchNode>(planar);
      if (sketchNode) constraints = KVxSketchNodeEx::GetConstraintsDL(*sketchNode);
      scene = sketchNode;
    } else if (const auto space = ZObRef<WNxSketch3d>::DynamicCast(node)) {
      sketch = space;
      const auto sketchNode = scenes.GetScene<K3xSketch3dNode>(space);
      if (sketchNode) constraints = sketchNode->GetConstraintsDL();
      scene = sketchNode;
    } else {
      continue;
    }
    // A sketch without a scene node leaves this null, and then only the kernel flag changes.
    if (constraints) SetDimensionsShown(*constraints, m_show);
    // The flag has the opposite sense of the request: showing stores false, hiding stores true.
    sketch->SetFlag(WNxSketch::kDimensionsHiddenFlag, !m_show);
    if (scene) scene->Invalidate(false, GJxSceneNode::kAttributesChanged);
  }
  return {};
}

HBxResult JTxToggleDimensionVisibilityRequest::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kRequestName).Put(u"Make Visible", m_show).Put(u"Sketches", m_sketches).Write();
}

HBxResult JTxToggleDimensionVisibilityRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Make Visible", m_show).Get(u"Sketches", m_sketches).Result();
}
