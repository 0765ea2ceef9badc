/*
 * Holds the steps that highlights share: opening a scope, choosing colours and line styles, and
 * drawing markers, dots and underlays. A scope first saves the draw state and moves to the
 * selection's coordinates, then configures the highlight options. The helpers read the render
 * styles that result, so they are meant to be called inside a scope.
 */
#include "src/Scene/Highlights/KQxHighlightScope.h"

#include "host/Graphics/ZPxColorScheme.h"
#include "host/Scene/GJxSelection.h"

// m_state is declared before m_option, so the options are undone first and their pop comes before
// the outer state is restored. Swapping the members would break that nesting.
KQxHighlightScope::KQxHighlightScope(GJxGraphicsContext& context, const GJxSelection& selection, KQxHighlightType type,
                                     const KQxHighlightOptionOverrides& overrides)
    : m_state(context.GetDrawTarget(), selection.NetXform()), m_option(context, selection, type, overrides) {}

namespace KQxHighlightUtil {

HWxLineStyle SelectLineStyle() {
  return {HWxLineStyle::kSolid, static_cast<float>(CurrentColorScheme().GetSelectLineWidth())};
}

HWxLineStyle ThickLineStyle(HWxLineStyle::EPattern pattern) {
  return {pattern, static_cast<float>(CurrentColorScheme().GetThickLineWidth())};
}

HWxColor SubObjectColor(const GJxSelection& selection) {
  const ZPxColorScheme& scheme = CurrentColorScheme();
  return selection.GetIsSelected() ? scheme.GetSubObjectSelectColor() : scheme.GetSubObjectHighlightColor();
}

// The switch cannot be copied, so it is built directly in the caller's variable; the caller must
// keep it for as long as the colour is needed.
KQxSelectionColorSwitch SubObjectColorSwitch(GJxGraphicsContext& context, const GJxSelection& selection) {
  const bool applies = selection.GetIsSelected() && context.IsRenderStyleOn(GJxRenderStyle::kSubObjectHighlight);
  return {applies ? &context.GetDrawTarget() : nullptr, SubObjectColor(selection)};
}

EBodyStyle GetBodyStyle(const GJxGraphicsContext& context) {
  using namespace GJxRenderStyle;
  // Shading with kFaces off gives kNothing, even when edges are on.
  if (context.IsRenderStyleOn(kShadedHighlight)) {
    return context.IsRenderStyleOn(kFaces) ? EBodyStyle::kFaces : EBodyStyle::kNothing;
  }
  return context.IsRenderStyleOn(kFaces | kEdges) ? EBodyStyle::kEdges : EBodyStyle::kNothing;
}

void DrawMarker(GJxGraphicsContext& context, const OgmPoint3d& point, GJxMarkerStyle::EMarkerStyle style) {
  context.UseDefaultMarkerStyles();
  context.GetDrawTarget().DrawMarker2D(point, style);
}

void DrawPointHighlight(const GJxSelection& selection, GJxGraphicsContext& context, const OgmPoint3d& point) {
  constexpr float kDotPixels = 4;
  const GJxGraphicsContext::StyleScope shaded(context, GJxRenderStyle::kShadedHighlight);
  const KQxHighlightScope scope(context, selection, KQxHighlightType::kEdge);
  const auto color = SubObjectColorSwitch(context, selection);
  context.GetDrawTarget().SetLineStyle({HWxLineStyle::kSolid, kDotPixels});
  // A line of no length, drawn four pixels wide, makes the dot.
  context.GetDrawTarget().DrawLine(point, point);
}

void DrawThinUnderlay(HWxDrawTarget& target, const std::function<void()>& draw) {
  // Patterned lines are left out, since a solid line beneath would fill their gaps.
  if (!target.UsePolylineEffect() || target.GetLineStyle().GetPattern() != HWxLineStyle::kSolid) return;
  const HWxStateScope state(target);
  target.SetLineStyle({HWxLineStyle::kSolid, 1});
  target.UsePolylineEffect(false);
  draw();
}

}  // namespace KQxHighlightUtil
