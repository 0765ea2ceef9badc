#include "host/Drawing/Dimensions/KQxSketch3dDimensionStates.h"

#include "host/Drawing/Dimensions/KQxDimensionStateAttr.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Kernel/Geometry/WNxSurface.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"

namespace {

using DimType = KQxBaseDimensionStateAttr::EDimTypes;
using InfoKind = WNxFeatureDimInfo::Kind;

/// How far the line of a distance first stands off its ends, across the distance, in centimetres.
constexpr double kDistanceStandOff = 0.5;
/// The arc of an angle is drawn at this share of the reach of its shorter leg.
constexpr double kArcShare = 0.6;
/// How far the trace of a plane is drawn from the apex of an angle, in centimetres.
constexpr double kPlaneLegLength = 2;
/// Where the text of a spline length first stands from the middle of the spline, in centimetres.
constexpr OgmVector3d kSplineTextOffset(1, 1, 0);

/// Where a dimension in space is drawn: its anchors in the space of the model, and the frame it is drawn in, as the
/// map from that frame to the model.
struct Placement {
  std::vector<OgmPoint3d> anchors;
  OgmMatrix3d frame;
};

/// A point, a line or a plane, as distances and angles are measured from it.
struct Flat {
  /// The point itself, the middle of the line's segment, or the origin of the plane.
  OgmPoint3d point;
  /// The unit direction of a line, the unit normal of a plane.
  OgmVector3d axis;
  int dimensions = 0;
  OgmLineSeg3d segment;

  /// The point of the flat nearest `to`.
  OgmPoint3d Nearest(const OgmPoint3d& to) const {
    const double along = axis.dotProduct(to - point);
    return dimensions == 0 ? point : dimensions == 1 ? point + axis * along : to - axis * along;
  }
};

std::optional<Flat> FlatOf(const ZObRef<WNxGeometry3>& operand) {
  if (const auto point = ZObRef<WNxPoint3>::DynamicCast(operand)) return Flat{point->GetPoint(), {}, 0, {}};
  if (const auto line = ZObRef<WNxLine3>::DynamicCast(operand)) {
    const OgmLineSeg3d segment = line->GetLine3();
    if (segment.span().isZeroLength()) return std::nullopt;
    return Flat{segment.pointOnLine() + segment.span() / 2, segment.direction(), 1, segment};
  }
  if (const auto plane = ZObRef<WNxPlane>::DynamicCast(operand)) {
    const OgmPlane surface = plane->GetPlane();
    if (surface.normal().isZeroLength()) return std::nullopt;
    return Flat{surface.pointOnPlane(), surface.normal().normal(), 2, {}};
  }
  return std::nullopt;
}

bool AreParallel(const Flat& a, const Flat& b) { return a.axis.crossProduct(b.axis).isZeroLength(); }

/// Where two lines that are not parallel come nearest, on the first and on the second.
std::pair<OgmPoint3d, OgmPoint3d> Closest(const Flat& a, const Flat& b) {
  const OgmVector3d between = a.point - b.point;
  const double k = a.axis.dotProduct(b.axis), d = a.axis.dotProduct(between), e = b.axis.dotProduct(between);
  const double denominator = 1 - k * k;
  return {a.point + a.axis * ((k * e - d) / denominator), b.point + b.axis * ((e - k * d) / denominator)};
}

/// The frame a distance is drawn in: from its first end, x along the distance, and the plane of the drawing as near
/// level as the distance lets it be.
OgmMatrix3d DistanceFrame(const OgmPoint3d& from, const OgmPoint3d& to) {
  const OgmVector3d along = to - from;
  if (along.isZeroLength()) return OgmMatrix3d::translation(from - OgmPoint3d());
  const OgmVector3d x = along.normal();
  OgmVector3d z = x.crossProduct(OgmVector3d::kZAxis).crossProduct(x);
  z = z.isZeroLength() ? x.perpVector().normal() : z.normal();
  return OgmMatrix3d::coordSystem(from, x, z.crossProduct(x), z);
}

/// A distance runs from the flat of fewer dimensions to the point of the other nearest it; between two lines that are
/// not parallel it runs where they come nearest. The first end is on the first operand.
Placement DistancePlacement(const Flat& a, const Flat& b) {
  std::pair<OgmPoint3d, OgmPoint3d> ends;
  if (a.dimensions == 1 && b.dimensions == 1 && !AreParallel(a, b)) {
    ends = Closest(a, b);
  } else if (a.dimensions <= b.dimensions) {
    ends = {a.point, b.Nearest(a.point)};
  } else {
    ends = {a.Nearest(b.point), b.point};
  }
  return {{ends.first, ends.second}, DistanceFrame(ends.first, ends.second)};
}

/// Two points of the line of one leg of an angle.
using Leg = std::pair<OgmPoint3d, OgmPoint3d>;

/// Lines that do not meet are drawn where they come nearest, the second moved onto the first.
std::array<Leg, 2> LineLegs(const Flat& a, const Flat& b, OgmPoint3d& apex) {
  const auto [onFirst, onSecond] = Closest(a, b);
  const OgmVector3d shift = onFirst - onSecond;
  apex = onFirst;
  return {Leg{a.segment.startPoint(), a.segment.endPoint()},
          Leg{b.segment.startPoint() + shift, b.segment.endPoint() + shift}};
}

/// A line against a plane: the line, and its shadow on the plane from where it pierces the plane to below its far end.
std::optional<std::array<Leg, 2>> LinePlaneLegs(const Flat& line, const Flat& plane, OgmPoint3d& apex) {
  const double across = line.axis.dotProduct(plane.axis);
  if (std::abs(across) <= OgmTol().equalVector()) return std::nullopt;
  apex = line.point + line.axis * (plane.axis.dotProduct(plane.point - line.point) / across);
  const OgmPoint3d start = line.segment.startPoint(), end = line.segment.endPoint();
  const OgmPoint3d far = start.distanceTo(apex) > end.distanceTo(apex) ? start : end;
  OgmPoint3d foot = plane.Nearest(far);
  // Square to the plane, the line casts no shadow: any way in the plane will do.
  if (foot.isEqualTo(apex)) foot = apex + plane.axis.perpVector().normal() * std::max(far.distanceTo(apex), 1.0);
  return std::array{Leg{start, end}, Leg{apex, foot}};
}

/// Two planes, across the line they meet in: their traces run from the point of that line nearest the first plane's
/// origin, each towards its own plane's origin.
std::optional<std::array<Leg, 2>> PlaneLegs(const Flat& a, const Flat& b, OgmPoint3d& apex) {
  const OgmVector3d meeting = a.axis.crossProduct(b.axis);
  if (meeting.isZeroLength()) return std::nullopt;
  const double k = a.axis.dotProduct(b.axis);
  const double ha = a.axis.dotProduct(a.point - OgmPoint3d()), hb = b.axis.dotProduct(b.point - OgmPoint3d());
  const OgmPoint3d onBoth = OgmPoint3d() + (a.axis * (ha - hb * k) + b.axis * (hb - ha * k)) / (1 - k * k);
  const OgmVector3d along = meeting.normal();
  apex = onBoth + along * along.dotProduct(a.point - onBoth);
  const auto trace = [&](const Flat& plane) {
    OgmVector3d way = meeting.crossProduct(plane.axis).normal();
    if (way.dotProduct(plane.point - apex) < 0) way = -way;
    return Leg{apex, apex + way * kPlaneLegLength};
  };
  return std::array{trace(a), trace(b)};
}

/// An angle is drawn in the plane of its two legs, from their apex, x along the first. The anchors are the two points
/// of each leg and then the apex.
std::optional<Placement> AnglePlacement(const Flat& a, const Flat& b) {
  OgmPoint3d apex;
  std::optional<std::array<Leg, 2>> legs;
  if (a.dimensions == 1 && b.dimensions == 1) {
    if (!AreParallel(a, b)) legs = LineLegs(a, b, apex);
  } else if (a.dimensions == 1 && b.dimensions == 2) {
    legs = LinePlaneLegs(a, b, apex);
  } else if (a.dimensions == 2 && b.dimensions == 1) {
    legs = LinePlaneLegs(b, a, apex);
    if (legs) std::swap((*legs)[0], (*legs)[1]);
  } else if (a.dimensions == 2 && b.dimensions == 2) {
    legs = PlaneLegs(a, b, apex);
  }
  if (!legs) return std::nullopt;
  const auto& [first, second] = *legs;
  const OgmVector3d x = (first.second - first.first).normal();
  const OgmVector3d z = x.crossProduct(second.second - second.first);
  if (z.isZeroLength()) return std::nullopt;
  const OgmVector3d unitZ = z.normal();
  return Placement{{first.first, first.second, second.first, second.second, apex},
                   OgmMatrix3d::coordSystem(apex, x, unitZ.crossProduct(x), unitZ)};
}

/// A radius is drawn in the plane of its circle, from the centre, x out to the middle of the arc or, on a full circle,
/// to the rim an eighth of a turn round from the circle's reference.
std::optional<Placement> CirclePlacement(const OgmCircArc3d& circle, bool bounded) {
  const OgmVector3d normal = circle.normal();
  if (circle.radius() <= OgmTol().equalPoint() || normal.isZeroLength()) return std::nullopt;
  const OgmPoint3d centre = circle.center();
  OgmVector3d out = circle.refVec().normal();
  out.rotateBy(kPi / 4, normal.normal());
  const OgmPoint3d rim = bounded ? circle.midPoint() : centre + out * circle.radius();
  const OgmVector3d x = (rim - centre).normal(), z = normal.normal();
  return Placement{{centre, rim}, OgmMatrix3d::coordSystem(centre, x, z.crossProduct(x), z)};
}

ZObRef<WNxCircle3> CircleOf(const ZObRef<WNxDimension3>& dimension) {
  if (const auto bend = ZObRef<WNxBendConstraint>::DynamicCast(dimension)) return bend->GetArc();
  return dimension.IsKindOf<WNxRadiusDimension3>() ? ZObRef<WNxCircle3>::DynamicCast(dimension->GetOperand(0))
                                                    : nullptr;
}

ZObRef<WNxSpline3> SplineOf(const ZObRef<WNxDimension3>& dimension) {
  return dimension.IsKindOf<WNxSplineLengthDimension3>() ? ZObRef<WNxSpline3>::DynamicCast(dimension->GetOperand(0))
                                                          : nullptr;
}

/// A spline length is drawn in the space of the model: the spline and the text that its state holds follow the
/// spline's changes by themselves. The anchor is the start of the spline.
std::optional<Placement> PlacementOf(const ZObRef<WNxDimension3>& dimension) {
  if (const auto circle = CircleOf(dimension)) return CirclePlacement(circle->GetCircle3(), circle->IsBounded());
  if (const auto spline = SplineOf(dimension)) return Placement{{spline->GetSpline3().startPoint()}, {}};
  const auto a = FlatOf(dimension->GetOperand(0)), b = FlatOf(dimension->GetOperand(1));
  if (!a || !b) return std::nullopt;
  if (dimension.IsKindOf<WNxDistanceDimension3>()) return DistancePlacement(*a, *b);
  if (dimension.IsKindOf<WNxAngleDimension3>()) return AnglePlacement(*a, *b);
  return std::nullopt;
}

/// Where the arc of an angle passes first, in its frame: between the far parts of its legs, at a share of the
/// shorter one's reach.
OgmPoint3d ArcPointOf(const Placement& placement) {
  const OgmMatrix3d toFrame = placement.frame.inverse();
  const auto farOut = [&](size_t leg) {
    const OgmPoint3d p = toFrame * placement.anchors[2 * leg], q = toFrame * placement.anchors[2 * leg + 1];
    return p.distanceTo(OgmPoint3d()) > q.distanceTo(OgmPoint3d()) ? p - OgmPoint3d() : q - OgmPoint3d();
  };
  const OgmVector3d first = farOut(0), second = farOut(1);
  double radius = kArcShare * std::min(first.length(), second.length());
  if (radius <= OgmTol().equalPoint()) radius = 1;
  OgmVector3d between = first.normal() + second.normal();
  if (between.isZeroLength()) between = OgmVector3d(-first.y, first.x, 0);
  return OgmPoint3d() + between.normal() * radius;
}

/// The state of a dimension of one kind, laid out for its first drawing in its frame.
ZObRef<XLxDimState> NewState(const ZObRef<WNxDimension3>& dimension, const Placement& placement,
                             const ZObRef<WNxReal>& value) {
  ZObSegment& segment = dimension->Segment();
  const auto box = ZObNew<XLxDimBoxState>(segment, nullptr, value);
  box->InitToleranceStyle();
  const auto arrow = ZObNew<XLxArrowHeadState>(segment);
  if (CircleOf(dimension)) {
    const auto state = ZObNew<XLxRadDimState>(segment, nullptr, arrow, box);
    // The text stands halfway along the radius.
    state->SetTextCenter(OgmPoint3d(placement.anchors[0].distanceTo(placement.anchors[1]) / 2, 0, 0));
    state->SetKneePoint(state->GetTextCenter());
    return state;
  }
  if (const auto spline = SplineOf(dimension)) {
    const auto state = ZObNew<XLxSplineLengthDimState>(segment, nullptr, arrow, box);
    const OgmNurbCurve3d curve = spline->GetSpline3();
    state->SetSpline(curve);
    const OgmPoint3d middle = curve.midPoint();
    state->SetAnchor(middle);
    state->SetAnchorParam(curve.paramOf(middle));
    state->SetTextPoint(middle + kSplineTextOffset);
    return state;
  }
  if (dimension.IsKindOf<WNxAngleDimension3>()) {
    const auto state = ZObNew<XLxAngDimState>(segment, nullptr, arrow, box);
    box->SetDimMeasure(XLxDimBoxState::EDimMeasureType::kAngle);
    state->SetAngDimType(XLxAngDimState::EAngDimType::kTwoLines);
    // The side it is drawn on follows its value, not the arc point, which only sets the radius of the arc.
    state->SetLocked(true);
    state->SetDimLineCenter(ArcPointOf(placement));
    return state;
  }
  const auto state = ZObNew<XLxLinDimState>(segment, nullptr, arrow, box);
  const double length = placement.anchors[0].distanceTo(placement.anchors[1]);
  state->SetDimLineCenter(OgmPoint3d(length / 2, kDistanceStandOff, 0));
  return state;
}

std::pair<InfoKind, DimType> KindOf(const ZObRef<WNxDimension3>& dimension) {
  if (CircleOf(dimension)) return {InfoKind::kRadius, DimType::kRadius};
  if (dimension.IsKindOf<WNxAngleDimension3>()) return {InfoKind::kAngle, DimType::kAngle};
  return {InfoKind::kLinear, DimType::kLinear};
}

void Place(const KQxFeatureDimensionStateAttr& attribute, const ZObRef<WNxDimension3>& dimension,
           const Placement& placement) {
  const ZObRef<WNxFeatureDimInfo> info = attribute.GetFeatureDimInfo();
  if (!info) return;
  info->Place(placement.anchors, placement.frame);
  // The arc of a bend is handed to its state here, as the display hands a radius its circle.
  const auto radial = ZObRef<XLxRadDimState>::DynamicCast(attribute.GetDimState());
  if (const auto circle = radial ? CircleOf(dimension) : nullptr) {
    OgmCircArc3d arc = circle->GetCircle3();
    arc.transformBy(placement.frame.inverse());
    radial->SetArc(arc);
  }
}

/// A state whose entry shows another parameter than the dimension's belongs to another dimension.
bool IsOwnState(const KQxFeatureDimensionStateAttr& attribute, const WNxDimension3& dimension) {
  const ZObRef<WNxFeatureDimInfo> info = attribute.GetFeatureDimInfo();
  return info && info->GetDimenValue() == dimension.GetValue();
}

}  // namespace

void KQxSketch3dDimensionStates::Attach(const ZObRef<WNxDimension3>& dimension) {
  if (!dimension) return;
  const std::optional<Placement> placement = PlacementOf(dimension);
  if (const auto existing = dimension->FindAttribute<KQxFeatureDimensionStateAttr>()) {
    // A copy that came with the state of its source gets a state of its own, rather than move that of the source.
    if (IsOwnState(*existing, *dimension)) {
      if (placement) Place(*existing, dimension, *placement);
      return;
    }
    dimension->DeleteAttribute(existing);
  }
  const ZObRef<WNxReal> value = dimension->GetValue();
  if (!value || !placement) return;
  const auto [infoKind, type] = KindOf(dimension);
  const auto infos = dimension->GetFragment()->New<WNxFeatureDimInfoState>();
  infos->AddFeatureDimInfo(ZObNew<WNxFeatureDimInfo>(dimension->Segment(), value, infoKind));
  const auto attribute =
      dimension->AddAttribute<KQxFeatureDimensionStateAttr>(NewState(dimension, *placement, value), type, 0, infos);
  Place(*attribute, dimension, *placement);
}
