/*
 * Implements the selections of faces and edges picked in an imported body: their identity, types,
 * geometry and highlighting. The picked entity may be passive, and `GetEntity` activates it on
 * demand; `Face`, `Edge` and the modeler queries go through that. The constructors of the derived
 * classes set the types, which need the entity. The stored box is in the space of the node, and
 * `NetXform` takes it out of there.
 */
#include "src/Scene/Imported/YBxEntitySelections.h"

#include <bit>

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Parts/WNxPart.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxCurves.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/GJxGraphicsContext.h"
#include "host/Utility/HBxUtil.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Selections/VYxPartSelectionBase.h"

namespace {

// Adds the 32-bit halves of the coordinates, each shifted by its index, so that swapped
// coordinates tend to give different sums. On a little-endian machine (1, 0, 0) gives 0x3FF00000
// << 1 = 0x7FE00000, and (0, 1, 0) gives 0x3FF00000 << 3, cut to 0xFF800000. Unsigned overflow
// simply wraps.
uint32_t HashOf(const OgmPoint3d& point) {
  const auto words = std::bit_cast<std::array<uint32_t, 6>>(std::array{point.x, point.y, point.z});
  uint32_t hash = 0;
  for (size_t i = 0; i < words.size(); ++i) hash += words[i] << i;
  return hash;
}

}  // namespace

ZObRef<WNxComponent> YBxSelectionBase::GetComponent() const {
  return m_document ? m_document->GetComponent() : nullptr;
}

ZObRef<WNxPart> YBxSelectionBase::GetPart() const { return ZObRef<WNxPart>::DynamicCast(GetComponent()); }

YBxBodyNodeSelection::YBxBodyNodeSelection(const Pick& pick)
    : YBxSelectionBase(ZPxSceneDoc::Of(pick.node), pick.path, pick.point),
      m_node(pick.node),
      m_entity(pick.entity),
      m_box(pick.box) {}

ZObRef<GJxBodyDLEntity> YBxBodyNodeSelection::GetDLEntity() const {
  return m_node ? m_node->GetBodyDisplayList().GetEntityItem(m_entity) : nullptr;
}

// The node is asked by body, so entities of one body share the answer.
ZObRef<JQxRef> YBxBodyNodeSelection::GetEERef() const {
  return m_node ? m_node->GetEERef(oqx::get_body(GetEntity())) : nullptr;
}

OQxENTITY YBxBodyNodeSelection::GetEntity() const {
  // The activated entity is kept, which is why `m_entity` is mutable. If activation yields
  // nothing, the passive entity stays in place and the next call tries again.
  if (const OQxENTITY found = !IsActive() && m_node ? m_node->Activate(m_entity) : OQxENTITY()) m_entity = found;
  return m_entity.Entity();
}

OQxGeometryType YBxBodyNodeSelection::GetGeomType() const { return oqx::get_geometry_type(GetEntity()); }

bool YBxBodyNodeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = other.IsKindOf(GetSelectionType()) ? SelectionCast<YBxBodyNodeSelection>(&other) : nullptr;
  // The components are compared first, so a mismatch there spares activating the two entities.
  return same && same->GetComponent() == GetComponent() && same->GetEntity() == GetEntity() &&
         GJxSelection::IsEqual(other);
}

bool YBxBodyNodeSelection::IsComponentOf(const ZPxSelection& other) const {
  const auto* const inPart = SelectionCast<VYxPartSelectionBase>(&other);
  return inPart && inPart->GetComponent() == GetComponent();
}

uint32_t YBxBodyNodeSelection::HashKey() const {
  static const bool unhashed = HBxUtil::IsEnvVarDefined(u"OldSelections");
  // Zero means not computed yet, and is also the answer for an empty box or when the variable is
  // defined. The variable is read once, at the first call.
  if (m_hashKey != 0 || unhashed || m_box.IsEmpty()) return m_hashKey;
  const BBox box = BoundingBox();
  return m_hashKey = static_cast<uint32_t>(m_entity.Type()) + HashOf(box.min) + HashOf(box.max);
}

bool YBxBodyNodeSelection::CanDelete() const {
  const ZPxSceneDoc* const doc = GetDocument();
  const KQxCommandCtx* const construction =
      doc ? doc->GetCommandCtx(ZPxSceneDoc::EEnvironment::kConstruction) : nullptr;
  return construction && construction->IsEnabled();
}

void YBxBodyNodeSelection::SetTypes() {
  using Shape = OQxGeometryType;
  using enum ECurveSubType;
  static const std::map<Shape, std::pair<ECurveSubType, GeomEnum>> kTypes = {
      {Shape::kLine, {kLine, GeomEnum::kLine3}},
      {Shape::kCircle, {kArc, GeomEnum::kCircle3}},
      {Shape::kEllipse, {kEllipse, GeomEnum::kEllipse3}},
      {Shape::kSplineCurve, {kSpline, GeomEnum::kSpline3}},
      {Shape::kPlane, {kPlanarFace, GeomEnum::kPlane}},
      {Shape::kCylinder, {kCylinder, GeomEnum::kCylinder}},
      {Shape::kEllipticalCylinder, {kCylinder, GeomEnum::kCylinder}},
      {Shape::kCone, {kCone, GeomEnum::kCone}},
      {Shape::kEllipticalCone, {kCone, GeomEnum::kCone}},
      {Shape::kSphere, {kSphere, GeomEnum::kSphere}},
      {Shape::kSplineSurface, {kFreeFormSurface, GeomEnum::kGenSurface}},
      {Shape::kTorus, {kTorus, GeomEnum::kTorus}},
  };
  const EMainType mainType = m_entity.Type() == OQxEntityType::kFace ? EMainType::kSurface : EMainType::kCurve;
  const auto types = kTypes.find(GetGeomType());
  // A shape outside the table sets the main type alone.
  if (types == kTypes.end()) return SetMainType(mainType);
  // A closed circular edge is stored as `kCircle` and a half circle as `kArc`, both with
  // `GeomEnum::kCircle3`.
  const bool fullCircle = types->first == Shape::kCircle && oqx::is_ClosedCurveEdge(Edge());
  StoreTypes(mainType, fullCircle ? kCircle : types->second.first, types->second.second);
}

YBxFaceSelection::YBxFaceSelection(const Pick& pick, const OgmPoint3d& rayOrigin, const OgmVector3d& rayDirection)
    : YBxBodyNodeSelection(pick), m_rayOrigin(rayOrigin), m_rayDirection(rayDirection) {
  // With an empty box `HashKey` would return 0, so the box of the face itself takes its place.
  if (pick.box.IsEmpty()) SetBoundingBox(oqx::get_entity_box(Face()));
  YBxBodyNodeSelection::SetTypes();
}

std::optional<OgmPoint3d> YBxFaceSelection::PrecisePoint() const {
  constexpr double kRayRadius = 1e-6;
  if (m_rayDirection.isZeroLength()) return std::nullopt;
  // The ray is taken into the space of the node, where the face is, so the hit needs no transform
  // back.
  const OgmMatrix3d toNode = NetXform().inverse();
  const auto hit = oqx::ray_test_entity(toNode * m_rayOrigin, toNode * m_rayDirection, kRayRadius, Face());
  return hit ? std::optional(hit->point) : std::nullopt;
}

double YBxFaceSelection::MakeValue() const { return oqx::entity_area(Face()); }

OQxBODY YBxFaceSelection::MakeBody() const {
  // The partition has to be switched before the sheet is made, and the guard lasts until the copy
  // is built as the return value.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  return OQxBODY(oqx::copy_entity(oqx::make_sheet_from_face(Face()), NetXform()));
}

std::unique_ptr<OgmEntity3d> YBxFaceSelection::AllocOgmRep() const { return oqx::make_surface(Face()); }

void YBxFaceSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!HasGrSeg()) return;
  const GJxBodyDisplayList& graphics = GetBodyNode()->GetBodyDisplayList();
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  if (context.IsRenderStyleOn(GJxRenderStyle::kShaded) && context.IsRenderStyleOn(GJxRenderStyle::kShadedHighlight)) {
    return graphics.DrawFace(Face(), context);
  }
  // Edges alone would miss the outline of a curved face, such as the sides of a cylinder seen from
  // the side; the silhouettes add it.
  for (const OQxEDGE& edge : oqx::get_all_edges(Face())) graphics.DrawEdge(edge, context);
  graphics.DrawSilhouettes(Face(), context);
}

YBxEdgeSelection::YBxEdgeSelection(const Pick& pick) : YBxBodyNodeSelection(pick) { YBxBodyNodeSelection::SetTypes(); }

std::optional<bool> YBxEdgeSelection::IsFullCircleGR() const {
  const auto item = GetDLEntity();
  return item ? item->IsFullCircle() : std::nullopt;
}

std::unique_ptr<OgmCurve3d> YBxEdgeSelection::MakeCurve(ECurveSubType subType, KQxCurveExtent extent,
                                                        KQxSpace space) const {
  // The test relies on the order of the enumerators: a type outside the range from `kLine` to
  // `kEllipse` gives no curve.
  if (subType < ECurveSubType::kLine || subType > ECurveSubType::kEllipse) return nullptr;
  auto curve = oqx::make_curve3d(Edge());
  const auto* const segment = curve && extent == KQxCurveExtent::kFull ? curve->as<OgmLineSeg3d>() : nullptr;
  // Only a straight segment is extended; an arc stays an arc. The line is built before the
  // assignment frees the curve that `segment` points into.
  if (segment) curve = std::make_unique<OgmLine3d>(segment->getLine());
  return InSpace(space, std::move(curve));
}

std::unique_ptr<OgmEntity3d> YBxEdgeSelection::AllocOgmRep() const { return oqx::make_curve3d(Edge()); }

void YBxEdgeSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!HasGrSeg()) return;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  const ZPxColorScheme& scheme = CurrentColorScheme();
  const float width = m_thin ? scheme.GetThinLineWidth() : scheme.GetThickLineWidth();
  context.GetDrawTarget().SetLineStyle({HWxLineStyle::kSolid, width});
  GetBodyNode()->GetBodyDisplayList().DrawEdge(Edge(), context);
}
