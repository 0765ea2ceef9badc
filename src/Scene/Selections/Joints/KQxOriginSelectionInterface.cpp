/*
 * Holds what edge and face origins have in common: the placement points, the draw flags, the snap
 * points and the glyph. Selections call Place while they are constructed and install a collector,
 * which later supplies snap points and classifies the pick point.
 */
#include "src/Scene/Selections/Joints/KQxOriginSelectionInterface.h"

#include "host/Graphics/HWxDrawTarget.h"
#include "host/Modeler/oqxGeometry.h"

const OgmTol& KQxOriginSelectionInterface::Tol() {
  static constexpr OgmTol kTolerance{oqx::get_resabs(), oqx::get_resabs()};
  return kTolerance;
}

// The measured type is not refreshed here, so SetTypes has to be run after a new placement.
void KQxOriginSelectionInterface::Place(const KQxOriginPlacement& placement) {
  m_pickPoint = placement.pickPoint;
  m_axisPoint = placement.axisPoint;
  SetIsForAlignment(placement.forAlignment);
}

bool KQxOriginSelectionInterface::IsEqual(const KQxOriginSelectionInterface& other) const {
  // A point that is present on one side only makes the two unequal before any coordinates are
  // compared.
  return HasPickPoint() == other.HasPickPoint() && HasAxisPoint() == other.HasAxisPoint() &&
         (!HasPickPoint() || PickPoint().isEqualTo(other.PickPoint(), Tol())) &&
         AxisPoint().isEqualTo(other.AxisPoint(), Tol());
}

void KQxOriginSelectionInterface::ResetDrawFlags() {
  // The kNoSnapPoints flag is not in this mask, so a recorded lack of snap points outlasts the
  // reset.
  SetFlag(kDrawNothing | kDrawGeometry | kDrawOriginPoint | kDrawOriginGlyph | kDrawSnapPoints, false);
}

std::span<const OgmPoint3d> KQxOriginSelectionInterface::SnapPoints(std::span<const OgmPoint3d> excluded) const {
  if (!m_collector || IsFlagOn(kNoSnapPoints)) return {};
  m_collector->Collect(excluded);
  // Remembers an empty result, so later calls return at once, even with other exclusions. An empty
  // result without exclusions is not remembered.
  if (!excluded.empty() && m_collector->SnapPoints().empty()) m_flags |= kNoSnapPoints;
  return m_collector->SnapPoints();
}

KQxOrigin::EPointSubType KQxOriginSelectionInterface::FacePickPointSubType() const {
  // With no pick point the last known kind is returned; with a pick point but no collector it
  // becomes kNone.
  if (HasPickPoint()) m_subType = m_collector ? m_collector->PointSubTypeAt(PickPoint()) : KQxOrigin::kNone;
  return m_subType;
}

void KQxOriginSelectionInterface::DrawPointMarker(HWxDrawTarget& target, const OgmPoint3d& point) {
  target.DrawMarker2D(point, GJxMarkerStyle::kPlus);
}

void KQxOriginSelectionInterface::DrawOriginPoint(HWxDrawTarget& target, const BBox*) {
  DrawPointMarker(target, Origin());
}

void KQxOriginSelectionInterface::DrawOriginGlyph(HWxDrawTarget& target, const OgmVector3d& zAxis) {
  DrawGlyphAs(KQxOriginGlyph::Shape::kRing, target, zAxis);
}

void KQxOriginSelectionInterface::DrawGlyphAs(KQxOriginGlyph::Shape shape, HWxDrawTarget& target,
                                              const OgmVector3d& zAxis) {
  // Clears a colour left by an earlier use, so that the outline takes the target's current
  // highlight colour.
  m_glyph->SetColor(std::nullopt);
  m_glyph->Draw(target, Origin(), zAxis, shape);
}

void KQxOriginSelectionInterface::DrawSnapPoints(HWxDrawTarget& target) const {
  for (const OgmPoint3d& point : SnapPoints()) {
    // The snap point under the pick gets no marker. The marker restores the target's state, so
    // each round reads the same colour.
    if (!HasPickPoint() || !point.isEqualTo(PickPoint(), Tol())) DrawSnapPointMarker(target, point, target.GetColor());
  }
}
