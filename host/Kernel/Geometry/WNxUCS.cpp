/*
 * A user coordinate system is a transform node whose matrix comes from a placement constraint and
 * is passed on to its child planes, axes and centre point. The placement builds a frame from an
 * origin and up to three anchor points, then applies offsets and angles within that frame. Its
 * Compute writes the product into the WNxUCS, whose own Compute then moves the children. The
 * children are found among the dependents by their axis marks, so the dependency and the marks
 * belong together.
 */
#include "host/Kernel/Geometry/WNxUCS.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Kernel/Geometry/WNxGeometryMessages.h"

ZOB_DEFINE(WNxUCSOffsetPlacement);
ZOB_DEFINE(WNxUCS);
ZOB_DEFINE(WNxUCSAttribute);

namespace {

constexpr int kAxes = 3;

/// A direction that one of the axes is to take.
struct Anchor {
  int axis;
  OgmVector3d direction;
};

// No anchors leave the frame at the identity, and one anchor turns it by a single rotation. With
// two, the first is met exactly and the second just fixes the plane; a third is not looked at.
std::optional<OgmMatrix3d> OrientationOf(const std::vector<Anchor>& anchors) {
  OgmMatrix3d frame;
  if (anchors.empty()) return frame;
  const Anchor& first = anchors.front();
  // An anchor that coincides with the origin gives no direction.
  if (first.direction.length() <= WNxGeomUtil::kTolerance.equalPoint()) return {};
  if (anchors.size() == 1) return frame.column(first.axis).rotateTo(first.direction);

  const Anchor& second = anchors[1];
  const OgmVector3d across = second.direction.orthoProject(first.direction);
  // Two anchors in line with the origin leave the turn about that line open.
  if (across.length() <= WNxGeomUtil::kTolerance.equalPoint()) return {};
  frame.setColumn(first.axis, first.direction.normal()).setColumn(second.axis, across.normal());
  const int third = kAxes - first.axis - second.axis;
  // Taking the columns in cyclic order keeps the frame right-handed: with x and z given, the third
  // is 3 - 0 - 2 = 1, and y becomes z cross x.
  return frame.setColumn(third, frame.column((third + 1) % kAxes).crossProduct(frame.column((third + 2) % kAxes)));
}

}  // namespace

// A slot may hold a point or a constraint that defines one; in the second case the constraint's
// output point is used.
std::optional<OgmPoint3d> WNxUCSOffsetPlacement::PositionIn(size_t slot) const {
  const auto definition = Input<WNxDirectedConstraint>(slot);
  const auto point = definition ? definition->Output<WNxPoint3>() : Input<WNxPoint3>(slot);
  return point ? std::optional(point->GetPoint()) : std::nullopt;
}

// A missing parameter counts as no offset or no turn.
double WNxUCSOffsetPlacement::ValueIn(size_t slot) const {
  const auto parameter = Input<WNxReal>(slot);
  return parameter ? parameter->GetValue() : 0;
}

std::optional<OgmMatrix3d> WNxUCSOffsetPlacement::GetGeometricTransform() const {
  const OgmPoint3d origin = PositionIn(kOrigin).value_or(OgmPoint3d::kOrigin);
  std::vector<Anchor> anchors;
  for (int axis = 0; axis < kAxes; ++axis) {
    // Relies on the three anchor slots following one another in the order x, y, z. That order also
    // gives x precedence over y, and y over z.
    if (const auto anchor = PositionIn(kAnchorX + axis)) anchors.push_back({axis, *anchor - origin});
  }
  auto frame = OrientationOf(anchors);
  if (frame) frame->setTranslation(origin.asVector());
  return frame;
}

// Acts on a point from right to left: the turn about z comes first, then y, then x, and the shift
// last. ExtractAnglesFromMatrix depends on this order.
OgmMatrix3d WNxUCSOffsetPlacement::GetOffsetTransform() const {
  return OgmMatrix3d::translation({ValueIn(kX), ValueIn(kY), ValueIn(kZ)}) *
         OgmMatrix3d::rotation(ValueIn(kAngleX), OgmVector3d::kXAxis) *
         OgmMatrix3d::rotation(ValueIn(kAngleY), OgmVector3d::kYAxis) *
         OgmMatrix3d::rotation(ValueIn(kAngleZ), OgmVector3d::kZAxis);
}

// Recovers the angles in radians, with y between minus and plus a quarter turn. A y of 120 degrees
// comes back as 60 with half turns about x and z, which is the same rotation.
OgmVector3d WNxUCSOffsetPlacement::ExtractAnglesFromMatrix(const OgmMatrix3d& offset) {
  const double cosineY = std::hypot(offset(0, 0), offset(0, 1));
  const double aboutY = std::atan2(offset(0, 2), cosineY);
  // After a quarter turn about y the other two turns share an axis, and the first takes all of it.
  if (cosineY <= WNxGeomUtil::kTolerance.equalVector()) return {std::atan2(offset(2, 1), offset(1, 1)), aboutY, 0};
  return {std::atan2(-offset(1, 2), offset(2, 2)), aboutY, std::atan2(-offset(0, 1), offset(0, 0))};
}

HBxResult WNxUCSOffsetPlacement::Compute(WNxComputeContext&) {
  const auto frame = GetGeometricTransform();
  if (!frame) return HBxError(kNoSuchFrame);
  // The offset stands on the right, so it is measured along the axes of the frame and not those of
  // the model.
  if (const auto ucs = Output<WNxUCS>()) ucs->SetTransform(*frame * GetOffsetTransform());
  return {};
}

WNxUCS::WNxUCS(ZObRef<WNxFragment> fragment, ZObRef<WNxUCSOffsetPlacement> placement) : WNxTransform(fragment) {
  if (!placement) return;
  placement->SetOutput(0, this).Ignore();  // Nothing depends on a new node, so it cannot close a cycle.
  // Gives the node its place at once, before any compute. Where Compute would report an error for
  // want of a frame, the identity stands in here.
  SetTransform(placement->GetGeometricTransform().value_or(OgmMatrix3d()) * placement->GetOffsetTransform());
}

ZObRef<WNxUCSOffsetPlacement> WNxUCS::GetPlacement() const {
  return ZObRef<WNxUCSOffsetPlacement>::DynamicCast(GetDefiningConstraint());
}

void WNxUCS::SetUCSName(std::u16string name) {
  SetBrowserLabel(std::move(name));
  UpdateWorkGeometryNames();
}

// Labels the children after the system, as its name, a colon and the child's own label; a child
// that is absent is passed over.
void WNxUCS::UpdateWorkGeometryNames() {
  const std::pair<ZObRef<WNxGeometry3>, HBxMessageId> children[] = {
      {GetPlaneYZ(), kYZPlaneLabel},   {GetPlaneXZ(), kXZPlaneLabel}, {GetPlaneXY(), kXYPlaneLabel},
      {GetAxisX(), kXAxisLabel},       {GetAxisY(), kYAxisLabel},     {GetAxisZ(), kZAxisLabel},
      {GetOrigin(), kCenterPointLabel}};
  for (const auto& [child, label] : children) {
    if (child) child->SetBrowserLabel(GetName() + u": " + label.Text());
  }
}

HBxResult WNxUCS::Compute(WNxComputeContext&) {
  PlaceChildren();
  return {};
}

// Puts a child in the role given by the axis bits, in place of the one that had it. The dependency
// comes before the marks, as FindChild searches the dependents, and PlaceChildren at the end moves
// the newcomer into position.
void WNxUCS::Adopt(ZObRef<WNxGeometry3> child, unsigned along) {
  if (!child || child == FindChild(along)) return;
  if (const auto former = FindChild(along)) former->RemoveDependency(this);
  if (child->AddDependency(this).Failed()) return;
  if (along & kAlongX) child->MarkAsUcsX();
  if (along & kAlongY) child->MarkAsUcsY();
  if (along & kAlongZ) child->MarkAsUcsZ();
  PlaceChildren();
}

void WNxUCS::PlaceChildren() {
  const OgmPoint3d origin = GetTransform().origin();
  const OgmVector3d x = GetTransform().xAxis(), y = GetTransform().yAxis(), z = GetTransform().zAxis();
  const auto placePlane = [&](ZObRef<WNxPlane> plane, const OgmVector3d& u, const OgmVector3d& v) {
    if (plane) plane->SetPlane({origin, u, v});
  };
  const auto placeAxis = [&](ZObRef<WNxLine3> axis, const OgmVector3d& direction) {
    // The segment is centred on the origin and reaches one direction vector to either side.
    if (axis) axis->SetLine3(OgmLineSeg3d(origin - direction, origin + direction));
  };
  placePlane(GetPlaneYZ(), y, z);
  // Spanned by z and x in that order, so that the normal points along plus y.
  placePlane(GetPlaneXZ(), z, x);
  placePlane(GetPlaneXY(), x, y);
  placeAxis(GetAxisX(), x);
  placeAxis(GetAxisY(), y);
  placeAxis(GetAxisZ(), z);
  if (GetOrigin()) GetOrigin()->SetPoint(origin);
}

ZObRef<WNxGeometry3> WNxUCS::FindChild(unsigned along) const {
  for (const auto& dependent : Dependents()) {
    const auto child = ZObRef<WNxGeometry3>::DynamicCast(dependent);
    // The marks must match exactly: a child marked x and y answers for the two bits together, but
    // not for x alone.
    if (child && child->IsUcsX() * kAlongX + child->IsUcsY() * kAlongY + child->IsUcsZ() * kAlongZ == along)
      return child;
  }
  return nullptr;
}
