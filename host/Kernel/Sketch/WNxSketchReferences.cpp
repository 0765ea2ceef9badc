/*
 * Keeps points and curves of a sketch in step with sources outside it. GetSources of a subclass
 * gives the shapes in model space, GetShapes brings them into a planar sketch and flattens them,
 * and Assign writes them into the driven geometry. ProjectInto does this once to create the
 * geometry and records it in m_targets; Compute does it again on later updates, matching shapes to
 * targets by index. Both therefore need the sources to keep their order and their gaps.
 */
#include "host/Kernel/Sketch/WNxSketchReferences.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Sketch/WNxSketch3d.h"
#include "host/Kernel/Sketch/WNxSketchCopies.h"
#include "host/Kernel/Sketch/WNxSketchMessages.h"
#include "host/Kernel/Sketch/WNxSpline2.h"
#include "host/Modeler/oqxGeometry.h"

ZOB_DEFINE(WNxReferenceId);
ZOB_DEFINE(WNxReferenceBrepId);
ZOB_DEFINE(WNxReferenceGeometryId);
ZOB_DEFINE(WNxReferenceSketchGeomId);
ZOB_DEFINE(WNxReferenceEdgeId);
ZOB_DEFINE(WNxReferenceEdgeLoopId);
ZOB_DEFINE(WNxReferenceVertexId);
ZOB_DEFINE(WNxReferenceWorkPointId);
ZOB_DEFINE(WNxReferenceWorkAxisId);
ZOB_DEFINE(WNxReferenceWorkPlaneId);
ZOB_DEFINE(WNxReferenceEdgeId3);
ZOB_DEFINE(WNxReferenceVertexId3);
ZOB_DEFINE(WNxReferenceSketchGeomId3);

namespace {

/// Edges that share a vertex end only about as near to one another as this.
constexpr OgmTol kSamePoint{1e-6, 1e-10};

// Built by push_back, since an initializer list has const elements and a unique_ptr cannot be
// moved out of it.
WNxReferenceId::Sources Only(std::unique_ptr<OgmEntity3d> source) {
  WNxReferenceId::Sources sources;
  sources.push_back(std::move(source));
  return sources;
}

// Going to 2-D and back drops z, so (3, 4, 5) becomes (3, 4, 0). A curve without a shadow
// collapses to its flattened start point, so the result can be of another kind than the source.
std::unique_ptr<OgmEntity3d> ShadowOf(const OgmEntity3d& source) {
  if (const auto* point = source.as<OgmPointEnt3d>()) return OgmPosition3d(To3d(To2d(point->point3d()))).copy();
  const auto& curve = static_cast<const OgmCurve3d&>(source);
  const auto shadow = OgmCurve2d::shadowOf(curve);
  return shadow ? shadow->curve3d().copy() : ShadowOf(OgmPosition3d(curve.startPoint()));
}

/// A unit stretch of the line where a plane meets z = 0 of a frame; null when they are parallel.
std::unique_ptr<OgmEntity3d> TraceOf(const OgmPlane& plane, const OgmMatrix3d& frame) {
  const OgmPlane local = OgmTransformed(plane, frame.inverse());
  const OgmVector3d across = To3d(To2d(local.normal()));
  // Without this return, a plane parallel to the sketch would make the next line divide by zero.
  if (across.isZeroLength()) return nullptr;
  // Scales the flattened normal so that it reaches the plane within z = 0. For the normal (0.6, 0,
  // 0.8) and the plane point (5, 0, 0) this is 3 / 0.36, and (0.6, 0, 0) times that gives (5, 0,
  // 0), with the line running along y.
  const double offset = local.normal().dotProduct(local.pointOnPlane().asVector()) / across.lengthSqrd();
  // Goes back through the frame because sources are handed over in model space; GetShapes applies
  // the inverse again.
  return OgmTransformed(OgmLineSeg3d(OgmPoint3d() + across * offset, OgmVector3d::kZAxis.crossProduct(across).normal()),
                        frame)
      .copy();
}

OgmPoint3d PositionOf(const WNxPoint2& point) { return To3d(point.GetPosition()); }
OgmPoint3d PositionOf(const WNxPoint3& point) { return point.GetPoint(); }

void Move(const ZObRef<WNxGeometry>& point, const OgmPoint3d& position) {
  if (const auto planar = ZObRef<WNxPoint2>::DynamicCast(point)) planar->SetPosition(To2d(position));
  if (const auto spatial = ZObRef<WNxPoint3>::DynamicCast(point)) spatial->SetPoint(position);
}

bool SetShape(WNxCurve3& curve, const OgmCurve3d& shape) { return curve.SetCurve(shape); }

bool SetShape(WNxCurve2& curve, const OgmCurve3d& shape) {
  // A line has no shape apart from its end points, which Reshape moves, so only the kind is tested
  // here.
  if (curve.IsKindOf<WNxLine2>()) return shape.as<OgmLinearEnt3d>();
  if (auto* arc = ZObDynamicCast<WNxArc2>(&curve); arc && shape.as<OgmCircArc3d>()) {
    arc->SetRadius(shape.as<OgmCircArc3d>()->radius());
    // A flattened arc whose normal points to -z runs clockwise when seen from +z.
    arc->SetTurn(shape.as<OgmCircArc3d>()->normal().z < 0 ? OgmTurn::kClockwise : OgmTurn::kCounterClockwise);
    return true;
  }
  // Circles pass as OgmArc3d too, so an ellipse accepts a circular shape with equal radii. The
  // reverse does not hold: a WNxArc2 whose source now casts an elliptical shadow is refused.
  if (auto* ellipse = ZObDynamicCast<WNxEllipticArc2>(&curve); ellipse && shape.as<OgmArc3d>()) {
    const OgmArc3d& arc = *shape.as<OgmArc3d>();
    ellipse->SetAxes(To2d(arc.majorAxis()) * arc.majorRadius(), To2d(arc.minorAxis()) * arc.minorRadius());
    return true;
  }
  auto* spline = ZObDynamicCast<WNxRefSpline>(&curve);
  if (!spline || !shape.as<OgmNurbCurve3d>()) return false;
  spline->SetNurb(OgmNurbCurve2d(*shape.as<OgmNurbCurve3d>()));
  return true;
}

/// Gives a curve of either kind of sketch the shape, and its points their places on it.
bool Reshape(auto& curve, const OgmCurve3d& shape) {
  // Tested before any point moves, so a shape of the wrong kind leaves the curve's points where
  // they were.
  if (!SetShape(curve, shape)) return false;
  Move(curve.GetStartPoint(), shape.startPoint());
  Move(curve.GetEndPoint(), shape.endPoint());
  if (const auto* arc = shape.as<OgmArc3d>()) Move(curve.GetCenter(), arc->center());
  return true;
}

// False when target and shape differ in kind. If a line now projects to a single point, for
// instance, Move leaves the target curve alone and the test after it fails.
bool Assign(const ZObRef<WNxGeometry>& target, const OgmEntity3d& shape) {
  if (const auto* point = shape.as<OgmPointEnt3d>()) {
    Move(target, point->point3d());
    return target.IsKindOf<WNxPoint2>() || target.IsKindOf<WNxPoint3>();
  }
  const auto& curve = static_cast<const OgmCurve3d&>(shape);
  if (const auto planar = ZObRef<WNxCurve2>::DynamicCast(target)) return Reshape(*planar, curve);
  const auto spatial = ZObRef<WNxCurve3>::DynamicCast(target);
  return spatial && Reshape(*spatial, curve);
}

}  // namespace

// Relies on ProjectInto adding the transform after the sources. In a 3-D sketch the last input is
// a source, so the typed lookup gives null.
ZObRef<WNxTransform> WNxReferenceId::GetSketchTransform() const { return Input<WNxTransform>(Inputs().size() - 1); }

WNxReferenceId::Sources WNxReferenceId::GetShapes() const {
  Sources shapes = GetSources();
  const auto transform = GetSketchTransform();
  for (auto& shape : shapes) {
    // A missing shape stays null in its place, so that index i still belongs to m_targets[i].
    if (shape && transform) shape = ShadowOf(*OgmTransformed(*shape, transform->GetTransform().inverse()));
  }
  return shapes;
}

template <class Geometry>
ZObRef<Geometry> WNxReferenceId::Drive(ZObRef<Geometry> geometry) {
  geometry->SetGeomFlag(WNxGeometry::kReferenceFlag);
  // The number of outputs is the next free slot, so outputs are appended in the order drawn. Being
  // an output is also what lets PointAt find a point again.
  SetOutput(Outputs().size(), geometry).Ignore();
  return geometry;
}

template <class Point>
ZObRef<Point> WNxReferenceId::PointAt(WNxSketch& sketch, const OgmPoint3d& position) {
  // Searches only what this reference drives, so points drawn by hand or driven by another
  // reference are not shared. The first point within tolerance wins.
  for (const auto& point : ZObOfKind<Point>(Outputs())) {
    if (PositionOf(*point).isEqualTo(position, kSamePoint)) return point;
  }
  if constexpr (std::is_same_v<Point, WNxPoint2>) {
    return Drive(sketch.Add<Point>(To2d(position)));
  } else {
    return Drive(sketch.Add<Point>(position));
  }
}

ZObRef<WNxGeometry> WNxReferenceId::Draw(WNxSketch& sketch, const OgmEntity3d& shape) {
  const bool isPlanar = sketch.IsKindOf<WNxPlanarSketch>();
  if (const auto* point = shape.as<OgmPointEnt3d>()) {
    if (isPlanar) return PointAt<WNxPoint2>(sketch, point->point3d());
    return PointAt<WNxPoint3>(sketch, point->point3d());
  }
  const auto& curve = static_cast<const OgmCurve3d&>(shape);
  if (!isPlanar) {
    // A closed curve starts and ends at one place and gets no end points.
    const auto start = curve.isClosed() ? nullptr : PointAt<WNxPoint3>(sketch, curve.startPoint());
    const auto end = curve.isClosed() ? nullptr : PointAt<WNxPoint3>(sketch, curve.endPoint());
    const auto spatial = WNxCurveFactory(GetFragment(), curve);
    spatial->SetEndPoints(start, end);
    sketch.AddGeometry(spatial).Ignore();
    return Drive(spatial);
  }

  const auto start = curve.isClosed() ? nullptr : PointAt<WNxPoint2>(sketch, curve.startPoint());
  const auto end = curve.isClosed() ? nullptr : PointAt<WNxPoint2>(sketch, curve.endPoint());
  if (curve.as<OgmLinearEnt3d>()) return Drive(sketch.Add<WNxLine2>(start, end));
  const auto* arc = curve.as<OgmArc3d>();
  // Splines and ellipses are created empty here; ProjectInto calls Assign right after Draw to give
  // them their real shape.
  if (!arc) return Drive(sketch.Add<WNxRefSpline>(OgmNurbCurve2d(), start, end));
  const auto center = PointAt<WNxPoint2>(sketch, arc->center());
  if (!curve.as<OgmCircArc3d>()) return Drive(sketch.Add<WNxEllipticArc2>(center, OgmVector2d(), 0, start, end));
  // No start point means a closed curve, hence a full circle made from centre and radius.
  return Drive(start ? sketch.Add<WNxArc2>(center, start, end) : sketch.Add<WNxArc2>(center, arc->majorRadius()));
}

HBxResult WNxReferenceId::ProjectInto(ZObRef<WNxSketch> sketch) {
  // Comes before any change, because a sketch that its own source depends on could not be put in
  // an order of computation.
  if (WNxFragment::WouldCloseCycle(this, sketch)) return HBxError(kSourceFollowsSketch);
  // Must precede GetShapes, which takes the last input for the transform and would otherwise leave
  // the shapes in model space.
  if (const auto planar = ZObRef<WNxPlanarSketch>::DynamicCast(sketch)) HBX_TRY(AddInput(planar->GetTransform()));
  const Sources shapes = GetShapes();
  // Checked for all shapes before the first is drawn, so a missing source adds no geometry to the
  // sketch.
  if (std::ranges::any_of(shapes, std::logical_not())) return HBxError(kReferenceChangedKind);
  for (const auto& shape : shapes) {
    m_targets.push_back(Draw(*sketch, *shape));
    if (!Assign(m_targets.back(), *shape)) return HBxError(kReferenceChangedKind);
  }
  return {};
}

HBxResult WNxReferenceId::Compute(WNxComputeContext&) {
  const Sources shapes = GetShapes();
  for (size_t i = 0; i < m_targets.size(); ++i) {
    // Passes over targets that were deleted or are now defined by another constraint, while the
    // index moves on so that later targets keep their own source.
    if (!m_targets[i] || m_targets[i]->GetDefiningConstraint().Get() != this) continue;
    // Fewer shapes than targets, a null shape and a change of kind all fail alike. Targets before
    // this one have already taken their new shape.
    if (i >= shapes.size() || !shapes[i] || !Assign(m_targets[i], *shapes[i])) return HBxError(kReferenceChangedKind);
  }
  // Reached only when no target failed, so a mark left by an earlier failure can go.
  for (const auto& geometry : GetAllGeometries()) geometry->UnsetGeomFlag(WNxGeometry::kSourceLostFlag);
  return {};
}

void WNxReferenceId::OnNotComputed() {
  // The flag follows IsSick, so geometry is marked only if the reference is sick, not whenever it
  // was left uncomputed.
  for (const auto& geometry : GetAllGeometries()) geometry->SetGeomFlag(WNxGeometry::kSourceLostFlag, IsSick());
}

WNxReferenceId::Sources WNxReferenceBrepId::GetSources() const {
  Sources sources;
  for (const auto& matched : ZObOfKind<WNxMatchedEntity>(Inputs())) {
    // The place is taken before the match is tested, so an entity without a match leaves a null
    // there and does not shift those after it.
    auto& source = sources.emplace_back();
    if (matched->IsNull()) continue;
    if (const auto edge = ZObRef<WNxMatchedEdge>::DynamicCast(matched)) source = oqx::make_curve3d(edge->GetEdge());
    if (const auto vertex = ZObRef<WNxMatchedVertex>::DynamicCast(matched)) {
      source = OgmPosition3d(oqx::get_position(vertex->GetVertex())).copy();
    }
    const auto id = ZObRef<WNxBrepId>::DynamicCast(matched->GetDefiningConstraint());
    // Places the shape where the body's occurrence stands, since sources are given in the model.
    if (source && id) source->transformBy(id->GetOccurrencePath().EffectiveTransform());
  }
  return sources;
}

WNxReferenceGeometryId::WNxReferenceGeometryId(ZObRef<WNxFragment> fragment, ZObRef<WNxGeometry3> geometry)
    : WNxReferenceId(fragment, {geometry}) {}

ZObRef<WNxGeometry3> WNxReferenceGeometryId::GetGeom3() const { return Input<WNxGeometry3>(0); }

WNxReferenceId::Sources WNxReferenceGeometryId::GetSources() const {
  // Input gives null for another kind, so the kinds are tried in turn, with the line ahead of the
  // general curve to get its defining stretch.
  if (const auto point = Input<WNxPoint3>(0)) return Only(OgmPosition3d(point->GetPoint()).copy());
  if (const auto line = Input<WNxLine3>(0)) return Only(line->GetLine3().copy());
  if (const auto curve = Input<WNxCurve3>(0)) return Only(curve->AllocOgmCurve3d());
  const auto plane = Input<WNxPlane>(0);
  const auto transform = GetSketchTransform();
  // The trace depends on the sketch as well as the plane. In a 3-D sketch there is no transform,
  // so the source is null and ProjectInto reports an error.
  return Only(plane && transform ? TraceOf(plane->GetPlane(), transform->GetTransform()) : nullptr);
}

WNxReferenceSketchGeomId::WNxReferenceSketchGeomId(ZObRef<WNxFragment> fragment, const WNxSketchOccGeom& geometry)
    : WNxReferenceId(fragment, WNxInputsOf(geometry)) {}

WNxSketchOccGeom WNxReferenceSketchGeomId::GetSketchOccGeom() const { return WNxOccurrenceAmong(Inputs()); }

WNxReferenceId::Sources WNxReferenceSketchGeomId::GetSources() const {
  if (const WNxIPoint2 point(GetSketchOccGeom()); point) return Only(OgmPosition3d(point.GetPosition3d()).copy());
  // An occurrence that is no curve becomes a null view, which allocates nothing, so it counts as a
  // missing source.
  return Only(WNxICurve2(GetSketchOccGeom()).AllocOgmCurve3d());
}
