/*
 * Makes two things pickable on a round face fitted to a mesh body: its axis as a line and its
 * centre as a point. Each is built either from seed facets or from picked mesh data with the axis
 * or centre already found. From then on curves, points, comparison and drawing start from the base
 * class's GetAxis and GetCenter, whose bool says whether there is one. Their results are in the
 * space of the node and are carried to the asked space only on the way out.
 */
#include "src/Scene/Selections/Meshes/KQxMeshFacePointSelections.h"

#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxGeometry.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

namespace {

/// The face types whose axis is drawn; an unclassified face may still have been given one.
bool HasDrawnAxis(OQxGeometryType type) {
  using enum OQxGeometryType;
  // A sphere is not in the list, so Draw gives it the outline and the decoration but no centre
  // line.
  return type == kUnknown || type == kCylinder || type == kEllipticalCylinder || type == kCone ||
         type == kEllipticalCone || type == kTorus;
}

}  // namespace

// The axis.

KQxMeshAxisSelection::KQxMeshAxisSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds, const GJxScenePath& path,
                                           const OgmPoint3d& pickPoint, double tolerance, const OgmPoint3d& rayPoint,
                                           const OgmVector3d& rayDirection, const BBox& box)
    : KQxMeshFaceSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, rayPoint, rayDirection, box) {
  // The sub type stored here is the one that MakeCurve accepts; it returns null for the others.
  StoreTypes(EMainType::kCurve, ECurveSubType::kAxis, GeomEnum::kLine3);
}

// The axis comes ready made, so the base gets neither seeds nor a tolerance to fit with.
KQxMeshAxisSelection::KQxMeshAxisSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                           const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                           const OgmPoint3d& rayPoint, const OgmVector3d& rayDirection,
                                           const BBox& box, const OgmVector3d& direction, const OgmPoint3d& point,
                                           EGeomType type)
    : KQxMeshFaceSelectionBase(node, mesh, path, pickPoint, rayPoint, rayDirection, box, direction, point, type) {
  StoreTypes(EMainType::kCurve, ECurveSubType::kAxis, GeomEnum::kLine3);
}

// Two selections that both lack an axis agree on this point, while one with and one without
// differ. Axes are compared by point and direction as they stand, so one line given through (0, 0,
// 0) and through (0, 0, 5) counts as two.
bool KQxMeshAxisSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const axis = SelectionCast<KQxMeshAxisSelection>(&other);
  if (!axis) return false;
  OgmPoint3d point, otherPoint;
  OgmVector3d direction, otherDirection;
  const bool has = GetAxis(point, direction);
  if (has != axis->GetAxis(otherPoint, otherDirection)) return false;
  if (has && (point != otherPoint || direction != otherDirection)) return false;
  return IsSameFace(*axis) && GJxSelection::IsEqual(other);
}

std::unique_ptr<OgmCurve3d> KQxMeshAxisSelection::MakeCurve(ECurveSubType subType, KQxCurveExtent,
                                                            KQxSpace space) const {
  OgmPoint3d point;
  OgmVector3d direction;
  // A zero direction defines no line, so it is treated like a missing axis.
  if (subType != ECurveSubType::kAxis || !GetAxis(point, direction) || direction.isZeroLength()) return nullptr;
  return InSpace<OgmCurve3d>(space, std::make_unique<OgmLine3d>(point, direction));
}

// A line without ends cannot become a wire, so it is first cut to the stretch inside the
// selection's box. No axis, or a stretch without length, gives an empty body.
OQxBODY KQxMeshAxisSelection::MakeBody() const {
  const auto line = MakeCurve(ECurveSubType::kAxis, KQxCurveExtent::kFull, KQxSpace::kWorld);
  if (!line) return {};
  // Used without a null check because MakeCurve builds an OgmLine3d for the axis sub type; another
  // curve type there would break this step.
  const auto* const axis = line->as<OgmLine3d>();
  const OgmLineSeg3d extent = GetAxisExtent(axis->pointOnLine(), axis->direction(), BoundingBox());
  if (extent.span().isZeroLength()) return {};
  return ConvertOgmCurve3dToOQxBODY(&extent, OQxScratchPartition::GetScratchPartition());
}

void KQxMeshAxisSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(KQxHighlightUtil::SelectLineStyle());
  DrawFaceOutline(context);
  // Set after the outline is drawn, so that the outline keeps the select style and the axis gets
  // the centre-line pattern.
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle(HWxLineStyle::kCenterLine));
  OgmPoint3d point;
  OgmVector3d direction;
  GetAxis(point, direction);
  if (HasDrawnAxis(GetGeomType()) && !direction.isZeroLength()) {
    // Between the planes across the axis through the two far corners of the body's box, and a quarter beyond.
    const BBox box = GetBodyBBox();
    // With an empty box both corners become the same point, so the line below has no length.
    const OgmPoint3d low = box.IsEmpty() ? OgmPoint3d() : box.min;
    const OgmPoint3d high = box.IsEmpty() ? OgmPoint3d() : box.max;
    const OgmVector3d unit = direction.normal();
    // Signed distances of the two corners along the axis, measured from its point. With the point
    // at the origin, the direction +Z and a box from z = 0 to z = 8, they are 0 and 8, the margin
    // is 2 and the line runs from z = -2 to z = 10. With the direction -Z they are 0 and -8 and
    // the margin is -2, so the line still grows outward to the same ends.
    const double from = (low - point).dotProduct(unit), to = (high - point).dotProduct(unit);
    const double margin = (to - from) / 4;
    target.DrawLine(point + unit * (from - margin), point + unit * (to + margin));
  }
  KQxSelDecoratorUtil::Decorate(*this, context);
}

void KQxMeshAxisSelection::DrawDirectionArrow(HWxDrawTarget& target) const {
  OgmPoint3d point;
  OgmVector3d direction;
  if (GetAxis(point, direction)) DrawSelectionAxisGlyph(target, point, direction, GetBodyBBox());
}

// The centre.

KQxMeshCenterPointSelection::KQxMeshCenterPointSelection(const ZObRef<GJxMeshBodyNode>& node, Seeds seeds,
                                                         const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                         double tolerance, const OgmPoint3d& rayPoint,
                                                         const OgmVector3d& rayDirection, const BBox& box)
    : KQxMeshFaceSelectionBase(node, std::move(seeds), path, pickPoint, tolerance, rayPoint, rayDirection, box) {
  StoreTypes(EMainType::kPoint, ECurveSubType::kCenterPoint, GeomEnum::kPoint3);
}

// The centre goes where the axis selection passes a point of its axis, and the identity vector
// fills the place of the direction, as a centre has none.
KQxMeshCenterPointSelection::KQxMeshCenterPointSelection(const ZObRef<GJxMeshBodyNode>& node, const OQxMeshData& mesh,
                                                         const GJxScenePath& path, const OgmPoint3d& pickPoint,
                                                         const OgmPoint3d& rayPoint,
                                                         const OgmVector3d& rayDirection, const BBox& box,
                                                         const OgmPoint3d& center, EGeomType type)
    : KQxMeshFaceSelectionBase(node, mesh, path, pickPoint, rayPoint, rayDirection, box, OgmVector3d::kIdentity,
                               center, type) {
  StoreTypes(EMainType::kPoint, ECurveSubType::kCenterPoint, GeomEnum::kPoint3);
}

bool KQxMeshCenterPointSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const center = SelectionCast<KQxMeshCenterPointSelection>(&other);
  if (!center) return false;
  OgmPoint3d mine, theirs;
  const bool has = GetCenter(mine);
  // The points are compared only when both selections have a centre; two without one go on to the
  // face test.
  if (has != center->GetCenter(theirs) || (has && mine != theirs)) return false;
  return IsSameFace(*center) && GJxSelection::IsEqual(other);
}

OgmPoint3d KQxMeshCenterPointSelection::MakePoint(KQxSpace space) const {
  OgmPoint3d center;
  // The fallback origin is returned as it is, not moved by the matrix, so it says nothing about
  // where the node lies.
  return GetCenter(center) ? MatrixTo(space) * center : OgmPoint3d::kOrigin;
}

void KQxMeshCenterPointSelection::Draw(GJxGraphicsContext& context, bool /*highlight*/) {
  HWxDrawTarget& target = context.GetDrawTarget();
  // The loops, triangles and marker below are given in the space of the node; the scope applies
  // the net transform to them all.
  const HWxStateScope state(target, NetXform());
  const KQxConfigureHighlightOption option(context, *this, KQxHighlightType::kAxis);
  if (const auto* const fitting = GetFittingData()) {
    for (size_t loop = 0; loop < fitting->GetLoopCount(); ++loop)
      target.DrawLineStrip(fitting->GetLoopAsPolyLine(loop));
  }
  std::vector<OgmPoint3d> corners;
  DrawMeshEntity(corners);
  if (!corners.empty()) target.Draw({.kind = HWxPrimitive::kTriangles, .points = corners});
  target.SetLineStyle(KQxHighlightUtil::ThickLineStyle());
  // An unclassified face keeps its loops and triangles but gets no marker, unlike the axis
  // selection, which still draws an axis for one.
  if (GetGeomType() == EGeomType::kUnknown) return;
  // The centre found when the data was picked, else that of the fitted sphere or torus.
  OgmPoint3d center;
  std::optional<OgmPoint3d> shown;
  // Picked data without a centre falls through to the fitted face as well. When neither yields a
  // point, `shown` stays empty and no marker is drawn.
  if (GetMeshData() && GetCenter(center)) {
    shown = center;
  } else if (const OQxFACE face = Face(); face && (GetGeomType() == EGeomType::kSphere ||
                                                   GetGeomType() == EGeomType::kTorus)) {
    // The axis point stands for the centre for these two types only; on a cylinder no point of the
    // axis is singled out.
    if (const auto axis = oqx::get_face_axis(face)) shown = axis->point;
  }
  if (shown) KQxHighlightUtil::DrawMarker(context, *shown, GJxMarkerStyle::kPlus);
}
