/*
 * Turns a pick hit into a record of what was met: the subject, the placement and the hit point.
 * The record can be drawn again later in the same place.
 */
#include "host/Scene/Cached/GJxCachedRenderItem.h"

#include "host/Geometry/OgmSurface.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSelectionContextBase.h"

namespace {

// The entity is tried as an edge first and read as a face only when that gives no curve. One
// without an identifier gets 0.
GJxCachedRenderItem::Subject SubjectOf(const GJxPickHit& hit) {
  const auto item = ZObRef<GJxBodyDLEntity>::DynamicCast(hit.item);
  if (!item) return {};
  const OQxENTITY& entity = item->GetEntity();
  GJxCachedRenderItem::Subject subject{oqx::get_entity_id(entity).value_or(0), item->GetGeomType(),
                                       oqx::make_curve3d(OQxEDGE(entity))};
  if (!subject.geometry) subject.geometry = oqx::make_surface(OQxFACE(entity));
  return subject;
}

}  // namespace

GJxCachedRenderItem::GJxCachedRenderItem(const GJxPickHit& hit) : GJxCachedRenderItem(hit, SubjectOf(hit)) {}

// The point's initialiser uses m_netXform, so that member has to stay declared before
// m_intersectPoint.
GJxCachedRenderItem::GJxCachedRenderItem(const GJxPickHit& hit, Subject subject)
    : m_item(hit.item),
      m_subject(std::move(subject)),
      m_netXform(hit.path.NetXform()),
      m_intersectPoint(m_netXform.inverse() * hit.point) {}

BBox GJxCachedRenderItem::BoundingBox() const { return m_item ? m_item->BoundingBox() : BBox(); }

void GJxCachedRenderItem::Draw(GJxGraphicsContext& context) const {
  const HWxStateScope state(context.GetDrawTarget(), m_netXform);
  // The marker replaces the item and needs only the stored point, so it is drawn even when the
  // item is gone.
  if (m_markerStyle) return context.GetDrawTarget().DrawMarker2D(m_intersectPoint, *m_markerStyle);
  if (m_item) m_item->DrawInContext(context, context.GetPrimAttrCtx());
}
