#include "host/Kernel/Parts/WNxBody.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parts/WNxFeature.h"
#include "host/Modeler/ZObShapeEntityWrapper.h"
#include "host/Modeler/oqxMeasure.h"

ZOB_DEFINE(WNxBody);

WNxBody::WNxBody(ZObRef<WNxFragment> fragment, const OQxBODY& shape, Type type, Use use)
    : WNxState(fragment), m_type(type), m_use(use) {
  m_wrapper = ZObNew<ZObShapeEntityWrapper>(Segment(), shape, GetNodeId());
}

OQxBODY WNxBody::GetModelerBody() const { return m_wrapper ? m_wrapper->GetEntity() : OQxBODY(); }

std::vector<OQxBODY> WNxBody::GetModelerBodies() const {
  return IsNull() ? std::vector<OQxBODY>() : std::vector{GetModelerBody()};
}

void WNxBody::SetModelerBody(const OQxBODY& shape) {
  m_wrapper->SetEntity(shape);
  if (const auto component = ZObRef<WNxComponent>::DynamicCast(GetOwner())) component->RevGeometry();
  NotifyOf(ZObEvent(this, kShapeChangedEvent));
}

ZObRef<ZObShapeEntityWrapper> WNxBody::GetWrapper() const { return m_wrapper; }

BBox WNxBody::GetBounds() const {
  if (const OQxBODY shape = GetModelerBody(); shape != m_boxedShape) {
    m_boxedShape = shape;
    m_box = oqx::get_entity_box(shape);
  }
  return m_box;
}

ZObRef<WNxFeature> WNxBody::GetFeatureBefore(ZObRef<WNxNode> node) const {
  const uint32_t limit = node ? node->GetChronoId() : 0;
  const auto after = std::ranges::partition_point(
      m_features, [&](const auto& feature) { return limit == 0 || feature->GetChronoId() < limit; });
  return after == m_features.begin() ? nullptr : after[-1];
}

OQxBODY WNxBody::GetModelerBodyBefore(ZObRef<WNxNode> node) const {
  if (m_features.empty()) return GetModelerBody();
  const auto feature = GetFeatureBefore(node);
  return feature ? feature->GetResult() : OQxBODY();
}

HBxResult WNxBody::Compute(WNxComputeContext&) {
  if (!m_features.empty()) SetModelerBody(m_features.back()->GetResult());
  return {};
}

void WNxBody::SetFeatures(ZObRefVect<WNxFeature> features) {
  if (features == m_features.Get()) return;
  if (features.empty()) SetModelerBody({});
  m_features = std::move(features);
  MarkBehind();
}

void WNxBody::OnDelete() {
  // A feature without its body has no meaning.
  const ZObRefVect<WNxFeature> features = m_features;
  std::for_each(features.rbegin(), features.rend(), ZOb::Delete);
  WNxState::OnDelete();
}

void WNxBody::PostClone(const ZObVMeta& source, ZObCloneCommander& commander) {
  WNxState::PostClone(source, commander);
  // The copy has the shape, but no history until features are added for it.
  m_features.clear();
  if (m_wrapper) m_wrapper->SetNodeId(GetNodeId());
}
