/*
 * Keeps the points and curves of a planar sketch in step. A curve refers to shared points and
 * works out its shape from them when asked, so moving a point reshapes the curves that it defines.
 * The tie is the dependency list: a curve depends on its points, and a point finds its curves
 * among its dependents. Changes of position, radius or axes end in MarkMoved, which makes the
 * display stale and marks the object as behind or edited.
 */
#include "host/Kernel/Sketch/WNxGeometry2.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxPlanarSketch.h"
#include "host/Kernel/Sketch/WNxSpline2.h"

ZOB_DEFINE(WNxGeometry2);
ZOB_DEFINE(WNxPoint2);
ZOB_DEFINE(WNxCurve2);
ZOB_DEFINE(WNxLine2);
ZOB_DEFINE(WNxArc2);
ZOB_DEFINE(WNxEllipticArc2);

namespace {

/// The angle that ends an arc from `start`: above it, by at most a full turn.
double EndAngle(double start, double end) { return end > start ? end : end + kTwoPi; }

}  // namespace

ZObRef<WNxPlanarSketch> WNxGeometry2::GetPlanarSketch() const {
  return ZObRef<WNxPlanarSketch>::DynamicCast(GetSketch());
}

OgmMatrix3d WNxGeometry2::GetTransform() const {
  const auto sketch = GetPlanarSketch();
  return sketch ? sketch->GetMatrix() : OgmMatrix3d();
}

void WNxGeometry2::MarkMoved() {
  SetFlag(kDisplayStaleFlag);
  // Reference geometry moves when it is computed, which is no edit of the design.
  IsReference() ? MarkBehind() : MarkEdited();
}

void WNxPoint2::SetPosition(const OgmPoint2d& position) {
  m_position = position;
  MarkMoved();
}

ZObRefVect<WNxCurve2> WNxPoint2::GetCurveUses() const {
  auto curves = GetAllCurveUses();
  // A curve that has the point as its centre is left to GetCenterUses, so no curve is in both
  // lists.
  std::erase_if(curves, [this](const auto& curve) { return curve->GetCenter().Get() == this; });
  return curves;
}

ZObRefVect<WNxCurve2> WNxPoint2::GetCenterUses() const {
  auto curves = GetAllCurveUses();
  std::erase_if(curves, [this](const auto& curve) { return curve->GetCenter().Get() != this; });
  return curves;
}

bool WNxPoint2::IsSplinePoint() const {
  return std::ranges::any_of(ZObOfKind<WNxSpline2>(Dependents()),
                             [this](const auto& spline) { return spline->IsDefinedBy(this); });
}

bool WNxPoint2::IsSplineFitPoint() const {
  return std::ranges::any_of(ZObOfKind<WNxSpline2>(Dependents()),
                             [this](const auto& spline) { return spline->IsFitPoint(this); });
}

bool WNxPoint2::IsSplineHandleTip() const {
  return std::ranges::any_of(ZObOfKind<WNxHandle2>(Dependents()),
                             [this](const auto& handle) { return handle->EndsAt(this); });
}

bool WNxPoint2::CanDelete() const {
  // A point that was merely put on a curve does not stand in the way, but the end of a line or the
  // centre of an arc does.
  return WNxGeometry2::CanDelete() &&
         std::ranges::none_of(GetAllCurveUses(), [this](const auto& curve) { return curve->IsDefinedBy(this); });
}

WNxCurve2::WNxCurve2(ZObRef<WNxFragment> fragment, ZObRef<WNxPoint2> start, ZObRef<WNxPoint2> end,
                     ZObRef<WNxPoint2> center)
    : WNxGeometry2(fragment), m_start(start), m_end(end), m_center(center) {
  // Without this the points would not list the curve among their dependents, and GetAllCurveUses
  // would miss it.
  for (const auto& point : {start, end, center}) AddUse(point);
}

std::unique_ptr<OgmCurve3d> WNxCurve2::AllocOgmCurve3d() const {
  const auto curve = AllocOgmCurve2d();
  return curve ? OgmTransformed(curve->curve3d(), GetTransform()) : nullptr;
}

void WNxCurve2::ReplacePoint(ZObRef<WNxPoint2> old, ZObRef<WNxPoint2> point) {
  // Uses also holds for a point that only lies on the curve. Its dependency is then exchanged
  // while the roles stay as they are.
  if (!point || old == point || !Uses(old)) return;
  // One point may have several roles, so the search does not stop at the first. The roles change
  // before the dependency goes, so that `old` no longer defines the curve by then.
  for (auto* role : {&m_start, &m_end, &m_center}) {
    if (*role == old) *role = point;
  }
  RemoveDependency(old);
  AddUse(point);
  MarkMoved();
}

void WNxCurve2::RemoveUse(ZObRef<WNxPoint2> point) {
  if (!IsDefinedBy(point)) RemoveDependency(point);
}

bool WNxCurve2::Needs(const WNxNode& dependency) const {
  const auto* point = ZObDynamicCast<WNxPoint2>(&dependency);
  // A dependency that is no point is always needed; a point only when the shape rests on it.
  return !point || IsDefinedBy(point);
}

OgmVector2d WNxLine2::GetDirection() const {
  return IsBounded() ? (GetEndPoint()->GetPosition() - GetStartPoint()->GetPosition()).normal() : OgmVector2d();
}

std::unique_ptr<OgmCurve2d> WNxLine2::AllocOgmCurve2d() const {
  // Covers a missing end as well as two ends in one place, since the direction is zero in both
  // cases. Below this line both points exist.
  if (GetDirection().isZeroLength()) return nullptr;
  return std::make_unique<OgmLineSeg2d>(GetStartPoint()->GetPosition(), GetEndPoint()->GetPosition());
}

double WNxArc2::GetRadius() const {
  // With the centre at (0, 0) and the start at (3, 4) the radius is 5, whatever m_radius holds.
  // Only without a start point does the stored radius count.
  return GetCenter() && GetStartPoint() ? GetCenter()->GetPosition().distanceTo(GetStartPoint()->GetPosition())
                                        : *m_radius;
}

void WNxArc2::SetRadius(double radius) {
  // Written as a negation so that NaN is refused too. A radius of zero would make IsCircle false.
  if (!IsCircle() || !(radius > 0)) return;
  m_radius = radius;
  MarkMoved();
}

std::optional<OgmCircArc2d> WNxArc2::GetArc() const {
  if (!GetCenter() || GetRadius() <= OgmContext::gTol.equalPoint()) return std::nullopt;
  const OgmPoint2d center = GetCenter()->GetPosition();
  if (IsCircle()) return OgmCircArc2d(center, GetRadius());
  if (!IsBounded()) return std::nullopt;
  const auto angleOf = [&](const ZObRef<WNxPoint2>& point) {
    const OgmVector2d ray = point->GetPosition() - center;
    // Mirroring y makes the angles of a clockwise arc grow along its turn. Clockwise from (1, 0)
    // to (0, -1) is then 90 degrees and not 270.
    return OgmVector2d(ray.x, m_turn == OgmTurn::kClockwise ? -ray.y : ray.y).angle();
  };
  const double start = angleOf(GetStartPoint());
  // From 90 to 30 degrees the end becomes 390, a sweep of 300. Ends at the same angle give a full
  // turn.
  return OgmCircArc2d(center, GetRadius(), start, EndAngle(start, angleOf(GetEndPoint())), OgmVector2d::kXAxis, m_turn);
}

std::unique_ptr<OgmCurve2d> WNxArc2::AllocOgmCurve2d() const {
  const auto arc = GetArc();
  return arc ? arc->copy() : nullptr;
}

void WNxArc2::TransformBy(const OgmMatrix2d& matrix) {
  // The length of the mapped x axis is taken as the scale, so the matrix has to scale alike in all
  // directions. An arc through points keeps its zero here and so does not become a circle.
  m_radius = m_radius * matrix.xAxis().length();
  // A mirror reverses the sense of the turn; without this the arc would cover the other part of
  // its circle.
  if (matrix.det() < 0) m_turn = m_turn == OgmTurn::kClockwise ? OgmTurn::kCounterClockwise : OgmTurn::kClockwise;
  MarkMoved();
}

std::optional<OgmEllipArc2d> WNxEllipticArc2::GetEllipArc() const {
  if (!GetCenter() || m_major->isZeroLength() || m_minor->isZeroLength()) return std::nullopt;
  const OgmPoint2d center = GetCenter()->GetPosition();
  const auto angleOf = [&](const ZObRef<WNxPoint2>& point) {
    const OgmVector2d ray = point->GetPosition() - center;
    // Dividing by the squared lengths makes the ellipse a unit circle, which gives its parameter
    // and not the plain angle. With axes (4, 0) and (0, 2), the ray (2.83, 1.41) becomes (0.71,
    // 0.71), so 45 degrees where the ray itself stands at about 27.
    return OgmVector2d(ray.dotProduct(m_major) / m_major->lengthSqrd(), ray.dotProduct(m_minor) / m_minor->lengthSqrd())
        .angle();
  };
  const double start = IsBounded() ? angleOf(GetStartPoint()) : 0;
  // A whole ellipse has 0 for both angles, which EndAngle opens to a full turn.
  const double end = EndAngle(start, IsBounded() ? angleOf(GetEndPoint()) : 0);
  return OgmEllipArc2d(center, GetMajorAxis(), m_minor->normal(), GetMajorRadius(), GetMinorRadius(), start, end);
}

std::unique_ptr<OgmCurve2d> WNxEllipticArc2::AllocOgmCurve2d() const {
  const auto arc = GetEllipArc();
  return arc ? arc->copy() : nullptr;
}

// Mapping both axes also carries a mirror: the minor axis changes sides, and the arc runs the
// other way without a stored turn.
void WNxEllipticArc2::TransformBy(const OgmMatrix2d& matrix) { SetAxes(matrix * *m_major, matrix * *m_minor); }

void WNxEllipticArc2::SetAxes(const OgmVector2d& major, const OgmVector2d& minor) {
  m_major = major;
  m_minor = minor;
  MarkMoved();
}
