/*
 * Fills a body's edges on first request, keeps them, and draws curves before polylines.
 */
#include "host/Scene/Outlines/VYxBodyOutline.h"

#include "host/Graphics/HWxDrawTarget.h"

void VYxWireframe::Draw(HWxDrawTarget& target) const {
  for (const auto& curve : curves) target.DrawCurve(*curve);
  for (const auto& polyline : polylines) target.DrawLineStrip(polyline);
}

const VYxWireframe& VYxBodyOutline::GetWireframe() const {
  // `emplace` comes before the hook runs, so a nested call gets the unfinished wireframe.
  if (!m_wireframe) Extra::Head().Refresh(*this, m_wireframe.emplace());
  return *m_wireframe;
}
