#include "src/Scene/Freedoms/ZJxDOFSelection.h"

#include "host/Foundation/Selection/ZPxSelectionFilter.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Assemblies/WNxAssembly.h"
#include "host/Scene/Components/ZJxAssmNode.h"
#include "host/Scene/Components/ZJxComponentInstanceNode.h"
#include "host/Scene/Components/ZJxDOFNode.h"
#include "host/Scene/DisplayLists/GJxPrimAttrCtx.h"
#include "host/Scene/GJxGraphicsContext.h"

namespace {

bool HasOrderId(const ZJxComponentInstanceNode& node, uint32_t id) {
  const auto instance = node.ComponentInstance();
  return instance && instance->GetOrderId() == id;
}

/// Appends to `path` the nodes from `node` down to the instance node of order number `id`; false, leaving `path` as it
/// was, when there is none below it.
bool FindInstance(const ZObRef<GJxSceneNode>& node, uint32_t id, GJxScenePath& path) {
  if (const auto pattern = ZObRef<ZJxComponentPatternNode>::DynamicCast(node)) {
    path.Push(pattern);
    for (const auto& element : pattern->GetChildrenOfKind<ZJxComponentPatternElementNode>()) {
      path.Push(element);
      for (const auto& child : element->GetChildren()) {
        const auto placed = ZObRef<ZJxComponentPatternInstanceNode>::DynamicCast(child);
        if (placed && HasOrderId(*placed, id)) {
          path.Push(placed);
          return true;
        }
        if (child.IsKindOf<ZJxComponentPatternNode>() && FindInstance(child, id, path)) return true;
      }
      path.Pop();
    }
    path.Pop();
    return false;
  }
  const auto instance = ZObRef<ZJxComponentInstanceNode>::DynamicCast(node);
  if (!instance || !HasOrderId(*instance, id)) return false;
  path.Push(instance);
  return true;
}

}  // namespace

ZJxDOFSelection::ZJxDOFSelection(const ZObRef<ZJxDOFNode>& node, const ZObRef<GJxDisplayListItem>& item,
                                 const GJxScenePath& path, const OgmPoint3d& point)
    : GJxSelection(path, point), m_item(item), m_node(node) {}

bool ZJxDOFSelection::GetRelativePath(GJxScenePath& path) const {
  const uint32_t id = m_node ? m_node->GetRelativeId() : 0;
  if (id == 0) return false;
  const auto* const picked = HierPath<GJxScenePath>();
  if (!picked) return false;
  GJxScenePath above = *picked;
  above.Pop();
  const auto assembly = ZObRef<ZJxAssmNode>::DynamicCast(above.Top());
  if (!assembly || !assembly.IsExactly<ZJxAssmNode>()) return false;

  path = above.WithoutRoot();
  for (const auto& child : assembly->GetChildren()) {
    if (FindInstance(child, id, path)) return true;
  }
  return false;
}

void ZJxDOFSelection::Draw(GJxGraphicsContext& context, bool) {
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  if (m_item) {
    GJxPrimAttrCtx attributes;
    m_item->DrawInContext(context, attributes);
  }
}

BBox ZJxDOFSelection::BoundingBox() const { return m_item ? m_item->BoundingBox() : BBox(); }

bool ZJxDOFSelector::Qualify(const GJxScenePath& path, const ZPxSelectionFilter& filter) const {
  if (!m_node || m_node->GetRelativeId() == 0) return false;
  return filter.Qualify(*MakeSmart<ZJxDOFSelection>(m_node, nullptr, path, OgmPoint3d()));
}

SmartPtr<ZPxSelection> ZJxDOFSelector::MakeSelection(const ZObRef<GJxDisplayListItem>& item, const GJxScenePath& path,
                                                     const ZPxSelectionFilter&, const OgmPoint3d& point) const {
  return MakeSmart<ZJxDOFSelection>(m_node, item, path, point);
}
