/*
 * Puts the grid plane of a planar sketch and the triad at its origin into the scene, as two nodes
 * that ask their sketch for its matrix on each call and so follow it when it moves. The plane node
 * falls back on a transform of its own when it has no sketch. It leaves the drawing to
 * KVxSketchPlaneUtil, but its view-dependent box works out the covered extent separately, so a
 * change to how the grid is sized or snapped has to be made in both places.
 */
#include "src/Main/Sketch/KVxSketchPlaneNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Framework/Documents/QHxDocUtil.h"
#include "host/Graphics/ZPxSketchPreferences.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Sketch/WNxSketchAttributes.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneTagMap.h"
#include "host/Scene/Sketches/KVxSketchNode.h"
#include "src/Main/Client/KQxQHxClientContext.h"

ZOB_DEFINE_TRANSIENT(KVxSketchPlaneNode);
ZOB_DEFINE_TRANSIENT(KVxSketchCSIndicator);

namespace {
constexpr double kIndicatorPixels = 42;
/// Below this the sketch's normal is taken to be across the line of sight.
constexpr double kLeastVisibility = 0.01;

/// The multiple of `step` nearest to `bound`, the one nearer zero on a tie.
double SnapToStep(double bound, double step) {
  // The step takes the sign of the bound, so k is never negative and both candidates lie on the
  // bound's side of zero. For -7 and a step of 5, k is 1, the candidates are -5 and -10, and -5
  // wins.
  const double signedStep = std::copysign(step, bound);
  const double k = std::trunc(bound / signedStep);
  const double nearer = k * signedStep, farther = (k + 1) * signedStep;
  return std::abs(bound - nearer) <= std::abs(farther - bound) ? nearer : farther;
}

/// Snaps both ends, keeps them apart, and stretches them to reach zero.
std::pair<double, double> SnapRange(double low, double high, double step) {
  low = SnapToStep(low, step);
  high = SnapToStep(high, step);
  // Both ends can snap to one line, which would leave no width: -1 and 1 with a step of 5 both
  // give 0 and become -5 and 5.
  if (low == high) {
    low -= step;
    high += step;
  }
  if (low > 0 && high > 0) low = 0;
  if (low < 0 && high < 0) high = 0;
  return {low, high};
}
}  // namespace

KVxSketchPlaneNode::KVxSketchPlaneNode(const ZObRef<WNxPlanarSketch>& sketch) {
  KVxAttachToSketch(*this, sketch);
  // This copy is what Matrix() answers whenever GetSketch() gives null.
  if (sketch) m_transform = sketch->GetMatrix();
  m_visible = sketch && sketch->IsSceneVisible();
}

void KVxSketchPlaneNode::SetSketch(const ZObRef<WNxPlanarSketch>& sketch) {
  if (sketch == GetSketch()) return;
  // The node is terminated even when the new sketch is null. Otherwise it is attached before
  // Initialize() runs. The stored transform and visibility keep their values.
  Terminate();
  if (!sketch) return;
  GJxSceneTagMap::Get().AttachScene(sketch, *this);
  Initialize(sketch);
}

OgmMatrix3d KVxSketchPlaneNode::Matrix(const GJxSceneContext*) const {
  const auto sketch = GetSketch();
  return sketch ? sketch->GetMatrix() : m_transform.Get();
}

void KVxSketchPlaneNode::Select(GJxSelectionContextBase& context) {
  Extra::Head().OnSelectSketch(*this, GetSketch());
  Extra::Head().OnSelect(*this, context);
}

void KVxSketchPlaneNode::Invalidate(bool children, EChange change) {
  Extra::Head().OnInvalidate(*this, change);
  GJxSceneNode::Invalidate(children, change);
}

BBox KVxSketchPlaneNode::BoundingBoxViewDependent(const GJxGraphicsContext& graphics,
                                                 const OgmMatrix3d& placement) const {
  const HWxWorldCamera::Ray sight = graphics.GetCamera().GetRay(0, 0);
  // Leaving here also keeps the division by direction.z below away from a plane seen edge-on.
  if (std::abs(placement.zAxis().normal().dotProduct(sight.direction)) < kLeastVisibility) return {};
  BBox box(OgmPoint3d{});
  const auto sketch = GetSketch();
  const ZPxSceneDoc* doc = sketch ? QHxDocUtil::DocumentOf(sketch) : nullptr;
  if (!doc) doc = QHxDocUtil::GetActiveDocument();
  const auto grid = WNxSketchGridSettings::Of(doc ? doc->GetDesignUnit() : nullptr);
  // A grid with no lines per step has no step to snap to.
  const double xStep = grid.snapsPerMinorLine * grid.xSnapDistance * grid.minorLinesPerMajorLine;
  const double yStep = grid.snapsPerMinorLine * grid.ySnapDistance * grid.minorLinesPerMajorLine;
  if (!(grid.xSnapDistance > 0 && grid.ySnapDistance > 0 && xStep > 0 && yStep > 0)) return box;

  const OgmMatrix3d toSketch = placement.inverse();
  const OgmPoint3d eye = toSketch * sight.origin;
  const OgmVector3d direction = toSketch * sight.direction;
  // Moves along the ray to z = 0: an eye at z = 10 with direction.z = -0.5 gives a factor of -20,
  // so the point lies 20 directions ahead.
  const OgmPoint3d hit = std::abs(direction.z) > 0 ? eye - direction * (eye.z / direction.z) : OgmPoint3d{};
  const OgmPoint3d centre{hit.x, hit.y, 0};
  // The size comes in model units: 60 of them are 30 units of a sketch scaled by 2.
  const double half = KVxSketchPlaneUtil::ComputeSize(graphics, placement * centre) / placement.scale();
  const auto [xMin, xMax] = SnapRange(centre.x - half, centre.x + half, xStep);
  const auto [yMin, yMax] = SnapRange(centre.y - half, centre.y + half, yStep);
  box.Extend(OgmPoint3d{xMin, yMin, 0});
  box.Extend(OgmPoint3d{xMax, yMax, 0});
  return box;
}

void KVxSketchPlaneNode::Render(GJxRenderContext& context) {
  KVxSketchPlaneUtil::DrawSketchPlane(context.Graphics(), false, GetSketch(), m_alignment);
}

KVxSketchCSIndicator::KVxSketchCSIndicator(const ZObRef<WNxPlanarSketch>& sketch)
    : GJx3DIndicatorNode(kIndicatorPixels) {
  KVxAttachToSketch(*this, sketch);
}

bool KVxSketchCSIndicator::ShouldRender() const {
  if (!ZPxSketchPreferences::Get().GetGridPreferences().showCoordinateSystem) return false;
  // Without an active document or a client context, the preference alone decides.
  const KQxQHxClientContext* client = KQxQHxClientContext::Get();
  return !QHxDocUtil::GetActiveDocument() || !client || !client->HidesSketchIndicators();
}

OgmMatrix3d KVxSketchCSIndicator::Matrix(const GJxSceneContext* context) const {
  const auto sketch = ZObRef<WNxPlanarSketch>::DynamicCast(Logical());
  return sketch ? sketch->GetMatrix() : GJx3DIndicatorNode::Matrix(context);
}

void KVxSketchCSIndicator::Render(GJxRenderContext& context) {
  // Asked at each draw, so a changed preference needs no new node.
  if (ShouldRender()) GJx3DIndicatorNode::Render(context);
}
