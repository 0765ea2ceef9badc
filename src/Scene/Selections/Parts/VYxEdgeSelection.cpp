/*
 * Selects whole edges and supplies the shared base for selections derived from an edge. A target
 * becomes an edge or midpoint selection, and the edge's shape then decides which types are stored.
 * Questions about shape are answered from the display list where possible and from the modeler
 * otherwise. Drawing either hands a selected edge to a retained renderer or draws it at once, and
 * a private flag records which path was taken.
 */
#include "src/Scene/Selections/Parts/VYxEdgeSelection.h"

#include "host/Modeler/oqxMeasure.h"
#include "host/Modeler/oqxTopology.h"
#include "host/Scene/DisplayLists/GJxBodyDisplayList.h"
#include "host/Scene/GJxObserverRendering.h"
#include "src/Scene/Highlights/KQxHighlightScope.h"
#include "src/Scene/Highlights/KQxSelDecorator.h"
#include "src/Scene/Highlights/KQxSelectionGlyphs.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"

using namespace KQxHighlightUtil;

namespace {

const NZxSelectionGenerator generator{
    OZxDocument::kPart | OZxDocument::kAssembly, {NZx::kEdgeType}, VYxEdgeSelection::GenerateFromTarget};

}  // namespace

std::unique_ptr<OgmEntity3d> VYxEdgeSelectionBase::AllocOgmRep() const { return oqx::make_curve3d(Edge()); }

// Shape is tested first, so a closed ellipse is not a full circle. The modeler is asked only when
// the graphics give no answer.
bool VYxEdgeSelectionBase::IsFullCircle() const {
  if (GetGeomType() != EGeomType::kCircle) return false;
  const auto known = IsFullCircleGR();
  return known ? *known : oqx::is_ClosedCurveEdge(Edge());
}

std::optional<bool> VYxEdgeSelectionBase::IsFullCircleGR() const {
  const auto item = GetDLEntity();
  // Without a display list item the answer is unknown rather than false, which sends IsFullCircle
  // to the modeler.
  return item ? item->IsFullCircle() : std::nullopt;
}

void VYxEdgeSelectionBase::DrawEdge(GJxGraphicsContext& context) const {
  // Without body graphics nothing is drawn.
  if (const auto* const graphics = BodyGraphics()) graphics->DrawEdge(Currency(), context);
}

VYxEdgeSelection::VYxEdgeSelection(const VYxEntityPick& pick) : VYxEdgeSelectionBase(pick) {
  RenderUsingTwoPasses(true);
  // A detached pick stops here, before the box and the types are taken from the edge.
  if (pick.IsDetached()) return;
  DefaultBoxToEntity();
  VYxEdgeSelection::SetTypes();
}

SmartPtr<HBxSelection> VYxEdgeSelection::GenerateFromTarget(const NZxPathedObject& target) {
  const auto pick = VYxEntityPick::FromTarget(target);
  if (!pick) return nullptr;
  // The inferred type on the target is what tells a midpoint from its edge, as both are stored
  // with the edge as their entity.
  if (target.OQxObj()->InferredType() != OQxNZxObject::EInferredType::kMidpoint) return new VYxEdgeSelection(*pick);
  const OQxEDGE edge(pick->entity.Entity());
  // The midpoint is recalculated from the edge, so it follows a change in the edge's length.
  return new VYxEdgeMidpointSelection(
      pick->WithPoint(oqx::edge_mid_len_position(edge)).WithBox(oqx::get_entity_box(edge)));
}

void VYxEdgeSelection::SetTypes() {
  // The second argument matters only for circular edges; SetCurveTypes ignores it for other
  // shapes.
  SetCurveTypes(GetGeomType(), IsFullCircle() ? ECurveSubType::kCircle : ECurveSubType::kArc);
}

void VYxEdgeSelectionBase::SetCurveTypes(EGeomType shape, ECurveSubType circular) {
  using enum ECurveSubType;
  switch (shape) {
    case EGeomType::kLine:
      return StoreTypes(EMainType::kCurve, kLine, GeomEnum::kLine3);
    case EGeomType::kCircle:
      return StoreTypes(EMainType::kCurve, circular, GeomEnum::kCircle3);
    case EGeomType::kEllipse:
      return StoreTypes(EMainType::kCurve, kEllipse, GeomEnum::kEllipse3);
    case EGeomType::kSplineCurve:
      return StoreTypes(EMainType::kCurve, kSpline, GeomEnum::kSpline3);
    default:
      // Other shapes are still curves, but this call gives them no sub type or geometry type.
      return SetMainType(EMainType::kCurve);
  }
}

std::unique_ptr<OgmLine3d> VYxEdgeSelection::MakeLine(KQxSpace space) const {
  std::optional<OgmLineSeg3d> chord;
  // An active edge gives its ends from the modeler; otherwise the display list supplies the chord,
  // which avoids activating the edge.
  if (IsActive()) {
    chord.emplace(oqx::edge_start_position(Edge()), oqx::edge_end_position(Edge()));
  } else if (const auto item = GetDLEntity()) {
    chord = item->MakeLine();
  }
  // Coinciding ends, as on a full circle, define no line.
  if (!chord || chord->span().isZeroLength()) return nullptr;
  return InSpace(space, std::make_unique<OgmLine3d>(chord->getLine()));
}

std::unique_ptr<OgmCurve3d> VYxEdgeSelection::MakeCurve(ECurveSubType subType, KQxCurveExtent extent,
                                                        KQxSpace space) const {
  // The comparison relies on the enumerators from kLine to kEllipse being contiguous, so a sub
  // type inserted between them would be accepted too.
  if (subType < ECurveSubType::kLine || subType > ECurveSubType::kEllipse) return nullptr;
  std::unique_ptr<OgmCurve3d> curve = oqx::make_curve3d(Edge());
  // Only a straight edge is extended, into an unbounded line; an arc stays an arc even when the
  // full extent is requested.
  if (curve && extent == KQxCurveExtent::kFull && curve->as<OgmLineSeg3d>()) {
    curve = std::make_unique<OgmLine3d>(curve->as<OgmLineSeg3d>()->getLine());
  }
  return InSpace(space, std::move(curve));
}

void VYxEdgeSelection::Draw(GJxGraphicsContext& context, bool) {
  if (!GetBodyNode()) return;
  // Only a selected edge is looked up for the retained renderer; an unselected one is always drawn
  // immediately.
  const auto retained = GetIsSelected() ? FindRetained(context) : std::nullopt;
  // Set on both paths, so that a value from an earlier draw does not linger.
  SetPrivateFlag(kDrawnFromList, retained.has_value());
  if (retained) return HandToRenderer(context, *retained);
  DrawImmediately(context);
}

void VYxEdgeSelection::HandToRenderer(GJxGraphicsContext& context, const Retained& retained) const {
  using enum GJxGCAttachedObserverRenderingContext::EStyle;
  const KQxConfigureHighlightOption option(context, *this, KQxHighlightType::kEdge);
  // The edge is passed by its id together with a style, which has to carry the target's current
  // depth test setting: with the test off, the extra bit is added.
  const uint32_t style = context.GetDrawTarget().IsDepthTestEnabled() ? uint32_t{kLine} : kLine | kWithoutDepthTest;
  retained.renderer.SetLineStyle(SelectLineStyle());
  retained.renderer.AddPassivatedID(retained.node, *this, Currency().Id(), style, SubObjectColor(*this));
}

void VYxEdgeSelection::DrawImmediately(GJxGraphicsContext& context) {
  const KQxHighlightScope scope(context, *this, KQxHighlightType::kEdge);
  HWxDrawTarget& target = context.GetDrawTarget();
  target.SetLineStyle(SelectLineStyle());
  // Nothing is hidden then, which leaves nothing for a second pass.
  if (!target.IsDepthTestEnabled() && GetIsSelected()) RenderUsingTwoPasses(false);
  {
    // The inner block ends the color switch before the decorations are drawn, so they do not take
    // on the edge's color.
    const auto color = SubObjectColorSwitch(context, *this);
    // The underlay goes first so that the edge proper is drawn over it.
    DrawThinUnderlay(target, [&] { DrawEdge(context); });
    DrawEdge(context);
  }
  KQxSelDecoratorUtil::Decorate(*this, context);
}

void VYxEdgeSelection::DrawDirectionArrow(HWxDrawTarget& target) const { DrawSelectionEdgeGlyph(target, Edge()); }
