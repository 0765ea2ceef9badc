#include "src/Scene/Dimensions/KQxDimensionItems.h"

#include "host/Database/ZObDefine.h"
#include "host/Graphics/GJxDisplayPreferences.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Scene/GJxGraphicsContext.h"

ZOB_DEFINE_TRANSIENT(KQxFeatureDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxPlacementDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxConstraint3DimensionItem);

namespace {

/// Both item classes draw alike: a shadow pass leaves them out unless the preferences let dimensions cast shadows,
/// and an invalid item is built before it is drawn.
void DrawBuilt(KQxBaseStateDimensionItem& item, GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  if (!GJxDisplayPreferences::GetDisplayPreferences().GetShadowOption(GJxDisplayPreferences::kDimensionShadow) &&
      graphics.IsRenderStyleOn(GJxRenderStyle::kShadowPass))
    return;
  if (!item.IsValid()) item.BuildDisplayList(&graphics);
  item.KQxBaseStateDimensionItem::Draw(graphics, attributes);
}

/// The item and its children, and theirs, are picked as the dimension.
void BindProxy(GJxDisplayList& item, const SmartPtr<GJxDLModelProxy>& proxy) {
  item.SetModelProxy(proxy);
  proxy->SetDisplayListItem(ZObRef<GJxDisplayListItem>(&item));
  for (const auto& child : item.GetItemList()) {
    if (!child) continue;
    child->SetModelProxy(proxy);
    if (const auto list = ZObRef<GJxDisplayList>::DynamicCast(child)) {
      for (const auto& grandChild : list->GetItemList()) {
        if (grandChild) grandChild->SetModelProxy(proxy);
      }
    }
  }
}

}  // namespace

ZObRef<KQxDimensionStateBase> KQxFeatureDimensionItem::GetDimensionState() const {
  return m_attribute ? ZObRef<KQxDimensionStateBase>(m_attribute->GetDimState()) : nullptr;
}

void KQxFeatureDimensionItem::BuildDisplayList(GJxGraphicsContext*) {
  RemoveAll();
  SetInvalid();
  const ZObRef<WNxReal> value = m_attribute ? m_attribute->GetFeatureDimReal() : nullptr;
  const ZObRef<XLxDimState> state = value ? m_attribute->GetDimState() : nullptr;
  if (!state) return SetValid();
  if (const auto& box = state->GetTextBox()) box->SetDimensionValue(value->GetNominalValue());
  const std::vector<OgmPoint3d> points = m_attribute->GetAnchorPoints();
  if (const auto info = m_attribute->GetFeatureDimInfo()) SetTransform(info->GetTransform());
  state->GenGraphics(ZObRef<GJxDisplayList>(this), points);
  PushDepthRange();
  BindProxy(*this, MakeSmart<KQxFeatureDimensionModelProxy>(m_attribute));
  SetValid();
}

void KQxFeatureDimensionItem::Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  DrawBuilt(*this, graphics, attributes);
}

ZObRef<KQxDimensionStateBase> KQxConstraint3DimensionItem::GetDimensionState() const {
  return m_attribute ? ZObRef<KQxDimensionStateBase>(m_attribute->GetDimState()) : nullptr;
}

void KQxConstraint3DimensionItem::Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  DrawBuilt(*this, graphics, attributes);
}

void KQxPlacementDimensionItem::UpdateAnchorPoints(const OgmPoint3d& first, const OgmPoint3d& second) {
  m_anchors.push_back(first);
  m_anchors.push_back(second);
}

void KQxPlacementDimensionItem::BuildDisplayList(GJxGraphicsContext*) {
  RemoveAll();
  SetInvalid();
  if (m_state) {
    m_state->GenGraphics(ZObRef<GJxDisplayList>(this), m_anchors);
    PushDepthRange();
  }
  SetValid();
}

void KQxPlacementDimensionItem::Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  DrawBuilt(*this, graphics, attributes);
}
