/*
 * Fills the display lists of two kinds of dimension item by having a dimension state draw into the
 * item itself. Each build empties the list first and ends by marking it valid, even with nothing
 * to draw, so an empty item still counts as built. The feature item reads value, state, points and
 * transform from its attribute at every build, while the placement item uses what it was handed.
 */
#include "src/Scene/Dimensions/KQxDimensionItems.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Scene/GJxGraphicsContext.h"

ZOB_DEFINE_TRANSIENT(KQxFeatureDimensionItem);
ZOB_DEFINE_TRANSIENT(KQxPlacementDimensionItem);

ZObRef<KQxDimensionStateBase> KQxFeatureDimensionItem::GetDimensionState() const {
  return m_attribute ? ZObRef<KQxDimensionStateBase>(m_attribute->GetDimState()) : nullptr;
}

void KQxFeatureDimensionItem::BuildDisplayList(GJxGraphicsContext*) {
  RemoveAll();
  SetInvalid();
  const ZObRef<WNxReal> value = m_attribute ? m_attribute->GetFeatureDimReal() : nullptr;
  // Asked for only when there is a value, so the one test below covers a missing attribute, value
  // or state.
  const ZObRef<XLxDimState> state = value ? m_attribute->GetDimState() : nullptr;
  if (!state) return SetValid();
  state->SetDimensionValue(value->GetNominalValue());
  state->SetTextValueOverride(false);
  const std::vector<OgmPoint3d> points = m_attribute->GetAnchorPoints();
  if (const auto info = m_attribute->GetFeatureDimInfo()) SetTransform(info->GetTransform());
  state->GenGraphics(ZObRef<GJxDisplayList>(this), points);
  PushDepthRange();
  BindModelProxy(MakeSmart<KQxFeatureDimensionModelProxy>(m_attribute));
  SetValid();
}

void KQxFeatureDimensionItem::Draw(GJxGraphicsContext& graphics, GJxPrimAttrCtx& attributes) {
  DrawBuilt(graphics, attributes);
}

void KQxPlacementDimensionItem::UpdateAnchorPoints(const OgmPoint3d& first, const OgmPoint3d& second) {
  // A second call leaves four points with the older pair in front; the vector overload replaces
  // them.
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
  DrawBuilt(graphics, attributes);
}
