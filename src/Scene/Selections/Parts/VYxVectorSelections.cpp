/*
 * Turns a picked edge or face into a direction: along a straight edge, normal to a face, or along
 * the axis of a face or a round edge. The shared base keeps the flip, rotation and mid-plane
 * options with an optional vector, and packs the options for the glyph that each Draw ends with.
 * The vector or axis is taken from the geometry at construction or on demand, or is handed in
 * through a setter. Coordinates stay in the space of the body, so the edge selections apply
 * NetXform() before they draw.
 */
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

#include "host/Geometry/OgmAnalyticSurfaces.h"
#include "host/Geometry/OgmArc3d.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/Components/VYxBodyNode.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

using namespace KQxHighlightUtil;

namespace {

constexpr OgmTol kTolerance{oqx::get_resabs(), oqx::get_resabs()};

// When the search finds nothing, the given point stands in for the result, so callers need no
// branch for failure.
OQxNearestPoint NearestOn(const OQxFACE& face, const OgmPoint3d& point) {
  return oqx::find_nearest_point_on_entity(face, point).value_or(OQxNearestPoint{point});
}

/// On a sheet: whether the normal points against the way in which the face nearest to the pick leaves the edge.
bool IsAgainstSheet(const OQxEDGE& edge, const OgmVector3d& normal, const OgmPoint3d& pick) {
  constexpr double kStep = 0.001;
  const std::vector<OQxFACE> faces = oqx::get_all_faces(edge);
  // This has to come before the minimum below, which is undefined for an empty range.
  if (faces.empty()) return false;
  const OQxFACE face = std::ranges::min(faces, {}, [&](const OQxFACE& each) { return NearestOn(each, pick).distance; });
  const OgmPoint3d start = oqx::edge_start_position(edge);
  // The cross product of the edge direction and the face normal lies in the face's tangent plane,
  // square to the edge. Its sign does not yet tell on which side of the edge the face lies. It is
  // zero when the two inputs are parallel, and then there is nothing to compare.
  OgmVector3d across = oqx::edge_start_direction(edge).crossProduct(oqx::face_normal(face, start));
  if (across.isZeroLength(kTolerance)) return false;
  // Steps off the edge by kStep and measures how far from the start the nearest point of the face
  // is. On a flat face that begins at the edge, a step into the face gives 0.001, while a step off
  // it falls back to the edge and gives 0.
  const auto reach = [&](const OgmVector3d& way) {
    return NearestOn(face, start + way * kStep).point.distanceTo(start);
  };
  if (reach(across) > reach(-across)) across.negate();
  return across.dotProduct(normal) < 0;
}

// Compares the normal with the planar faces on the edge: one that does not point the same way is
// enough for true, and with no planar face the answer is false. An edge between a cone and a
// cylinder has no plane to compare with, so the cone decides there.
bool IsAgainstSolid(const OQxEDGE& edge, const OgmVector3d& normal) {
  const std::vector<OQxFACE> faces = oqx::get_ordered_faces_on_edge(edge);
  const auto tapered = std::ranges::find_if(faces, oqx::is_StronglyConicalFace);
  if (faces.size() == 2 && tapered != faces.end() && std::ranges::any_of(faces, oqx::is_CylindricalFace)) {
    const auto surface = oqx::make_surface(*tapered);
    const auto& cone = *surface->as<OgmConicalSurface>();
    const OgmVector3d toApex = cone.apex().value_or(cone.baseOrigin()) - cone.baseOrigin();
    // For a cone with an outer normal, a normal towards the apex gives true != true, so it is not
    // inverted; one towards the base gives false != true, so it is. A cone whose normal is not
    // outer swaps both answers.
    return normal.isCodirectionalTo(toApex, kTolerance) != cone.isOuterNormal();
  }
  return std::ranges::any_of(faces, [&](const OQxFACE& face) {
    return oqx::is_PlanarFace(face) && !oqx::plane_normal(face).isCodirectionalTo(normal, kTolerance);
  });
}

}  // namespace

VYxVectorSelectionBase::VYxVectorSelectionBase(const VYxEntityPick& pick, const VYxDirectionOptions& options)
    : VYxBodyNodeSelection(pick), m_options(options) {}

void VYxVectorSelectionBase::ShowRotation(bool shown, bool reversed) {
  m_options.showRotation = shown;
  m_rotationReversed = reversed;
}

NZxPathedObject VYxVectorSelectionBase::OnTarget() const {
  // A selection whose geometry type is unknown yields an empty target, so it does not pass for its
  // entity.
  return GetGeomType() == EGeomType::kUnknown ? NZxPathedObject() : MakeEntityTarget(Currency());
}

KQxVectorGlyphOptions VYxVectorSelectionBase::VectorGlyph() const {
  return {.midPlane = GetMidPlane(), .showRotation = IsRotationShown(), .reverseRotation = m_rotationReversed};
}

// The flip is handed on here, unlike in VectorGlyph, because the axes that are drawn with these
// options are not turned by it beforehand. Turning the axis as well would cancel the flip.
KQxAxisGlyphOptions VYxVectorSelectionBase::AxisGlyph() const {
  return {.flipped = IsFlipped(), .showRotation = IsRotationShown(), .reverseRotation = m_rotationReversed};
}

// Without a body node the style counts as kNothing and nothing is drawn. The overlay depth range
// for outlines is not put back here, so callers that draw a glyph afterwards must expect it.
void VYxVectorSelectionBase::DrawFace(GJxGraphicsContext& context) const {
  const auto node = GetBodyNode();
  const EBodyStyle style = node ? GetBodyStyle(context) : EBodyStyle::kNothing;
  if (style == EBodyStyle::kFaces) node->DrawFace(Currency(), context);
  if (style != EBodyStyle::kEdges) return;
  context.GetDrawTarget().SetDepthRange(kOverlayDepthRange);
  node->DrawEdges(Currency(), context);
}

VYxEdgeVectorSelection::VYxEdgeVectorSelection(const VYxEntityPick& pick, const VYxDirectionOptions& options)
    : VYxVectorSelectionBase(pick, options) {
  DefaultBoxToPickPoint();
  // Run reads the flip option, which the base constructor has already stored, so the vector needs
  // no further sign. A curved edge has no run and leaves the vector unset.
  if (const auto run = Run()) SetVector(run->direction());
  // A virtual call in a constructor does not reach a derived override; the class name makes that
  // plain. A derived class that needs other types must store them itself.
  VYxEdgeVectorSelection::SetTypes();
}

std::optional<OgmLineSeg3d> VYxEdgeVectorSelection::Run() const {
  const OQxEDGE edge = Edge();
  if (!oqx::is_LinearEdge(edge)) return std::nullopt;
  const OgmPoint3d start = oqx::edge_start_position(edge), end = oqx::edge_end_position(edge);
  // Swapping the ends is the whole flip: an edge from (0,0,0) to (10,0,0) runs along +X, and
  // flipped it starts at (10,0,0) and runs along -X. The arrow's position and direction thus stay
  // consistent.
  return IsFlipped() ? OgmLineSeg3d(end, start) : OgmLineSeg3d(start, end);
}

void VYxEdgeVectorSelection::Draw(GJxGraphicsContext& context, bool) {
  const auto run = Run();
  if (!run || !GetBodyNode()) return;
  const HWxStateScope state(context.GetDrawTarget(), NetXform());
  GetBodyNode()->DrawEdge(Currency(), context);
  KQxVectorGlyphOptions glyph = VectorGlyph();
  glyph.secondPoint = run->startPoint();
  DrawSelectionVectorGlyph(context.GetDrawTarget(), run->endPoint(), run->span(), glyph);
}

VYxFaceNormalSelection::VYxFaceNormalSelection(const VYxEntityPick& pick, const VYxDirectionOptions& options)
    : VYxVectorSelectionBase(pick, options) {
  DefaultBoxToPickPoint();
  VYxFaceNormalSelection::SetTypes();
}

void VYxFaceNormalSelection::SetTypes() {
  // The same pick serves as a direction or as a plane, depending on UseVectors(), so its stored
  // types must be set again if that changes.
  if (UseVectors()) return StoreTypes(EMainType::kVector, ECurveSubType::kFaceNormal, GeomEnum::kDirection);
  StoreTypes(EMainType::kSurface, ECurveSubType::kFaceNormalPlane, GeomEnum::kPlane);
}

void VYxFaceNormalSelection::Draw(GJxGraphicsContext& context, bool) {
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  DrawFace(context);
  // A vector that is unset or zero is worked out here, at the closest point and with the flip
  // applied, then kept for later draws. Until then Vector() returns zero, so code that needs it
  // earlier must set it.
  if (Vector().isZeroLength() && Face()) SetVector(oqx::face_normal(Face(), ClosestPoint()) * (IsFlipped() ? -1 : 1));
  KQxVectorGlyphOptions glyph = VectorGlyph();
  glyph.cross = true;
  glyph.secondPoint = ClosestPoint();
  DrawSelectionVectorGlyph(context.GetDrawTarget(), ClosestPoint(), Vector(), glyph);
}

VYxAxisVectorSelection::VYxAxisVectorSelection(const VYxEntityPick& pick, const VYxDirectionOptions& options)
    : VYxVectorSelectionBase(pick, options) {
  DefaultBoxToEntity();
  VYxAxisVectorSelection::SetTypes();
}

std::optional<OQxAxis> VYxAxisVectorSelection::GetAxis() const {
  return m_axisPoint ? std::optional(OQxAxis{*m_axisPoint, Vector()}) : std::nullopt;
}

// The point is kept here but the direction goes into the base's vector. Calling SetVector alone
// therefore leaves GetAxis empty.
void VYxAxisVectorSelection::SetAxis(const OgmPoint3d& point, const OgmVector3d& direction) {
  m_axisPoint = point;
  SetVector(direction);
}

void VYxAxisVectorSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!oqx::is_ConicalFace(Face()) && !oqx::is_ToroidalFace(Face())) return;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kAxis);
  DrawFace(context);
  // An axis that was set wins only if its direction is not zero; otherwise the face's own axis is
  // asked for, and without one no glyph is drawn.
  if (const auto axis = m_axisPoint && !Vector().isZeroLength() ? GetAxis() : oqx::get_face_axis(Face())) {
    DrawSelectionAxisGlyph(context.GetDrawTarget(), axis->point, axis->direction, GetBoundingBox(), AxisGlyph());
  }
}

VYxEdgeAxisVectorSelection::VYxEdgeAxisVectorSelection(const VYxEntityPick& pick, const VYxDirectionOptions& options)
    : VYxVectorSelectionBase(pick, options) {
  DefaultBoxToEntity();
  VYxEdgeAxisVectorSelection::SetTypes();
}

VYxEdgeAxisVectorSelection::VYxEdgeAxisVectorSelection(const VYxEntityPick& pick, Circle circle,
                                                       const VYxDirectionOptions& options)
    : VYxEdgeAxisVectorSelection(pick, options) {
  // The delegated constructor has finished by now, so the box and types come from the picked edge,
  // not from the circle.
  m_circle = std::move(circle);
}

// With a circle, only values given through SetAxis count. Without one they are ignored, and the
// axis comes from the ellipse of the edge's curve.
std::optional<OQxAxis> VYxEdgeAxisVectorSelection::GetAxis() const {
  if (m_circle) return m_center ? std::optional(OQxAxis{*m_center, Vector()}) : std::nullopt;
  const auto ellipse = oqx::get_def_ellipse(Edge());
  return ellipse ? std::optional(OQxAxis{ellipse->center, ellipse->normal}) : std::nullopt;
}

void VYxEdgeAxisVectorSelection::SetAxis(const OgmPoint3d& center, const OgmVector3d& normal) {
  m_center = center;
  SetVector(normal);
}

std::optional<OQxAxis> VYxEdgeAxisVectorSelection::AxisOfEdge() const {
  std::optional<OQxAxis> axis = GetAxis();
  // An edge that runs against its curve turns the other way round, so a curve normal of +Z becomes
  // -Z. A circle made of several edges keeps its direction as set.
  if (axis && !m_circle && oqx::is_ReverseEdge(Edge())) axis->direction.negate();
  return axis;
}

bool VYxEdgeAxisVectorSelection::IsNormalInverted() const {
  const auto axis = m_circle ? std::nullopt : AxisOfEdge();
  if (!axis) return false;
  // A missing body node is treated like a solid. Only the sheet test needs the closest point, to
  // choose between the faces on the edge.
  const bool onSheet = GetBodyNode() && GetBodyNode()->GetType() == WNxBody::Type::kSurface;
  return onSheet ? IsAgainstSheet(Edge(), axis->direction, ClosestPoint()) : IsAgainstSolid(Edge(), axis->direction);
}

bool VYxEdgeAxisVectorSelection::IsEqual(const ZPxSelection& selection) const {
  const auto* const other = SameWay<VYxEdgeAxisVectorSelection>(selection);
  // Circles match when radius, closedness and the edges in their order agree; two selections
  // without a circle also match. The axis that was set plays no part.
  return other && other->m_circle == m_circle;
}

std::unique_ptr<OgmCurve3d> VYxEdgeAxisVectorSelection::MakeCurve(ECurveSubType subType, KQxCurveExtent,
                                                                  KQxSpace space) const {
  const auto axis = subType == ECurveSubType::kCircle ? GetAxis() : std::nullopt;
  if (!axis) return nullptr;
  std::unique_ptr<OgmCurve3d> curve =
      m_circle ? std::make_unique<OgmCircArc3d>(axis->point, axis->direction, m_circle->radius)
               : oqx::make_curve3d(Edge());
  // An elliptical edge has an axis and gets this far, but its curve is no circular arc and is
  // refused here.
  if (!curve || !curve->as<OgmCircArc3d>()) return nullptr;
  if (IsFlipped()) curve->reverseParam();
  return InSpace(space, std::move(curve));
}

void VYxEdgeAxisVectorSelection::Draw(GJxGraphicsContext& context, bool) {
  const auto node = GetBodyNode();
  if (!node) return;
  HWxDrawTarget& target = context.GetDrawTarget();
  const HWxStateScope state(target, NetXform());
  KQxAxisGlyphOptions glyph = AxisGlyph();
  glyph.lineStyle = ThickLineStyle();
  target.SetLineStyle(glyph.lineStyle);

  node->DrawEdge(Currency(), context);
  // The loop binds to a data member of the temporary that value_or returns, which keeps it alive
  // while the loop runs. The picked edge is skipped because it has been drawn already.
  for (const OQxEDGE& edge : m_circle.value_or(Circle()).edges) {
    if (edge != Edge()) node->DrawEdge(edge, context);
  }
  if (const auto axis = AxisOfEdge())
    DrawSelectionAxisGlyph(target, axis->point, axis->direction, GetBoundingBox(), glyph);
}
