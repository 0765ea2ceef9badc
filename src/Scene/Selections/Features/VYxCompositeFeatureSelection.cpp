/*
 * Shows a composite feature through one outline that is found at construction and kept. A
 * selection picked in the scene starts from the outline and asks it for its collector, while one
 * made in the browser starts from the collector and looks the outline up in the part's scene.
 * Drawing and the box use only that stored outline.
 */
#include "src/Scene/Selections/Features/VYxCompositeFeatureSelection.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Scene/Components/VYxPartNode.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/Outlines/VYxFeatureOutline.h"
#include "src/Scene/Selections/Features/VYxFeatureSelectionUtil.h"
#include "src/Scene/Selections/KQxSelectionMessages.h"

VYxCompositeFeatureSelection::VYxCompositeFeatureSelection(const ZObRef<VYxCompositeFeatureOutline>& outline,
                                                           const GJxScenePath& path, const OgmPoint3d& point)
    : VYxBrowserCollectorSelection(outline ? outline->GetCompositeFeature() : nullptr, path, point),
      m_outline(outline) {}

VYxCompositeFeatureSelection::VYxCompositeFeatureSelection(const ZObRef<WNxBrowserCollector>& collector,
                                                           const QLxAbsPath& browserPath, const OgmPoint3d&)
    : VYxBrowserCollectorSelection(collector, browserPath, OgmPoint3d()) {
  const auto partNode = SceneOf<VYxPartNode>(GetComponent());
  if (partNode && collector) {
    // The lookup goes by node id. If the part node holds another kind of outline for it, the cast
    // leaves m_outline null, and the selection exists but draws nothing.
    m_outline = ZObRef<VYxCompositeFeatureOutline>::DynamicCast(partNode->GetFeatureOutline(collector->GetNodeId()));
  }
}

bool VYxCompositeFeatureSelection::IsEqual(const ZPxSelection& other) const {
  return SelectionCast<VYxCompositeFeatureSelection>(&other) && VYxBrowserCollectorSelection::IsEqual(other);
}

void VYxCompositeFeatureSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!m_outline) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target);
  VYxFeatureSelectionUtil::SetOutlineStyle(target, NetXform());
  m_outline->Draw(target);
}

BBox VYxCompositeFeatureSelection::BoundingBox() const {
  return m_outline ? m_outline->GetBox().Transformed(NetXform()) : BBox();
}
