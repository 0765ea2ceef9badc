/*
 * Keeps highlight geometry for features and works it out lazily. `Update` only marks an outline
 * stale; the next getter that needs content goes through `EnsureFresh`, which calls the class's
 * `Refresh`, and that empties the old content and lets the `Extra` chain fill it. Group outlines
 * draw and measure by walking their members, which refresh themselves in turn. A collector keeps
 * outlines by node id and deletes them with itself.
 */
#include "host/Scene/Outlines/VYxFeatureOutline.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/HWxDrawTarget.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Scene/Components/KQxComponentNode.h"

ZOB_DEFINE_TRANSIENT(VYxFeatureOutline);
ZOB_DEFINE_TRANSIENT(VYxSingleFeatureOutline);
ZOB_DEFINE_TRANSIENT(VYxGroupOutline);
ZOB_DEFINE_TRANSIENT(VYxCompositeFeatureOutline);
ZOB_DEFINE_TRANSIENT(VYxFeatureOutlineCollector);

VYxFeatureOutline::Owner::Owner(const KQxComponentNode& node) : componentNode(&node) {}

VYxFeatureOutline::Owner::Owner(const VYxFeatureOutlineCollector& collector) : collector(&collector) {}

// The collector is asked first and may make the outline; with neither owner set the result is
// null.
ZObRef<VYxFeatureOutline> VYxFeatureOutline::FindOutline(const ZObRef<WNxNode>& node) const {
  if (m_owner.collector) return m_owner.collector->GetOutlineForNode(node);
  return m_owner.componentNode ? m_owner.componentNode->GetFeatureOutline(node) : nullptr;
}

// Refreshes first because a hook can set the flag through `SetSurfaceFlag`.
bool VYxFeatureOutline::IsSurface() const {
  EnsureFresh();
  return m_surface;
}

void VYxFeatureOutline::EnsureFresh() const {
  // The flag goes up before `Refresh` runs, so a getter called from inside a hook returns the
  // content so far instead of recursing.
  if (!std::exchange(m_isFresh, true)) const_cast<VYxFeatureOutline*>(this)->Refresh();
}

VYxSingleFeatureOutline::VYxSingleFeatureOutline(Owner owner, const ZObRef<WNxFeature>& feature)
    : VYxFeatureOutline(owner, feature, kSingleFeature) {}

ZObRef<WNxFeature> VYxSingleFeatureOutline::GetFeature() const { return ZObRef<WNxFeature>::DynamicCast(GetNode()); }

const VYxWireframe& VYxSingleFeatureOutline::GetWireframe() const {
  EnsureFresh();
  return m_wireframe;
}

void VYxSingleFeatureOutline::Refresh() {
  m_wireframe = {};
  if (GetNode()) Extra::Head().Refresh(*this, m_wireframe);
}

const VYxFeatureOutlines& VYxGroupOutline::GetMembers() const {
  EnsureFresh();
  return m_members;
}

BBox VYxGroupOutline::GetBox() const {
  BBox box;
  for (const auto& member : GetMembers()) {
    if (member) box.Extend(member->GetBox().Transformed(TransformOf(*member)));
  }
  return box;
}

void VYxGroupOutline::Draw(HWxDrawTarget& target) const {
  for (const auto& member : GetMembers()) {
    if (!member) continue;
    // Multiplying onto the target's present matrix lets nested groups compose their transforms.
    const HWxStateScope scope(target, target.GetModelingMatrix() * TransformOf(*member));
    member->Draw(target);
  }
}

VYxCompositeFeatureOutline::VYxCompositeFeatureOutline(Owner owner, const ZObRef<WNxBrowserCollector>& composite,
                                                       EFeatureType type)
    : VYxGroupOutline(owner, composite, type) {}

ZObRef<WNxBrowserCollector> VYxCompositeFeatureOutline::GetCompositeFeature() const {
  return ZObRef<WNxBrowserCollector>::DynamicCast(GetNode());
}

void VYxCompositeFeatureOutline::Refresh() {
  // Cleared before the test, so an outline with a null node ends up with no members.
  m_members.clear();
  if (GetNode()) Extra::Head().Refresh(*this, m_members);
}

ZObRef<VYxFeatureOutline> VYxFeatureOutlineCollector::Find(uint32_t nodeId) const {
  const auto found = m_outlines.find(nodeId);
  return found == m_outlines.end() ? nullptr : found->second;
}

void VYxFeatureOutlineCollector::OnDelete() {
  for (const auto& [id, outline] : m_outlines) ZOb::Delete(outline);
}
