/*
 * Keeps one picked facet together with the pick ray that met it, taken into the space of the node
 * so that it can be measured against the mesh directly. The constructor works out the bounded ray,
 * the eye point and the base tolerance once, and GetSelTolerance scales from those stored values.
 * The seeds held by the base name the facet for comparison and drawing.
 */
#include "src/Scene/Selections/Meshes/KQxMeshFacetSelection.h"

#include <cmath>

#include "host/Scene/GJxSelectionContextBase.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"

namespace {

constexpr uint32_t kNoFacet = 0xFFFFFFFF;
/// The depth taken when the camera's view volume has none, as of a flat view.
constexpr double kFlatDepth = 0.111;

}  // namespace

KQxMeshFacetSelection::KQxMeshFacetSelection(GJxSelectionContextBase* context, const OgmMatrix3d& nodeToModel,
                                             const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                             const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                             const OgmPoint3d& rayPoint, const OgmVector3d& rayDirection,
                                             const BBox& box)
    : KQxMeshBodyNodeSelection(node, std::move(seeds), path, pickPoint, box),
      m_rayPoint(rayPoint),
      m_rayDirection(rayDirection) {
  // Without a context the tolerance stays 0 and the view counts as parallel; with one that has no
  // graphics context, only the tolerance is filled in.
  if (!context) return;
  const OgmMatrix3d toNode = nodeToModel.inverse();
  const OgmPoint3d p = toNode * context->GetPickPoint();
  const OgmVector3d d = toNode * context->GetViewDirection();
  m_selTolerance = context->GetSelectionTol();
  const GJxGraphicsContext* const graphics = context->GraphicsContext();
  if (!graphics) return;
  const HWxWorldCamera& camera = graphics->GetCamera();
  const HWxWorldCamera::DepthLimits limits = camera.GetDepthLimits();
  double depth = std::abs(limits.front - limits.back);
  if (depth < 1e-6) depth = kFlatDepth;
  m_perspective = camera.GetProjection() == HWxWorldCamera::kPerspective;
  const OgmVector3d reach = d * depth;
  // In perspective the stretch starts at the pick point and runs on for twice the depth; in a
  // parallel view it runs back as far too. Limits of 3 and -2 give a depth of 5, so a unit
  // direction spans p to p + 10d, or p - 10d to p + 10d.
  m_boundedRay = OgmLineSeg3d(m_perspective ? p : p - reach * 2, p + reach * 2);
  m_eyePoint = m_perspective ? toNode * camera.GetPosition() : m_boundedRay.startPoint();
}

double KQxMeshFacetSelection::GetSelTolerance(const OgmPoint3d& at) const {
  const double startFromEye = m_boundedRay.startPoint().distanceTo(m_eyePoint);
  // A ray that starts at the eye would make the division below blow up, so the tolerance is then
  // left unscaled.
  if (!m_perspective || startFromEye <= 1e-6) return m_selTolerance;
  // With a tolerance of 0.1 and a ray starting 2 from the eye, a point 10 away gets 0.1 * 10 / 2 =
  // 0.5.
  return m_selTolerance * at.distanceTo(m_eyePoint) / startFromEye;
}

uint32_t KQxMeshFacetSelection::GetTriangleIndexId() const {
  const Seeds& seeds = GetSelectedMeshIndexVec();
  return seeds.empty() ? kNoFacet : seeds.front();
}

bool KQxMeshFacetSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const facet = SelectionCast<KQxMeshFacetSelection>(&other);
  return facet && facet->GetBodyNode() == GetBodyNode() && facet->GetTriangleIndexId() == GetTriangleIndexId() &&
         GJxSelection::IsEqual(other);
}

void KQxMeshFacetSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  const auto body = GetBodyNode() ? GetBodyNode()->GetMeshBody() : nullptr;
  if (!body) return;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  const GJxGraphicsContext::StyleScope shaded(context, GJxRenderStyle::kShadedHighlight);
  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  const std::vector<OgmPoint3d> corners = OQxMeshUtil::GetVertices(body->GetMeshData(), GetSelectedMeshIndexVec());
  if (corners.empty()) return;
  target.Draw({.kind = HWxPrimitive::kTriangles, .points = corners});
  if (GetIsSelected()) return;
  // Under the cursor the facet shows its sides as well.
  std::vector<OgmPoint3d> sides;
  for (size_t first = 0; first + 2 < corners.size(); first += 3) {
    for (size_t i = 0; i < 3; ++i) {
      sides.push_back(corners[first + i]);
      // The remainder closes the triangle: 0 to 1, 1 to 2, 2 to 0.
      sides.push_back(corners[first + (i + 1) % 3]);
    }
  }
  target.DrawLines(sides);
}
