#include "src/Scene/Components/KQxSceneMigration.h"

#include <algorithm>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Foundation/OZxDocument.h"
#include "host/Kernel/Sketch/WNxPicture.h"
#include "host/Kernel/Underlays/WNxPlwnUnderlay.h"
#include "host/Scene/DisplayLists/GJxDisplayListItem.h"
#include "host/Scene/Foreign/KQxPlwnEntityNode.h"
#include "host/Scene/Sketches/KVxImageNode.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "host/Scene/WorkFeatures/KQxWorkFeatureNodes.h"

namespace {

/// Gives `node` the node id of `object` when that is loaded; answers whether it was.
template <class Object>
bool TakeNodeIdOf(GJxSceneNode& node, const ZObRef<Object>& object) {
  if (!object.IsLoaded()) return false;
  node.SetNodeId(object->GetNodeId());
  return true;
}

/// Stores the present node ids of the document's objects in the scene nodes of work geometry and underlays. The
/// assembly's instances are the kernel's own nodes, so the id of an instance cannot drift from its node, and component
/// instance nodes have nothing to repair.
class KQxCacheNodeIdMigrator : public ZObSegmentMigrator {
 public:
  KQxCacheNodeIdMigrator() : ZObSegmentMigrator(u"KQxCacheNodeIdMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    for (size_t i = 0; i < context.Objects(); ++i) {
      const ZObRefBase object = context.Object(i);
      if (const auto plane = ZObRef<KQxWorkplaneNode>::DynamicCast(object)) {
        TakeNodeIdOf(*plane, plane->GetPlane());
      } else if (const auto axis = ZObRef<KQxWorkaxisNode>::DynamicCast(object)) {
        TakeNodeIdOf(*axis, axis->GetLine());
      } else if (const auto point = ZObRef<KQxWorkpointNode>::DynamicCast(object)) {
        TakeNodeIdOf(*point, point->GetPoint());
      } else if (const auto underlay = ZObRef<KQxPlwnEntityNode>::DynamicCast(object)) {
        TakeNodeIdOf(*underlay, ZObRef<WNxPlwnUnderlayGenerator>::DynamicCast(underlay->Logical()));
      }
    }
    return {};
  }
};

/// Gives each item of a sketch node the node id of what it shows, in the order of the objects.
void TakeItemIds(const KVxSketchNodeBase& node) {
  std::vector<std::pair<ZObRefBase, ZObRef<GJxDisplayListItem>>> items(node.GetGeomMap().begin(),
                                                                       node.GetGeomMap().end());
  std::ranges::sort(items, {}, &decltype(items)::value_type::first);
  for (const auto& [object, item] : items) {
    const auto shown = ZObRef<WNxNode>::DynamicCast(object);
    if (shown && item) item->SetItemID(static_cast<int32_t>(shown->GetNodeId()));
  }
}

/// Stores the node ids of sketches and what they hold in their scene nodes and display-list items.
class GJxSceneNodeIdMigrator : public ZObSegmentMigrator {
 public:
  GJxSceneNodeIdMigrator() : ZObSegmentMigrator(u"GJxSceneNodeIdMigrator") {}

  HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext&) const override {
    for (size_t i = 0; i < context.Objects(); ++i) {
      const ZObRefBase object = context.Object(i);
      if (const auto sketch = ZObRef<KVxSketchNode>::DynamicCast(object)) {
        if (!TakeNodeIdOf(*sketch, sketch->GetSketch())) continue;
        TakeItemIds(*sketch);
        if (sketch->GetSketch().IsKindOf<WNxSketchRigidSetDef>()) sketch->SetFlag(KVxSketchNode::kBlockDefinitionFlag);
      } else if (const auto space = ZObRef<K3xSketch3dNode>::DynamicCast(object)) {
        if (TakeNodeIdOf(*space, space->GetSketch3d())) TakeItemIds(*space);
      } else if (const auto instance = ZObRef<KVxRigidSetInstanceNode>::DynamicCast(object)) {
        TakeNodeIdOf(*instance, instance->GetLogical());
      } else if (const auto image = ZObRef<KVxImageNode>::DynamicCast(object)) {
        TakeNodeIdOf(*image, image->GetPicture());
      }
      // TODO(KQx3DAnnotationNode): a 3-D annotation node takes the node id of its annotation (`Get3DAnnotation`).
    }
    return {};
  }
};

const KQxCacheNodeIdMigrator cacheNodeIds;
const GJxSceneNodeIdMigrator sceneNodeIds;

}  // namespace

void QueueLeakedRepresentationFolderEntry(const ZObRefBase& entry, const ZObSegment& segment,
                                          ZObRestoreContext& restore) {
  const auto* const document = GetInterface<OZxDocument>(segment.Database());
  if (document && document->GetDocumentType() == OZxDocument::kPart) {
    restore.Queue(u"KQxRemoveLeakedRepresentationFolderEntryMigrator", entry);
  }
}
