// Visibility while a document is in an editing environment: the window of the edit sees the document through the
// occurrence it edits, so a change of visibility is repeated on that occurrence.
#include <algorithm>

#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Framework/Documents/ZPxInPlaceEditor.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchBlock.h"
#include "host/Kernel/Parts/WNxBaseSolidCollector.h"
#include "host/Scene/Components/KQxComponentNode.h"
#include "host/Scene/Components/OZxAssemblyPathUtil.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/DesignViews/KQxDesignViewUtil.h"
#include "src/Main/Scenes/KQxSceneNodeUtil.h"

namespace {

using Environment = ZPxSceneDoc::EEnvironment;

/// Null unless the document is in that environment.
const KQxCommandCtx* ActiveContext(const ZPxSceneDoc& doc, Environment environment) {
  const KQxCommandCtx* const context = doc.GetCommandCtx(environment);
  return context && context->IsEnabled() ? context : nullptr;
}

/// What the environment works on: its feature, else the base-solid collector that it repairs.
ZObRef<WNxNode> EditedNodeOf(const KQxCommandCtx& context) {
  if (const auto feature = context.GetFeature()) return feature;
  return context.GetBaseSolidCollector();
}

/// Whether the environments that are in use show the node themselves, and so leave it to them: the sketch under edit,
/// and the work features that an edit made, which lie below what it edits.
bool IsTheEditsOwn(const ZObRef<GJxSceneNode>& node, const KQxCommandCtx* sketch, const KQxCommandCtx* space,
                   std::initializer_list<const KQxCommandCtx*> others) {
  if (KQxSceneNodeUtil::IsWorkFeatureNode(node)) {
    const auto shown = ZObRef<WNxNode>::DynamicCast(node->Logical());
    if (space && WNxBrowserUtil::IsAnyNode1BelowAnyNode2(shown, space->GetSketch3d())) return true;
    return std::ranges::any_of(others, [&](const KQxCommandCtx* context) {
      return context && WNxBrowserUtil::IsAnyNode1BelowAnyNode2(shown, EditedNodeOf(*context));
    });
  }
  if (const auto planar = ZObRef<KVxSketchNode>::DynamicCast(node))
    return sketch && planar->GetSketch() == sketch->GetSketch();
  if (const auto spatial = ZObRef<K3xSketch3dNode>::DynamicCast(node))
    return space && spatial->GetSketch3d() == space->GetSketch3d();
  // No other node is shown through the edit.
  return true;
}

}  // namespace

namespace KQxDesignViewUtil {

GJxScenePath GetEditContextScenePath(ZPxSceneDoc* window) {
  const auto* const paths = GetStaticInterface<OZxAssemblyPathUtil>();
  const ZPxEditContext* const context = window ? window->GetEditContext() : nullptr;
  if (!context) return {};
  const WNxOccurrencePath occurrence = context->GetOccurrencePath();
  if (occurrence.empty()) return GJxScenePath{GJxScenePath::Node(KQxSceneNodeUtil::GetCompNodeOf(window))};
  return paths ? paths->ToScenePath(occurrence) : GJxScenePath();
}

}  // namespace KQxDesignViewUtil

void SetSketchNodeVisibleInActiveContext(const ZObRef<GJxSceneNode>& node, bool visible) {
  ZPxSceneDoc* const doc = node ? ZPxSceneDoc::Of(node) : nullptr;
  if (!doc) return;
  const KQxCommandCtx* const sketch = ActiveContext(*doc, Environment::kSketch);
  const KQxCommandCtx* const space = ActiveContext(*doc, Environment::kSketch3d);
  const KQxCommandCtx* const solid = ActiveContext(*doc, Environment::kSolidEdit);
  const KQxCommandCtx* const repair = ActiveContext(*doc, Environment::kSurfaceRepair);
  const KQxCommandCtx* const spline = ActiveContext(*doc, Environment::kTSpline);
  if (!sketch && !space && !solid && !repair && !spline) return;
  if (IsTheEditsOwn(node, sketch, space, {solid, repair, spline})) return;

  // The T-spline environment may show the document in a window of its own.
  ZPxSceneDoc* shownIn = spline && spline->GetActiveDocument() ? spline->GetActiveDocument() : doc;
  GJxScenePath path = KQxDesignViewUtil::GetEditContextScenePath(QHxDocUtil::GetEditingDocument(shownIn));
  if (path.IsEmpty()) return;
  path.Push(node);
  KQxSceneNodeUtil::RemoveOccurenceVisibilityAttribute(node, KQxSceneNodeUtil::RootRefresh::kDirty);
  KQxSceneNodeUtil::MakeNodeOccurenceVisible(node, path, {.occurrence = visible, .child = false, .transient = false});
}
