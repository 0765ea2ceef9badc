/*
 * Implements selections that reduce a picked face to points: the picked point itself, the points
 * of a planar face that a pick can snap to, and the centre of a sphere or torus. The snap points
 * are collected once, during construction, in the space of the body. Drawing then compares them
 * with the picked point in pixels, so snapping feels the same at every zoom. The other two classes
 * work out their point when asked and keep the face as their entity.
 */
#include "src/Scene/Selections/Parts/VYxFacePointSelections.h"

#include <numbers>

#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

using namespace KQxHighlightUtil;

namespace {

constexpr double kSnapPixels = 5;
// This is the width of the glyph; DrawPointGlyph halves it to get the radius.
constexpr double kGlyphPixels = 5;
constexpr int kGlyphSides = 16;

}  // namespace

VYxFacePointSelection::VYxFacePointSelection(const VYxEntityPick& pick, GJxMarkerStyle::EMarkerStyle markerStyle)
    : VYxFaceSelectionBase(pick), m_markerStyle(markerStyle) {
  // Not the box of the face, which the base has taken.
  SetBoundingBox(pick.box);
  // Has to follow the line above, which would otherwise overwrite the default with the box of the
  // pick, even an empty one.
  DefaultBoxToPickPoint();
}

bool VYxFacePointSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<VYxFacePointSelection>(other);
  return same && IsAtSamePoint(*same);
}

void VYxFacePointSelection::Draw(GJxGraphicsContext& context, bool) {
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  if (m_showFace) {
    // DrawFaces fills a face only while both this style and kShaded are on; otherwise it just
    // outlines it.
    const GJxGraphicsContext::StyleScope shaded(context, GJxRenderStyle::kShadedHighlight);
    const KQxConfigureHighlightOption option(context, *this, KQxHighlightType::kFace);
    DrawFaces(context, {&Currency(), 1}, {});
  }
  DrawMarker(context, ClosestPoint(), m_markerStyle);
}

VYxFacePointsSelection::VYxFacePointsSelection(const VYxEntityPick& pick, ECenter center) : VYxFaceSelection(pick) {
  SetSkipEdgeHighlight(true);
  // Other faces keep an empty list, and Draw can then mark no more than the closest point.
  if (GetGeomType() == EGeomType::kPlane) ComputePointsOnFace(center);
}

void VYxFacePointsSelection::ComputePointsOnFace(ECenter center) {
  const OQxFACE face = Face();
  // Neighbouring edges share their ends, so corners are offered twice and AddPoint drops the
  // repeats. A rectangle offers 12 points, of which 4 corners and 4 middles stay; its centroid
  // makes 9.
  for (const OQxEDGE& edge : oqx::get_all_edges(face)) {
    AddPoint(oqx::edge_start_position(edge));
    AddPoint(oqx::edge_mid_position(edge));
    AddPoint(oqx::edge_end_position(edge));
  }
  if (center == ECenter::kAlways || WNxGeomUtil::IsPlanarFaceCircular(face) ||
      WNxGeomUtil::IsPlanarFaceRectangular(face, oqx::get_resabs())) {
    if (const auto centroid = oqx::planar_face_property(face)) AddPoint(*centroid);
  }
}

void VYxFacePointsSelection::AddPoint(const OgmPoint3d& point) {
  // Points are compared by isEqualTo, and the first of several equal ones keeps its place in the
  // order.
  if (std::ranges::none_of(m_points, [&](const OgmPoint3d& held) { return held.isEqualTo(point); })) {
    m_points.push_back(point);
  }
}

void VYxFacePointsSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!GetBodyNode()) return;
  const GJxGraphicsContext::StyleScope shaded(context, GJxRenderStyle::kShadedHighlight);
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  // In a shaded view these options leave the face bare while edges are skipped. In an unshaded one
  // DrawFaces ignores them and draws the outline.
  DrawFaces(context, {&Currency(), 1}, {.fills = false, .outlines = !GetSkipEdgeHighlight()});

  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxDevicePoint cursor = target.ModelToDevice(ClosestPoint());
  bool isSnapped = false;
  for (const OgmPoint3d& point : m_points) {
    // A point 4 pixels from the projected pick is marked as snapped, one exactly 5 away is not.
    // More than one point can be snapped at once.
    if (target.ModelToDevice(point).distanceTo(cursor) < kSnapPixels) {
      DrawMarker(context, point, GJxMarkerStyle::kPlus);
      isSnapped = true;
    } else {
      const KQxSelectionColorSwitch color(&target, CurrentColorScheme().GetHighlightColor().WithAlpha(1));
      DrawPointGlyph(target, point);
    }
  }
  if (!isSnapped && m_highlightClosestPoint) DrawMarker(context, ClosestPoint(), GJxMarkerStyle::kFilledSquare);
}

void VYxFacePointsSelection::DrawPointGlyph(HWxDrawTarget& target, const OgmPoint3d& point) {
  // The view direction is brought into model space, so that the disc is turned to face the viewer.
  const OgmVector3d sight = target.GetModelingMatrix().inverse() * target.GetDirectCamera().GetViewDirection();
  const OgmMatrix3d frame = OgmVector3d::kZAxis.rotateTo(sight);
  const double radius = target.DeviceToModel(kGlyphPixels) / 2;
  // A fan starts with its centre, followed by the rim. Points and normals must stay paired, one
  // normal for each point.
  std::vector points{point};
  std::vector normals{frame.zAxis()};
  // The end is included so that the rim closes: corner 16 falls on corner 0 again, which gives 17
  // rim points and 18 in all.
  for (int corner = 0; corner <= kGlyphSides; ++corner) {
    const double angle = corner * 2 * std::numbers::pi / kGlyphSides;
    // The normal is added first because the next line uses it as the direction from the centre to
    // the rim.
    normals.push_back(frame * OgmVector3d(std::cos(angle), std::sin(angle), 0));
    points.push_back(point + normals.back() * radius);
  }
  HWxLineStyle style = ThickLineStyle();
  style.SetLineSmoothing(true);
  target.SetLineStyle(style);
  target.DrawTriFan(points, normals);
}

VYxCenterPointSelection::VYxCenterPointSelection(const VYxEntityPick& pick) : VYxFaceSelectionBase(pick) {
  VYxCenterPointSelection::SetTypes();
}

bool VYxCenterPointSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<VYxCenterPointSelection>(other);
  if (!same) return false;
  const auto center = GetCenter(), otherCenter = same->GetCenter();
  // Only centres that have been set are compared; when neither selection has one, the same face is
  // enough.
  return center && otherCenter ? center->isEqualTo(*otherCenter) : !center && !otherCenter;
}

std::optional<OgmPoint3d> VYxCenterPointSelection::CenterOfFace() const {
  if (const auto sphere = oqx::get_def_sphere(Face())) return sphere->center;
  const auto torus = oqx::get_def_torus(Face());
  return torus ? std::optional(torus->center) : std::nullopt;
}

OgmPoint3d VYxCenterPointSelection::MakePoint(KQxSpace space) const {
  // A centre that has been set takes precedence over the one of the face. With neither, the result
  // is a default point, to which no transform is applied.
  const auto center = GetCenter() ? GetCenter() : CenterOfFace();
  return center ? MatrixTo(space) * *center : OgmPoint3d();
}

void VYxCenterPointSelection::Draw(GJxGraphicsContext& context, bool) {
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kAxis);
  DrawFaceAsBackdrop(context);
  context.GetDrawTarget().SetLineStyle(ThickLineStyle());
  if (const auto center = CenterOfFace()) DrawMarker(context, *center, GJxMarkerStyle::kPlus);
}
