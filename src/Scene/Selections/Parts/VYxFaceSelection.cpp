/*
 * Implements the selection of a face and the base that other selections on faces share. The base
 * takes box, normal and pick ray from the pick, and offers the drawing helpers that derived
 * classes call from their own Draw. A face selection adds its area, loop lengths, sheet body and
 * axis line, all asked of the modeler. Its Draw has two routes: it hands ids to a retained
 * renderer if one is found, and otherwise draws from the display list of the body. Both routes
 * take their faces from FacesToDraw and their edge colour from OutlineColor.
 */
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/KQxCommandCtx.h"
#include "host/Geometry/OgmSurface.h"
#include "host/Kernel/Geometry/WNxConstructions.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/GJxObserverRendering.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

using namespace KQxHighlightUtil;

namespace {

// Nothing refers to this object by name. It ties targets of the face type, in part and assembly
// documents, to GenerateFromTarget.
const NZxSelectionGenerator generator{
    OZxDocument::kPart | OZxDocument::kAssembly, {NZx::kFaceType}, VYxFaceSelection::GenerateFromTarget};

/// The edges of a face of these graphics, which may be passive.
std::vector<OQxEDGE> EdgesOf(const GJxBodyDisplayList& graphics, const OQxDualCurrency& face) {
  // The edges are taken from the display list's own item for the face, not from `face` itself, so
  // that they are ones which these graphics can draw.
  const auto item = graphics.GetEntityItem(face);
  return oqx::get_all_edges(item ? item->GetEntity() : OQxENTITY());
}

void DrawEdges(GJxGraphicsContext& context, const GJxBodyDisplayList& graphics, const OQxDualCurrency& face) {
  for (const OQxEDGE& edge : EdgesOf(graphics, face)) graphics.DrawEdge(edge, context);
}

void DrawOutlines(GJxGraphicsContext& context, const GJxBodyDisplayList& graphics,
                  std::span<const OQxDualCurrency> faces) {
  // The underlay of all faces is drawn before the first real line. Done face by face, the underlay
  // of one could cover the finished outline of its neighbour.
  DrawThinUnderlay(context.GetDrawTarget(), [&] {
    for (const OQxDualCurrency& face : faces) DrawEdges(context, graphics, face);
  });
  for (const OQxDualCurrency& face : faces) {
    DrawEdges(context, graphics, face);
    graphics.DrawSilhouettes(face, context);
  }
}

}  // namespace

VYxFaceSelectionBase::VYxFaceSelectionBase(const VYxEntityPick& pick)
    : VYxBodyNodeSelection(pick), m_rayOrigin(pick.rayOrigin), m_rayDirection(pick.rayDirection) {
  RenderUsingTwoPasses(true);
  // A detached pick has no body to ask, so everything that queries the face must stay below this
  // line.
  if (pick.IsDetached()) return;
  DefaultBoxToEntity();
  if (oqx::is_PlanarFace(Face())) m_normal = oqx::plane_normal(Face());
}

VYxEntityPick VYxFaceSelectionBase::GetPick() const {
  // The base class does not know the ray. Without adding it here, a selection made from this pick
  // could not find its precise point.
  return VYxBodyNodeSelection::GetPick().WithRay(m_rayOrigin, m_rayDirection);
}

std::unique_ptr<OgmEntity3d> VYxFaceSelectionBase::AllocOgmRep() const { return oqx::make_surface(Face()); }

void VYxFaceSelectionBase::TakeAxisOrCenterFromFace() {
  // A sphere has no axis of its own, so its centre is kept instead. For other faces the axis may
  // turn out empty.
  if (const auto sphere = oqx::get_def_sphere(Face())) {
    m_center = sphere->center;
  } else {
    m_axis = oqx::get_face_axis(Face());
  }
}

bool VYxFaceSelectionBase::IsFaceOfRevolution() const {
  using enum OQxGeometryType;
  const EGeomType type = GetGeomType();
  // A sphere does not count, although it is round; its centre is used in place of an axis.
  return type == kCylinder || type == kEllipticalCylinder || type == kCone || type == kEllipticalCone || type == kTorus;
}

OgmRay3d VYxFaceSelectionBase::LocalRay() const {
  // The ray is kept in world coordinates, while faces and loops are tested in the space of their
  // body.
  const OgmMatrix3d toBody = NetXform().inverse();
  return {toBody * m_rayOrigin, toBody * m_rayDirection};
}

bool VYxFaceSelectionBase::IsShaded(const GJxGraphicsContext& context) {
  return context.IsRenderStyleOn(GJxRenderStyle::kShaded) && context.IsRenderStyleOn(GJxRenderStyle::kShadedHighlight);
}

void VYxFaceSelectionBase::DrawFaces(GJxGraphicsContext& context, std::span<const OQxDualCurrency> faces,
                                     const Shading& shading) const {
  const auto* const graphics = BodyGraphics();
  if (!graphics) return;
  // Without shading an outline is all that can show the face, so the options are ignored and it is
  // drawn even if outlines are off.
  if (!IsShaded(context)) return DrawOutlines(context, *graphics, faces);

  if (shading.fills) {
    // Fills come before the colour switch, so the colour in the options affects only the outlines,
    // which are drawn on top.
    for (const OQxDualCurrency& face : faces) graphics->DrawFace(face, context);
  }
  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(SelectLineStyle());
  const KQxSelectionColorSwitch color(&target, shading.color.value_or(SubObjectColor(*this)));
  if (shading.outlines) DrawOutlines(context, *graphics, faces);
}

void VYxFaceSelectionBase::DrawFaceAsBackdrop(GJxGraphicsContext& context) const {
  const auto* const graphics = BodyGraphics();
  // Missing graphics are treated as kNothing, which keeps both branches below from using a null
  // pointer.
  const EBodyStyle style = graphics ? GetBodyStyle(context) : EBodyStyle::kNothing;
  if (style == EBodyStyle::kFaces) graphics->DrawFace(Currency(), context);
  if (style != EBodyStyle::kEdges) return;
  context.GetDrawTarget().SetDepthRange(kOverlayDepthRange);
  DrawEdges(context, *graphics, Currency());
}

VYxFaceSelection::VYxFaceSelection(const VYxEntityPick& pick) : VYxFaceSelectionBase(pick) {
  if (!pick.IsDetached()) VYxFaceSelection::SetTypes();
}

SmartPtr<HBxSelection> VYxFaceSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto pick = VYxEntityPick::FromTarget(target);
  if (!pick) return nullptr;
  const auto selection = MakeSmart<VYxFaceSelection>(*pick);
  // The constructor takes neither axis nor centre from the face, so a selection restored from a
  // target gets them here.
  selection->TakeAxisOrCenterFromFace();
  return selection;
}

bool VYxFaceSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<VYxFaceSelection>(other);
  // The picked point counts only when it is marked. Two picks at different places on one face are
  // equal without markers and differ with them; a marked and an unmarked one always differ. The
  // style of the marker is not compared.
  return same && m_markerStyle.has_value() == same->m_markerStyle.has_value() &&
         (!m_markerStyle || IsAtSamePoint(*same));
}

bool VYxFaceSelection::CanDelete() const {
  const KQxCommandCtx* const solidEdit = GetDocument() ? GetDocument()->GetSolidEditCtx() : nullptr;
  return solidEdit && solidEdit->IsEnabled();
}

void VYxFaceSelection::SetTypes() { SetSurfaceTypes(GetGeomType()); }

void VYxFaceSelectionBase::SetSurfaceTypes(EGeomType shape) {
  static constexpr struct {
    EGeomType shape;
    ECurveSubType subType;
    GeomEnum geomType;
  } kTypes[] = {
      {EGeomType::kPlane, ECurveSubType::kPlanarFace, GeomEnum::kPlane},
      {EGeomType::kCylinder, ECurveSubType::kCylinder, GeomEnum::kCylinder},
      {EGeomType::kEllipticalCylinder, ECurveSubType::kCylinder, GeomEnum::kCylinder},
      {EGeomType::kCone, ECurveSubType::kCone, GeomEnum::kCone},
      {EGeomType::kEllipticalCone, ECurveSubType::kCone, GeomEnum::kGenCone},
      {EGeomType::kSphere, ECurveSubType::kSphere, GeomEnum::kSphere},
      {EGeomType::kTorus, ECurveSubType::kTorus, GeomEnum::kTorus},
      {EGeomType::kSplineSurface, ECurveSubType::kFreeFormSurface, GeomEnum::kGenSurface},
  };
  // Set before the search, so that a shape missing from the table, such as kUnknown, still counts
  // as a surface. Each shape is listed once, so at most one row applies.
  SetMainType(EMainType::kSurface);
  for (const auto& types : kTypes) {
    if (types.shape == shape) StoreTypes(EMainType::kSurface, types.subType, types.geomType);
  }
}

double VYxFaceSelection::MakeValue() const { return oqx::entity_area(Face()); }

double VYxFaceSelection::MakeLoopValue(ELoops which) const {
  std::vector<OQxLOOP> loops = oqx::get_all_loops(Face());
  if (which == ELoops::kOuter) {
    std::erase_if(loops, std::not_fn(oqx::is_loop_external));
    // With several external loops there is no single outer one, and the result is 0 rather than
    // their sum. A face with an outer loop of 40 and a hole of 6 gives 40 for kOuter and 46
    // otherwise.
    if (loops.size() > 1) return 0;
  }
  double length = 0;
  for (const OQxLOOP& loop : loops) length += oqx::loop_length(loop);
  return length;
}

OQxBODY VYxFaceSelection::MakeBody() const {
  // Must be in force before the sheet is made, so that neither it nor its placed copy ends up in
  // the partition that was active before.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  return OQxBODY(oqx::copy_entity(oqx::make_sheet_from_face(Face()), NetXform()));
}

OQxEDGE VYxFaceSelection::MakeAxisLine(KQxCurveExtent extent) const {
  const auto axis = IsFaceOfRevolution() ? oqx::get_face_axis(Face()) : std::nullopt;
  if (!axis) return {};
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  // The full axis is an unbounded line. Otherwise it is cut to the box of the face while still in
  // the space of the body, and only then moved into place.
  if (extent == KQxCurveExtent::kFull) {
    return oqx::make_edge(OgmTransformed(OgmLine3d(axis->point, axis->direction), NetXform()));
  }
  return oqx::make_edge(
      OgmTransformed(GetAxisExtent(axis->point, axis->direction, oqx::get_entity_box(Face())), NetXform()));
}

std::optional<OgmPoint3d> VYxFaceSelection::PrecisePoint() const {
  const OgmRay3d ray = LocalRay();
  if (ray.span().isZeroLength()) return std::nullopt;
  // The face first: the ray may enter its surface where there is no face, as on the inside of half a pipe.
  if (const auto hit = oqx::ray_test_entity(ray.pointOnLine(), ray.span(), oqx::get_resabs(), Face()))
    return hit->point;
  // Reached only when the ray misses the face, so the point found on its surface may lie outside
  // the face.
  const auto* const surface = GetOgmRep<OgmSurface>();
  return surface ? WNxGeomUtil::BoundedIntersection(ray, *surface, ray.pointOnLine()) : std::nullopt;
}

std::vector<OQxDualCurrency> VYxFaceSelection::FacesToDraw() const {
  // Matched faces replace the selected one, so it is drawn with them only if it is among them. The
  // result is never empty.
  if (!m_drawMatchedFaces || m_matchedFaces.empty()) return {Currency()};
  return {m_matchedFaces.begin(), m_matchedFaces.end()};
}

HWxColor VYxFaceSelection::OutlineColor() const { return m_overrideColor ? m_edgeColor : SubObjectColor(*this); }

void VYxFaceSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!GetBodyNode()) return;
  const auto retained = FindRetained(context);
  // Written on each draw, so the flag is also cleared when a selection goes back to being drawn
  // directly.
  SetPrivateFlag(kDrawnFromList, retained.has_value());
  if (retained) return HandToRenderer(context, *retained);

  // Opened only after the handover above, so HandToRenderer judges shading by the styles the
  // context came with.
  const GJxGraphicsContext::StyleScope shaded(context, GJxRenderStyle::kShadedHighlight);
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  DrawFaces(context, FacesToDraw(), {.outlines = !m_skipEdgeHighlight, .color = OutlineColor()});
  if (m_markerStyle) DrawMarker(context, ClosestPoint(), *m_markerStyle);
}

void VYxFaceSelection::HandToRenderer(const GJxGraphicsContext& context, const Retained& retained) const {
  using enum GJxGCAttachedObserverRenderingContext::EStyle;
  // The same rule as in DrawFaces: skipping the edges counts only in a shaded view. The style is
  // thus kFilled, kOutlined or both, but never 0.
  const bool outlines = !IsShaded(context) || !m_skipEdgeHighlight;
  const uint32_t style = (IsShaded(context) ? uint32_t{kFilled} : 0) | (outlines ? uint32_t{kOutlined} : 0);
  const std::vector<OQxDualCurrency> faces = FacesToDraw();
  for (const OQxDualCurrency& face : faces) retained.renderer.AddPassivatedID(retained.node, *this, face.Id(), style);
  if (!outlines) return;

  retained.renderer.SetLineStyle(SelectLineStyle());
  for (const OQxDualCurrency& face : faces) {
    // Each edge is copied into a currency because the renderer is given ids, not modeler entities.
    for (const OQxDualCurrency edge : EdgesOf(*BodyGraphics(), face)) {
      retained.renderer.AddPassivatedID(retained.node, *this, edge.Id(), kLine, OutlineColor());
    }
  }
}
