/*
 * Builds the states from which the dimensions of plane sketches are drawn and hangs them on the
 * dimensions as attributes. Attach reuses an attribute that is already there; otherwise KindOf
 * sorts the dimension by its class and its number of straight operands, NewAttribute makes state
 * and attribute, and FillSlots stores the measured geometry in slots 1 to 3. Either way
 * SyncWithDimension then carries the driven flag and the text point into the state.
 * GetAnchorPoints works its points out afresh from the slots, so the order in FillSlots must match
 * what the overrides read.
 */
#include "host/Drawing/Dimensions/KQxSketchDimensionStateAttrs.h"

#include "host/Database/ZObDefine.h"
#include "host/Drawing/Dimensions/KQxSketch3dDimensionStates.h"
#include "host/Geometry/OgmCurve2d.h"
#include "host/Kernel/Sketch/OZxSketchDimensionStates.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"

ZOB_DEFINE(KQxDimensionStateAttr);
ZOB_DEFINE(KQxLinearDimensionStateAttr);
ZOB_DEFINE(KQxAngularDimensionStateAttr);
ZOB_DEFINE(KQx3PtAngularDimensionStateAttr);
ZOB_DEFINE(KQxArcLengthDimensionStateAttr);
ZOB_DEFINE(KQxDiameterDimensionStateAttr);
ZOB_DEFINE(KQxRadialDimensionStateAttr);

namespace {

using DimType = KQxBaseDimensionStateAttr::EDimTypes;
using Points = std::vector<OgmPoint3d>;

/// Slots hold the geometry that the sketch's constraints name, which in a block is its instance geometry.
WNxSketchOccGeom Occurrence(const ZObRef<WNxGeometry2>& geometry) { return WNxSketchOccGeom(geometry); }

/// A point, the centre of an arc, or the start of any other curve, as the dimensions measure them.
std::optional<OgmPoint2d> AnchorOf(const WNxSketchOccGeom& operand) {
  const WNxICurve2 curve(operand);
  // A centre wins over a start point, so an arc is measured from its centre and a line from its
  // start. An operand that is no curve is tried as a point, and one that is neither gives nothing.
  const WNxIPoint2 point(!curve ? operand : curve.GetCenterSOG() ? curve.GetCenterSOG() : curve.GetStartPointSOG());
  return point ? std::optional(point.GetPosition()) : std::nullopt;
}

std::optional<std::pair<OgmPoint2d, OgmPoint2d>> LineOf(const WNxSketchOccGeom& operand) {
  const WNxILine2 line(operand);
  const WNxIPoint2 start(line ? line.GetStartPointSOG() : WNxSketchOccGeom());
  const WNxIPoint2 end(line ? line.GetEndPointSOG() : WNxSketchOccGeom());
  // A missing end makes the operand count as no line at all, which also bears on CountLines and so
  // on the type that KindOf chooses.
  if (!start || !end) return std::nullopt;
  return std::pair(start.GetPosition(), end.GetPosition());
}

/// Where the line through `line` meets the square from `point`.
OgmPoint2d Foot(const OgmPoint2d& point, const std::pair<OgmPoint2d, OgmPoint2d>& line) {
  // The foot is on the endless line, not held to the segment: for the line (0, 0) to (10, 0), the
  // point (12, 5) gives (12, 0). A line of no length has no direction, so its start is used
  // instead of dividing by zero.
  const OgmVector2d along = line.second - line.first;
  const double length = along.length();
  if (length == 0) return line.first;
  const OgmVector2d unit = along / length;
  return line.first + unit * unit.dotProduct(point - line.first);
}

Points Flat(std::initializer_list<OgmPoint2d> points) {
  Points result;
  for (const OgmPoint2d& point : points) result.push_back(To3d(point));
  return result;
}

/// The centre and radius of a circle or arc, in the coordinates of the sketch.
std::optional<std::pair<OgmPoint2d, double>> CircleOf(const WNxSketchOccGeom& operand) {
  const WNxIArc2 arc(operand);
  if (!arc || !WNxIPoint2(arc.GetCenterSOG())) return std::nullopt;
  return std::pair(arc.GetCenterPosition(), arc.GetRadius());
}

/// The centre, and the point of the rim in the direction of the text.
Points CentreAndRim(const KQxDimensionStateAttr& attribute) {
  const auto circle = CircleOf(Occurrence(attribute.GetIndexedGeom(1)));
  if (!circle) return {};
  const auto [centre, radius] = *circle;
  // Without a state, or with the text right on the centre, the rim point lies along x. Otherwise
  // centre (1, 1), radius 2 and text at (1, 5) give the direction (0, 1) and the rim point (1, 3).
  OgmVector2d towards = OgmVector2d::kXAxis;
  if (const auto& state = attribute.GetDimState()) {
    const OgmVector2d text = To2d(state->GetTextCenter()) - centre;
    if (text.length() > 0) towards = text / text.length();
  }
  return Flat({centre, centre + towards * radius});
}

size_t CountLines(const ZObRefVect<WNxGeometry2>& geometries) {
  return std::ranges::count_if(geometries, [](const auto& geometry) { return bool(LineOf(Occurrence(geometry))); });
}

bool AnyCentre(const ZObRefVect<WNxGeometry2>& geometries) {
  return std::ranges::any_of(geometries, [](const auto& geometry) { return bool(WNxIArc2(Occurrence(geometry))); });
}

/// The state a dimension of one kind is drawn from, and its type.
struct Kind {
  enum class Attribute { kNone, kLinear, kAngular, kThreePointAngular, kDiameter, kRadial } attribute;
  DimType type;
  /// For linear states, how the extension lines are set.
  int32_t linDimType = 2;
};

Kind KindOf(const WNxDimension2& dimension) {
  using A = Kind::Attribute;
  const ZObRefVect<WNxGeometry2> operands = dimension.GetGeometries();
  const size_t lines = CountLines(operands);
  if (dimension.IsKindOf<WNxDistance2>()) {
    // A point and a line count one line and give kPointToLine; two circles count none and give
    // kAligned, since AnchorOf takes their centres.
    return {A::kLinear, lines == 0 ? DimType::kAligned : lines == 1 ? DimType::kPointToLine : DimType::kLineToLine};
  }
  if (dimension.IsKindOf<WNxMajorRadius2>() || dimension.IsKindOf<WNxMinorRadius2>())
    return {A::kLinear, DimType::kEllipseRadius};
  if (dimension.IsKindOf<WNxDiameter2>()) return {A::kDiameter, DimType::kDiameter};
  if (dimension.IsKindOf<WNxAngle2>()) return {A::kAngular, DimType::kAngle};
  if (dimension.IsKindOf<WNxAngle3Points2>()) return {A::kThreePointAngular, DimType::kAngleThreePoints};
  if (dimension.IsKindOf<WNxRadius2>()) return {A::kRadial, DimType::kRadius};
  // Equal-x and equal-y constraints are kept out even where the cast succeeds, and end as kNone
  // unless the offset test below takes them.
  if (const auto* directed = dynamic_cast<const WNxDirectedDistance2*>(&dimension);
      directed && !dimension.IsKindOf<WNxEqualX2>() && !dimension.IsKindOf<WNxEqualY2>()) {
    const DimType type = lines == 2   ? DimType::kLinearLineToLine
                         : lines == 1 ? DimType::kLinearToLine
                         : AnyCentre(operands) ? DimType::kLinearToCenter
                                               : DimType::kLinear;
    // Measured along x, the extension lines run along y, and the other way round.
    return {A::kLinear, type, directed->GetDirection() == OgmVector2d::kXAxis ? 0 : 1};
  }
  if (dimension.IsKindOf<WNxOffsetDistance2>())
    return {A::kLinear, CountLines(operands) == 1 ? DimType::kLineToLine : DimType::kAligned};
  return {A::kNone, DimType::kLinear};
}

template <class State>
ZObRef<State> NewState(const WNxDimension2& dimension) {
  ZObSegment& segment = dimension.Segment();
  const auto box = ZObNew<XLxDimBoxState>(segment, nullptr, dimension.GetValue());
  box->InitToleranceStyle();
  return ZObNew<State>(segment, nullptr, ZObNew<XLxArrowHeadState>(segment), box);
}

ZObRef<KQxDimensionStateAttr> NewAttribute(const ZObRef<WNxDimension2>& dimension, const Kind& kind) {
  using A = Kind::Attribute;
  const WNxDimension2& d = *dimension;
  switch (kind.attribute) {
    case A::kLinear: {
      const auto state = NewState<XLxLinDimState>(d);
      state->SetLinDimType(kind.linDimType);
      return dimension->AddAttribute<KQxLinearDimensionStateAttr>(state, kind.type);
    }
    case A::kAngular:
    case A::kThreePointAngular: {
      const auto state = NewState<XLxAngDimState>(d);
      state->GetTextBox()->SetDimMeasure(XLxDimBoxState::EDimMeasureType::kAngle);
      if (kind.attribute == A::kAngular) {
        state->SetAngDimType(XLxAngDimState::EAngDimType::kTwoLines);
        return dimension->AddAttribute<KQxAngularDimensionStateAttr>(state, kind.type);
      }
      state->SetAngDimType(XLxAngDimState::EAngDimType::kThreePoints);
      return dimension->AddAttribute<KQx3PtAngularDimensionStateAttr>(state, kind.type);
    }
    case A::kDiameter:
      return dimension->AddAttribute<KQxDiameterDimensionStateAttr>(NewState<XLxDiamDimState>(d), kind.type);
    case A::kRadial:
      return dimension->AddAttribute<KQxRadialDimensionStateAttr>(NewState<XLxRadDimState>(d), kind.type);
    case A::kNone:
      // Attach returns before it gets here with kNone, which is why it can use the result without
      // a null test.
      break;
  }
  return nullptr;
}

/// The slots as the display of the sketch fills them: the operands in order, but the apex of a three-point angle
/// first and the curve that an offset follows second.
void FillSlots(KQxDimensionStateAttr& attribute, const WNxDimension2& dimension) {
  const ZObRefVect<WNxGeometry2> operands = dimension.GetGeometries();
  const auto operand = [&](size_t i) { return i < operands.size() ? operands[i] : nullptr; };
  // The operands come as leg, apex, leg: operands P, Q, R fill slots 1 to 3 as Q, P, R, the order
  // in which the three-point anchors are read back.
  if (dimension.IsKindOf<WNxAngle3Points2>()) {
    attribute.ReplaceIndexedGeom(2, operand(0));
    attribute.ReplaceIndexedGeom(1, operand(1));
    attribute.ReplaceIndexedGeom(3, operand(2));
    return;
  }
  attribute.ReplaceIndexedGeom(1, operand(0));
  if (dimension.IsKindOf<WNxOffsetDistance2>()) {
    // The parent is asked of the offset curve itself, not taken from the operands, and put in slot
    // 2, where GetAnchorPoints looks for the curve to measure to.
    const WNxIOffsetCurve2 offset(Occurrence(operand(0)));
    attribute.ReplaceIndexedGeom(2, offset ? offset.GetParentCurveSOG().FindGeomOrInstGeom() : nullptr);
    return;
  }
  attribute.ReplaceIndexedGeom(2, operand(1));
  attribute.ReplaceIndexedGeom(3, operand(2));
}

struct SketchDimensionStates : ZObStaticInterface<OZxSketchDimensionStates> {
  void AttachState(const ZObRef<WNxDimension2>& dimension) const override {
    KQxDimensionStateAttr::Attach(dimension);
  }
  void AttachState(const ZObRef<WNxDimension3>& dimension) const override {
    KQxSketch3dDimensionStates::Attach(dimension);
  }
};
const SketchDimensionStates sketchDimensionStates;

}  // namespace

// Slots count from 1; 0 and numbers above 3 read as null, and ReplaceIndexedGeom ignores them.
ZObRef<WNxGeometry2> KQxDimensionStateAttr::GetIndexedGeom(size_t index) const {
  switch (index) {
    case 1:
      return m_geometry1;
    case 2:
      return m_geometry2;
    case 3:
      return m_geometry3;
  }
  return nullptr;
}

void KQxDimensionStateAttr::ReplaceIndexedGeom(size_t index, const ZObRef<WNxGeometry2>& geometry) {
  switch (index) {
    case 1:
      m_geometry1 = geometry;
      break;
    case 2:
      m_geometry2 = geometry;
      break;
    case 3:
      m_geometry3 = geometry;
      break;
  }
}

void KQxDimensionStateAttr::SyncWithDimension() {
  const auto dimension = ZObRef<WNxDimension2>::DynamicCast(OwnerNode());
  const ZObRef<XLxDimState>& state = GetDimState();
  if (!dimension || !state) return;
  // Driving is the opposite of driven, so equal flags mean that the two disagree: a driven
  // dimension whose box still says driving compares true with true, and the box is set to false.
  // Flags that agree cause no write.
  if (const auto& box = state->GetTextBox(); box && box->IsDrivingDimension() == dimension->IsDriven())
    box->SetDrivingDimension(!dimension->IsDriven());
  // The comparison is with the text point last taken over, not with the state's present text
  // centre, so a centre changed in the state stays until the dimension's own text point changes.
  if (const OgmPoint2d& text = dimension->GetTextPoint(); text != m_textPoint.Get()) {
    m_textPoint = text;
    state->SetTextCenter(To3d(text));
    state->SetDimLineCenter(To3d(text));
    // A radius turns its leader at the height at which its text is asked to be.
    if (const auto radial = ZObRef<XLxRadDimState>::DynamicCast(state)) radial->SetKneePoint(To3d(text));
  }
}

ZObRef<KQxDimensionStateAttr> KQxDimensionStateAttr::Of(const ZObRef<WNxDimension2>& dimension) {
  return dimension ? dimension->FindAttribute<KQxDimensionStateAttr>() : nullptr;
}

ZObRef<KQxDimensionStateAttr> KQxDimensionStateAttr::Attach(const ZObRef<WNxDimension2>& dimension) {
  if (!dimension) return nullptr;
  // An attribute already there keeps its kind and its slots; only the driven flag and the text
  // point are brought up to date, and no second attribute is added.
  if (auto existing = Of(dimension)) {
    existing->SyncWithDimension();
    return existing;
  }
  const Kind kind = KindOf(*dimension);
  if (kind.attribute == Kind::Attribute::kNone) return nullptr;
  const auto attribute = NewAttribute(dimension, kind);
  FillSlots(*attribute, *dimension);
  attribute->SyncWithDimension();
  return attribute;
}

std::vector<OgmPoint3d> KQxLinearDimensionStateAttr::GetAnchorPoints() const {
  const auto owner = OwnerNode();
  const WNxSketchOccGeom first = Occurrence(GetIndexedGeom(1));
  if (owner.IsKindOf<WNxMajorRadius2>() || owner.IsKindOf<WNxMinorRadius2>()) {
    const auto ellipse = ZObRef<WNxEllipticArc2>::DynamicCast(first.GetGeometry());
    if (!ellipse || !ellipse->GetCenter()) return {};
    // Centre and axis are read from the ellipse itself, in its own coordinates, so the transform
    // of the occurrence path has to bring them into the sketch.
    const OgmMatrix2d toSketch = first.GetSketchOccPath().NetTransform();
    const OgmPoint2d centre = ellipse->GetCenter()->GetPosition();
    const OgmVector2d major = ellipse->GetMajorAxis();
    // The minor axis is the major one turned a quarter: centre (2, 1), major axis (1, 0) and radii
    // 5 and 3 end at (7, 1) for the major radius and at (2, 4) for the minor.
    const OgmPoint2d end = owner.IsKindOf<WNxMajorRadius2>()
                               ? centre + major * ellipse->GetMajorRadius()
                               : centre + OgmVector2d(-major.y, major.x) * ellipse->GetMinorRadius();
    return Flat({toSketch * centre, toSketch * end});
  }
  const WNxSketchOccGeom second = Occurrence(GetIndexedGeom(2));
  if (owner.IsKindOf<WNxOffsetDistance2>()) {
    // From the start of the offset curve to the nearest point of the curve it follows.
    const auto offset = WNxICurve2(first).AllocOgmCurve2d();
    const auto parent = WNxICurve2(second).AllocOgmCurve2d();
    if (!offset || !parent) return {};
    const OgmPoint2d from = offset->startPoint();
    return Flat({from, parent->closestPointTo(from)});
  }
  auto a = AnchorOf(first), b = AnchorOf(second);
  if (!a || !b) return {};
  // For these types the end on a line moves to the foot of the square from the other end, trying
  // the second operand's line first. Lines (0, 0) to (4, 0) and (1, 3) to (5, 3) give the ends (0,
  // 0) and (0, 3). The types measured along an axis keep the line's start.
  if (GetDimType() == DimType::kPointToLine || GetDimType() == DimType::kLineToLine) {
    if (const auto line = LineOf(second)) {
      b = Foot(*a, *line);
    } else if (const auto line = LineOf(first)) {
      a = Foot(*b, *line);
    }
  }
  return Flat({*a, *b});
}

std::vector<OgmPoint3d> KQxAngularDimensionStateAttr::GetAnchorPoints() const {
  const auto first = LineOf(Occurrence(GetIndexedGeom(1)));
  const auto second = LineOf(Occurrence(GetIndexedGeom(2)));
  if (!first || !second) return {};
  return Flat({first->first, first->second, second->first, second->second});
}

std::vector<OgmPoint3d> KQx3PtAngularDimensionStateAttr::GetAnchorPoints() const {
  const auto apex = AnchorOf(Occurrence(GetIndexedGeom(1)));
  const auto from = AnchorOf(Occurrence(GetIndexedGeom(2)));
  const auto to = AnchorOf(Occurrence(GetIndexedGeom(3)));
  if (!apex || !from || !to) return {};
  // The apex opens both legs and closes the list, so the points read as two pairs, one for each
  // leg, and then the apex alone.
  return Flat({*apex, *from, *apex, *to, *apex});
}

std::vector<OgmPoint3d> KQxArcLengthDimensionStateAttr::GetAnchorPoints() const {
  // Going through the arc wrapper first means that only an arc yields points: its start, its end,
  // then its centre.
  const WNxICurve2 arc(WNxIArc2(Occurrence(GetIndexedGeom(1))));
  const WNxIPoint2 start(arc ? arc.GetStartPointSOG() : WNxSketchOccGeom());
  const WNxIPoint2 end(arc ? arc.GetEndPointSOG() : WNxSketchOccGeom());
  const WNxIPoint2 centre(arc ? arc.GetCenterSOG() : WNxSketchOccGeom());
  if (!start || !end || !centre) return {};
  return Flat({start.GetPosition(), end.GetPosition(), centre.GetPosition()});
}

// A diameter too gives the centre and one rim point, not two opposite ones. The rim point follows
// the state's text centre, so it reflects a moved text only after SyncWithDimension has taken that
// over.
std::vector<OgmPoint3d> KQxDiameterDimensionStateAttr::GetAnchorPoints() const { return CentreAndRim(*this); }

std::vector<OgmPoint3d> KQxRadialDimensionStateAttr::GetAnchorPoints() const { return CentreAndRim(*this); }
