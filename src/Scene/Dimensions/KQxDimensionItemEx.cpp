// The hooks that draw the dimension items of sketches: each finds the state that the drawing library keeps for its
// item's dimension, hands it the geometry it needs, lets it draw into the item, and ties what was drawn to the
// dimension for picking.

#include <cmath>
#include <numbers>

#include "host/Drawing/Dimensions/KQxSketchDimensionStateAttrs.h"
#include "host/Kernel/Geometry/WNxCurve3.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Kernel/Sketch/WNxDimension2.h"
#include "host/Kernel/Sketch/WNxSketchOccGeom.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "host/Modeler/oqxGeometry.h"
#include "host/Scene/Sketches/KQxSketchModelProxies.h"
#include "src/Scene/Dimensions/KQxDimensionItems.h"

namespace {

using DimType = KQxBaseDimensionStateAttr::EDimTypes;
using Points = std::vector<OgmPoint3d>;

template <class Types>
bool IsOneOf(DimType type, const Types& types) {
  return std::ranges::find(types, type) != std::ranges::end(types);
}
bool IsOneOf(DimType type, std::initializer_list<DimType> types) { return IsOneOf<>(type, types); }

/// The first attribute of the constraint that is a `T`.
template <class T>
ZObRef<T> FirstOf(const ZObRef<WNxObject>& owner) {
  WNxTypedAttributeIterator<T> attributes(owner);
  return attributes.Next() ? attributes.Current() : nullptr;
}

/// The common end of every build: the state draws into the item, which is put in front of the model and picked as
/// the dimension.
void Finish(KQxBaseStateDimensionItem& item, KQxDimensionStateBase& state, const Points& points,
            const SmartPtr<GJxDLModelProxy>& proxy) {
  state.GenGraphics(ZObRef<GJxDisplayList>(&item), points);
  item.PushDepthRange();
  item.BindModelProxy(proxy);
  item.SetValid();
}

/// The direction of the first line among the constraint's geometry becomes the state's normal: the extension lines
/// of a distance to a line run along it.
void NormalFromLine(const WNxConstraint2& constraint, XLxDimState& state) {
  auto* const linear = ZObDynamicCast<XLxLinDimState>(&state);
  if (!linear) return;
  for (const auto& geometry : constraint.GetGeometries()) {
    if (const WNxILine2 line{WNxSketchOccGeom(geometry)}; line) {
      const OgmVector2d d = line.GetDirection();
      return linear->SetDimNormal({d.x, d.y, 0});
    }
  }
}

/// Gives the state of a diameter or radius the circle, or the arc, that it measures. False when the dimension's
/// geometry is no arc, or an arc that has lost an end.
bool HandArc(const WNxConstraint2& constraint, XLxDimState& state, bool skipHandles, OgmPoint3d& centre) {
  const auto operands = constraint.GetGeometries();
  const WNxIArc2 arc(operands.empty() ? WNxSketchOccGeom() : WNxSketchOccGeom(operands.front()));
  if (!arc) return false;
  centre = To3d(arc.GetCenterPosition());
  const OgmVector3d n = OgmVector3d::kZAxis;
  const double r = arc.GetRadius();
  OgmCircArc3d shape(centre, n, r);
  if (arc.IsBounded()) {
    const WNxIPoint2 start(arc.GetStartPointSOG()), end(arc.GetEndPointSOG());
    if (!start || !end) return false;
    // The arc of a spline's handle only shapes the spline: its dimension is laid out as on a full circle.
    if (skipHandles && arc.Get().IsKindOf<WNxArcHandle2>()) return true;
    const OgmVector3d u = To3d(start.GetPosition()) - centre, v = To3d(end.GetPosition()) - centre;
    double sweep = u.angleTo(v);
    if (n.dotProduct(u.crossProduct(v)) < 0) sweep = 2 * std::numbers::pi - sweep;
    shape = OgmCircArc3d(centre, n, u, r, 0, sweep);
  }
  if (auto* const diameter = ZObDynamicCast<XLxDiamDimState>(&state)) diameter->SetArc(shape);
  if (auto* const radius = ZObDynamicCast<XLxRadDimState>(&state)) radius->SetArc(shape);
  return true;
}

/// The hook of one item class of planar sketch dimensions. `Found` is the attribute that tells the item's state,
/// `Drawn` the one that it is built from.
template <class Item, class Found, class Drawn = Found>
class SketchDimensionEx : public Item::Extra {
 public:
  bool IsKestrale() const override { return true; }
  bool IsHookActive() const override { return true; }

  ZObRef<KQxDimensionStateBase> GetDimensionState(const Item& item) override {
    const auto attribute = FirstOf<Found>(item.GetConstraint());
    return attribute ? ZObRef<KQxDimensionStateBase>(attribute->GetDimState()) : nullptr;
  }

  void BuildDisplayList(Item& item) override {
    item.RemoveAll();
    item.SetInvalid();
    const ZObRef<WNxConstraint2>& constraint = item.GetConstraint();
    if (!constraint) return;
    const auto attribute = FirstOf<Drawn>(constraint);
    if (!attribute) return item.SetValid();
    // A state that is gone leaves the item to try again.
    const ZObRef<XLxDimState> state = attribute->GetDimState();
    if (!state) return;
    Points points;
    if (!Prepare(*constraint, *attribute, *state, points)) return;
    attribute->SyncWithDimension();
    Finish(item, *state, points, MakeSmart<KQxDimensionModelProxy>(ZObRef<WNxConstraint>(constraint)));
  }

 protected:
  /// Fills the points and hands the state its geometry; false for a dimension that the member does not draw.
  virtual bool Prepare(const WNxConstraint2& constraint, const Drawn& attribute, XLxDimState& state,
                       Points& points) = 0;
};

/// Drawn from the anchor points alone, for the types given; others are drawn from none.
template <class Item, class Found, class Drawn = Found>
class AnchoredDimensionEx : public SketchDimensionEx<Item, Found, Drawn> {
 public:
  explicit AnchoredDimensionEx(std::initializer_list<DimType> anchored = {}) : m_anchored(anchored) {}

 protected:
  bool Prepare(const WNxConstraint2&, const Drawn& attribute, XLxDimState&, Points& points) override {
    if (m_anchored.empty() || IsOneOf(attribute.GetDimType(), m_anchored)) points = attribute.GetAnchorPoints();
    return true;
  }

 private:
  std::vector<DimType> m_anchored;
};

/// Drawn only for one type or two.
template <class Item, class Found>
class TypedDimensionEx : public SketchDimensionEx<Item, Found> {
 public:
  explicit TypedDimensionEx(std::initializer_list<DimType> accepted) : m_accepted(accepted) {}

 protected:
  bool Prepare(const WNxConstraint2&, const Found& attribute, XLxDimState&, Points& points) override {
    if (!IsOneOf(attribute.GetDimType(), m_accepted)) return false;
    points = attribute.GetAnchorPoints();
    return true;
  }

 private:
  std::vector<DimType> m_accepted;
};

class KQxLinearDimensionItemEx
    : public SketchDimensionEx<KQxLinearDimensionItem, KQxLinearDimensionStateAttr> {
 protected:
  bool Prepare(const WNxConstraint2& constraint, const KQxLinearDimensionStateAttr& attribute, XLxDimState& state,
               Points& points) override {
    points = attribute.GetAnchorPoints();
    const DimType type = attribute.GetDimType();
    if (IsOneOf(type, {DimType::kPointToLine, DimType::kLinearToLine, DimType::kLineToLine})) {
      NormalFromLine(constraint, state);
    } else if (IsOneOf(type, {DimType::kAligned, DimType::kEllipseRadius}) && points.size() >= 2) {
      auto* const linear = ZObDynamicCast<XLxLinDimState>(&state);
      const OgmVector3d d = points[0] - points[1];
      if (linear && !d.isZeroLength()) {
        const OgmVector3d unit = d.normal();
        linear->SetDimNormal({-unit.y, unit.x, 0});
      }
    }
    return true;
  }
};

class KQxOffsetDimensionItemEx : public SketchDimensionEx<KQxOffsetDimensionItem, KQxLinearDimensionStateAttr> {
 protected:
  bool Prepare(const WNxConstraint2& constraint, const KQxLinearDimensionStateAttr& attribute, XLxDimState& state,
               Points& points) override {
    points = attribute.GetAnchorPoints();
    if (IsOneOf(attribute.GetDimType(), {DimType::kPointToLine, DimType::kLinearToLine, DimType::kLineToLine}))
      NormalFromLine(constraint, state);
    return true;
  }
};

class KQxDiameterDimensionItemEx : public SketchDimensionEx<KQxDiameterDimensionItem, KQxDiameterDimensionStateAttr> {
 protected:
  bool Prepare(const WNxConstraint2& constraint, const KQxDiameterDimensionStateAttr& attribute, XLxDimState& state,
               Points& points) override {
    if (attribute.GetDimType() != DimType::kDiameter) return false;
    points = attribute.GetAnchorPoints();
    OgmPoint3d centre;
    if (!HandArc(constraint, state, false, centre)) return false;
    state.SetDimLineCenter(centre);
    return true;
  }
};

class KQxRadialDimensionItemEx : public SketchDimensionEx<KQxRadialDimensionItem, KQxRadialDimensionStateAttr> {
 protected:
  bool Prepare(const WNxConstraint2& constraint, const KQxRadialDimensionStateAttr& attribute, XLxDimState& state,
               Points& points) override {
    if (attribute.GetDimType() == DimType::kRadius) points = attribute.GetAnchorPoints();
    OgmPoint3d centre;
    return HandArc(constraint, state, true, centre);
  }
};

/// Which side of its lines a 3-D angle is drawn on: past a half turn the opposite angle, and the quadrant that holds
/// the angle measured, or its supplement.
void SettleAngleSide(XLxAngDimState& state, double value, Points points) {
  if (points.size() < 5) return;
  const double a = std::abs(std::fmod(value, 2 * std::numbers::pi));
  const double b = std::abs(std::fmod(value, std::numbers::pi));
  double angle = 0;
  if (!state.ComputeVectors(points[4], points[0], points[1], points[2], points[3], angle)) return;
  const int32_t q = state.GetQuadrant();
  const double tol = oqx::get_resnor();
  const bool opposite = a >= std::numbers::pi;
  state.SetOpposite(opposite);
  const bool direct = std::abs(b - angle) < tol;
  const bool supplementary = !direct && std::abs((std::numbers::pi - b) - angle) < tol;
  if (!direct && !supplementary) return;
  // Quadrants 0 and 3 hold the angle between the lines' own directions, 1 and 2 its supplement.
  if (direct != opposite) {
    if (q != 0 && q != 3) state.SetQuadrant(0);
  } else if (q != 1 && q != 2) {
    state.SetQuadrant(1);
  }
}

class KQxConstraint3DimensionItemEx : public KQxConstraint3DimensionItem::Extra {
 public:
  bool IsKestrale() const override { return true; }
  bool IsHookActive() const override { return true; }

  ZObRef<KQxDimensionStateBase> GetDimensionState(const KQxConstraint3DimensionItem& item) override {
    const auto& attribute = item.GetDimStateAttr();
    return attribute ? ZObRef<KQxDimensionStateBase>(attribute->GetDimState()) : nullptr;
  }

  void BuildDisplayList(KQxConstraint3DimensionItem& item) override {
    item.RemoveAll();
    item.SetInvalid();
    const ZObRef<KQxFeatureDimensionStateAttr>& attribute = item.GetDimStateAttr();
    const ZObRef<WNxReal> value = attribute ? attribute->GetFeatureDimReal() : nullptr;
    const ZObRef<XLxDimState> state = value ? attribute->GetDimState() : nullptr;
    if (!state) return item.SetValid();
    state->SetDimensionValue(value->GetNominalValue());
    state->SetTextValueOverride(false);
    const Points points = attribute->GetAnchorPoints();
    const ZObRef<WNxFeatureDimInfo> info = attribute->GetFeatureDimInfo();
    const OgmMatrix3d transform = info ? info->GetTransform() : OgmMatrix3d();
    item.SetTransform(transform);
    HandGeometry(*attribute, *state, transform.inverse(), points);
    Finish(item, *state, points, MakeSmart<KQxFeatureDimensionModelProxy>(attribute));
  }

 private:
  /// The circle of a radius, the spline of a length, or the side of an angle, in the frame of the dimension.
  static void HandGeometry(const KQxFeatureDimensionStateAttr& attribute, XLxDimState& state,
                           const OgmMatrix3d& toFrame, const Points& points) {
    const auto owner = ZObRef<WNxConstraint3>::DynamicCast(attribute.OwnerNode());
    if (!owner) return;
    const auto operands = owner->GetGeometries();
    const ZObRef<WNxGeometry3> first = operands.empty() ? nullptr : operands.front();
    if (owner.IsKindOf<WNxRadiusDimension3>()) {
      const auto circle = ZObRef<WNxCircle3>::DynamicCast(first);
      auto* const radial = ZObDynamicCast<XLxRadDimState>(&state);
      if (!circle || !radial) return;
      OgmCircArc3d arc = circle->GetCircle3();
      arc.transformBy(toFrame);
      radial->SetArc(arc);
    } else if (owner.IsKindOf<WNxSplineLengthDimension3>()) {
      const auto spline = ZObRef<WNxSpline3>::DynamicCast(first);
      auto* const length = ZObDynamicCast<XLxSplineLengthDimState>(&state);
      if (!spline || !length) return;
      OgmNurbCurve3d curve = spline->GetSpline3();
      curve.transformBy(toFrame);
      length->SetSpline(curve);
    } else if (auto* const angular = ZObDynamicCast<XLxAngDimState>(&state); angular) {
      const auto dimension = ZObRef<WNxAngleDimension3>::DynamicCast(owner);
      if (const ZObRef<WNxReal> parameter = dimension ? dimension->GetValue() : nullptr)
        SettleAngleSide(*angular, parameter->GetValue(), points);
    }
  }
};

class KQx3PtAngularDimensionItemEx
    : public TypedDimensionEx<KQx3PtAngularDimensionItem, KQx3PtAngularDimensionStateAttr> {
 public:
  KQx3PtAngularDimensionItemEx() : TypedDimensionEx({DimType::kAngleThreePoints, DimType::kAngleThreePointsOpposite}) {}
};

class KQxAngularDimensionItemEx : public TypedDimensionEx<KQxAngularDimensionItem, KQxAngularDimensionStateAttr> {
 public:
  KQxAngularDimensionItemEx() : TypedDimensionEx({DimType::kAngle}) {}
};

class KQxArcLengthDimensionItemEx
    : public TypedDimensionEx<KQxArcLengthDimensionItem, KQxArcLengthDimensionStateAttr> {
 public:
  KQxArcLengthDimensionItemEx() : TypedDimensionEx({DimType::kArcLength}) {}
};

/// Its state is found as any sketch dimension's, and drawn as a linear one.
class KQxDirectedDimensionItemEx
    : public AnchoredDimensionEx<KQxDirectedDimensionItem, KQxDimensionStateAttr, KQxLinearDimensionStateAttr> {
 public:
  KQxDirectedDimensionItemEx()
      : AnchoredDimensionEx(
            {DimType::kLinear, DimType::kLinearToCenter, DimType::kLinearToLine, DimType::kLinearLineToLine}) {}
};

class KQxMajorRadiusDimensionItemEx
    : public AnchoredDimensionEx<KQxMajorRadiusDimensionItem, KQxLinearDimensionStateAttr> {};
class KQxMinorRadiusDimensionItemEx
    : public AnchoredDimensionEx<KQxMinorRadiusDimensionItem, KQxLinearDimensionStateAttr> {};

// Built in this order at load, and undone in the reverse at unload.
KQx3PtAngularDimensionItemEx threePointAngularHook;
KQxAngularDimensionItemEx angularHook;
KQxArcLengthDimensionItemEx arcLengthHook;
KQxConstraint3DimensionItemEx constraint3Hook;
KQxDiameterDimensionItemEx diameterHook;
KQxDirectedDimensionItemEx directedHook;
KQxLinearDimensionItemEx linearHook;
KQxMajorRadiusDimensionItemEx majorRadiusHook;
KQxMinorRadiusDimensionItemEx minorRadiusHook;
KQxOffsetDimensionItemEx offsetHook;
KQxRadialDimensionItemEx radialHook;

}  // namespace
