/*
 * Implements three selections that start from a picked face but stand for a curve on it or
 * belonging to it: its axis, one of its loops, or its silhouette. The face remains their entity,
 * so equality is first a matter of the same entity and then of what each class adds. The axis and
 * the loop can also be turned into wire bodies, which are built in the scratch partition and
 * placed in world space. Silhouette curves are not computed here but come from the helper that the
 * selection holds.
 */
#include "src/Scene/Selections/Parts/VYxFaceCurveSelections.h"

#include "host/Geometry/OgmSurface.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Modeler/OQxPartition.h"
#include "host/Modeler/oqxBuild.h"
#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"

using namespace KQxHighlightUtil;

VYxAxisSelection::VYxAxisSelection(const VYxEntityPick& pick) : VYxFaceSelectionBase(pick) {
  // The base constructor cannot reach this override, so the types are stored here.
  VYxAxisSelection::SetTypes();
}

// An axis that has been set takes precedence over the one of the face. The result is empty when
// there is neither, and callers must check for that.
std::optional<OQxAxis> VYxAxisSelection::FindAxis() const { return GetAxis() ? GetAxis() : oqx::get_face_axis(Face()); }

bool VYxAxisSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<VYxAxisSelection>(other);
  if (!same) return false;
  const auto axis = GetAxis(), otherAxis = same->GetAxis();
  // Only axes that have been set are compared. A selection with a set axis therefore differs from
  // one without, even if the face would yield the same line.
  if (!axis || !otherAxis) return !axis && !otherAxis;
  return axis->point.isEqualTo(otherAxis->point) && axis->direction.isEqualTo(otherAxis->direction);
}

std::unique_ptr<OgmCurve3d> VYxAxisSelection::MakeCurve(ECurveSubType subType, KQxCurveExtent, KQxSpace space) const {
  // Any other sub type yields null, as does a face without an axis. The extent is ignored because
  // the line is unbounded.
  const auto axis = subType == ECurveSubType::kAxis ? FindAxis() : std::nullopt;
  return axis ? InSpace(space, std::make_unique<OgmLine3d>(axis->point, axis->direction)) : nullptr;
}

OQxBODY VYxAxisSelection::MakeBody() const {
  const auto axis = FindAxis();
  if (!axis) return {};
  // The axis is moved by NetXform before it is measured against BoundingBox(). Draw leaves it in
  // the space of the body and uses GetBoundingBox(), so the two boxes are not interchangeable.
  const OgmLineSeg3d extent = GetAxisExtent(NetXform() * axis->point, NetXform() * axis->direction, BoundingBox());
  return ConvertOgmCurve3dToOQxBODY(&extent, OQxScratchPartition::GetScratchPartition());
}

void VYxAxisSelection::Draw(GJxGraphicsContext& context, bool) {
  constexpr double kOverhang = 0.25;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kAxis);
  DrawFaceAsBackdrop(context);
  // A face whose type is known but is not one of revolution, such as a plane, gets no axis line,
  // even if an axis has been set.
  const auto axis = IsFaceOfRevolution() || GetGeomType() == EGeomType::kUnknown ? FindAxis() : std::nullopt;
  if (!axis) return;

  const OgmLineSeg3d extent = GetAxisExtent(axis->point, axis->direction, GetBoundingBox());
  // The line sticks out by a quarter of its length at both ends: an extent of 8 gets 2 on either
  // side and is drawn 12 long.
  const OgmVector3d overhang = extent.span() * kOverhang;
  context.GetDrawTarget().SetLineStyle(ThickLineStyle(HWxLineStyle::kCenterLine));
  context.GetDrawTarget().DrawLine(extent.startPoint() - overhang, extent.endPoint() + overhang);
  KQxSelDecoratorUtil::Decorate(*this, context);
}

void VYxAxisSelection::DrawDirectionArrow(HWxDrawTarget& target) const {
  if (const auto axis = FindAxis()) DrawSelectionAxisGlyph(target, axis->point, axis->direction, GetBoundingBox());
}

VYxLoopSelection::VYxLoopSelection(const VYxEntityPick& facePick, const OQxLOOP& loop, EFill fill)
    : VYxFaceSelectionBase(facePick), m_loop(loop), m_fill(fill) {
  VYxLoopSelection::SetTypes();
}

std::optional<OgmPoint3d> VYxLoopSelection::PrecisePoint() const {
  // The ray is brought into the space of the body first, so the hit needs no further transform. A
  // ray that passes the loop by more than the modeler's tolerance gives nothing.
  const OgmRay3d ray = LocalRay();
  const auto hit = oqx::ray_test_entity(ray.pointOnLine(), ray.span(), oqx::get_resabs(), m_loop);
  return hit ? std::optional(hit->point) : std::nullopt;
}

NZxPathedObject VYxLoopSelection::OnTarget() const {
  // The target holds the loop itself, whereas an axis is stored as its face.
  return MakeTarget(ZOb::DatabaseOf(GetBodyNode()), MakeSmart<OQxNZxObject>(m_loop));
}

bool VYxLoopSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<VYxLoopSelection>(other);
  return same && m_loop == same->m_loop;
}

double VYxLoopSelection::MakeValue() const { return oqx::loop_length(m_loop); }

OQxBODY VYxLoopSelection::MakeBody() const {
  // Must come before the wire is made, so that both the wire and its placed copy are created in
  // the scratch partition.
  const OQxSetActivePartition scratch(OQxScratchPartition::GetScratchPartition());
  return OQxBODY(oqx::copy_entity(oqx::loop_to_wire(m_loop), NetXform()));
}

std::unique_ptr<OgmEntity3d> VYxLoopSelection::AllocOgmRep() const { return oqx::make_surface(oqx::get_face(m_loop)); }

void VYxLoopSelection::Draw(GJxGraphicsContext& context, bool) {
  const auto* const graphics = BodyGraphics();
  if (!graphics) return;
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kFace);
  const EBodyStyle style = GetBodyStyle(context);
  if (style == EBodyStyle::kNothing) return;

  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(ThickLineStyle());
  const std::vector<OQxEDGE> edges = oqx::get_all_edges(m_loop);
  const bool showsFaces =
      context.IsRenderStyleOn(GJxRenderStyle::kFaces) && context.IsRenderStyleOn(GJxRenderStyle::kShaded);
  if (style == EBodyStyle::kFaces) {
    graphics->DrawFace(Currency(), context);
  } else if (showsFaces && (edges.size() == 1 || m_fill == EFill::kAlways)) {
    const KQxSelectionColorSwitch tint(&target, CurrentColorScheme().GetSecondarySelectColor());
    graphics->DrawFace(Currency(), context);
  }
  for (const OQxEDGE& edge : edges) graphics->DrawEdge(edge, context);
}

bool VYxSilhoutteEdgeSelection::IsEqual(const ZPxSelection& other) const {
  const auto* const same = OnSameEntity<VYxSilhoutteEdgeSelection>(other);
  // The outline depends on the viewpoint, so the same face seen from another eye point is a
  // different selection.
  return same && m_helper->GetEyePoint().isEqualTo(same->m_helper->GetEyePoint()) &&
         m_helper->GetPickPoint().isEqualTo(same->m_helper->GetPickPoint());
}

void VYxSilhoutteEdgeSelection::Reset() {
  VYxFaceSelectionBase::Reset();
  // The helper is kept, and the next Draw asks it for the curves again.
  m_helper->ClearCurves();
}

void VYxSilhoutteEdgeSelection::Draw(GJxGraphicsContext& context, bool) {
  HWxDrawTarget& target = context.GetDrawTarget();
  // No highlight scope is opened here, so the placement of the body is applied directly.
  const HWxStateScope state(target, NetXform());
  target.SetLineStyle(ThickLineStyle());
  for (const auto& curve : m_helper->GetSilhoutteCurves()) target.DrawCurve(*curve);
}
