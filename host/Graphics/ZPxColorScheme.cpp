/*
 * Supplies the starting values of a colour scheme and the single scheme holder that the
 * application shares. The constructor walks a table of item and colour pairs through `SetColor`,
 * then gives each highlight item its word of option bits. Line widths are not touched here, since
 * their defaults stand with the member in the header. The holder is built on first use, and its
 * scheme gets these defaults at that moment.
 */
#include "host/Graphics/ZPxColorScheme.h"

#include <utility>

namespace {

using enum ZPxColorScheme::EColorItem;

// Each entry names its item, so the order of the table is free and does differ from the enum's:
// `kDraftGrid` (42) comes before `kDraftFullConstrainCurve` (23). An item added to the enum
// without an entry here keeps a default-constructed `HWxColor`.
constexpr std::pair<ZPxColorScheme::EColorItem, HWxColor> kDefaultColors[] = {
    {kScreen, {0.87f, 0.9f, 0.94f}},
    {kGrid, {0.72f, 0.75f, 0.8f}},
    {kHighlight, {0.9f, 0.1f, 0.1f}},
    {kPrimarySelect, {0.1f, 0.5f, 1}},
    {kSplineHandle, {0.1f, 0.6f, 0.2f}},
    {kSecondarySelect, {0.1f, 0.75f, 0.75f}},
    {kPrimarySelect2d, {0.05f, 0.45f, 0.95f}},
    {kSick, {0.95f, 0.1f, 0.75f}},
    {kSubObjectSelect, {0.2f, 0.7f, 1}},
    {kSubObjectHighlight, {1, 0.45f, 0.3f}},
    {kInactiveForeground, {0.6f, 0.6f, 0.62f}},
    {kReticle, {0.85f, 0.55f, 0}},
    {kAddPreview, {0.2f, 0.75f, 0.3f}},
    {kCutPreview, {0.9f, 0.25f, 0.2f}},
    {kIntersectPreview, {0.25f, 0.4f, 0.9f}},
    {kDocSketchPreview, {0.35f, 0.55f, 0.35f}},
    {kSketchCurve, {0.1f, 0.45f, 0.2f}},
    {kFullConstrainCurve, {0.05f, 0.05f, 0.45f}},
    {kOverConstrainCurve, {0.75f, 0.1f, 0.1f}},
    {kSketchPoint, {0.15f, 0.5f, 0.25f}},
    {kFullConstrainPoint, {0.1f, 0.1f, 0.55f}},
    {kOverConstrainPoint, {0.8f, 0.15f, 0.15f}},
    {kDimension, {0.1f, 0.1f, 0.1f}},
    {kDraftGrid, {0.82f, 0.82f, 0.78f}},
    {kDraftSketchPreview, {0.2f, 0.4f, 0.2f}},
    {kDraftFullConstrainCurve, {0, 0, 0}},
    {kDraftReferenceCurve, {0.35f, 0.35f, 0.35f}},
    {kAnnotationText, {0.05f, 0.05f, 0.05f}},
    {kEdge, {0.08f, 0.08f, 0.1f}},
    {kWorkFeature, {1, 0.6f, 0.15f}},
    {kWorkPlane, {1, 0.7f, 0.3f}},
    {kWorkPlaneBack, {0.45f, 0.6f, 0.9f}},
    {kWorkPlaneEdge, {0.75f, 0.45f, 0.1f}},
    {kApplicationSurface, {0.95f, 0.75f, 0.35f}},
    {kDOFFree, {0.1f, 0.7f, 0.2f}},
    {kDOFFixed, {0.8f, 0.2f, 0.2f}},
    {kTriadX, {0.9f, 0.1f, 0.1f}},
    {kTriadY, {0.1f, 0.7f, 0.1f}},
    {kTriadZ, {0.1f, 0.2f, 0.9f}},
    {kTriadOrigin, {0.9f, 0.8f, 0.1f}},
    {kTriadUnselectable, {0.55f, 0.55f, 0.55f}},
    {kGlyph, {0.25f, 0.25f, 0.3f}},
    {kReferenceCurve, {0.75f, 0.65f, 0.05f}},
    {kSketchTriadX3d, {0.85f, 0.15f, 0.15f}},
    {kSketchTriadY3d, {0.15f, 0.65f, 0.15f}},
    {kSketchTriadZ3d, {0.15f, 0.25f, 0.85f}},
    {kSketchTriadOrigin3d, {0.85f, 0.85f, 0.85f}},
    {kSketchTriadPlane3d, {0.6f, 0.7f, 0.85f}},
    {kSketchTriadPlaneBorder3d, {0.3f, 0.35f, 0.5f}},
    {kSketchTriadHighlight3d, {1, 0.85f, 0.1f}},
    {kBendLine, {0.2f, 0.2f, 0.6f}},
    {kTSplineSymmetryFace, {0.55f, 0.35f, 0.75f}},
    {kTSplineBorderEdgeSelect, {0.1f, 0.45f, 0.9f}},
    {kTSplineBorderEdgeHighlight, {0.45f, 0.7f, 1.0f}},
    {kTSplineCreaseEdgeSelect, {0.85f, 0.2f, 0.1f}},
    {kTSplineCreaseEdgeHighlight, {1.0f, 0.5f, 0.4f}},
    {kTSplinePartialCreaseEdgeSelect, {0.9f, 0.55f, 0.0f}},
    {kTSplinePartialCreaseEdgeHighlight, {1.0f, 0.75f, 0.35f}},
    {kTSplineSymmetryEdgeSelect, {0.5f, 0.1f, 0.7f}},
    {kTSplineSymmetryEdgeHighlight, {0.75f, 0.45f, 0.9f}},
};

}  // namespace

ZPxColorScheme::ZPxColorScheme() {
  for (const auto& [item, color] : kDefaultColors) SetColor(item, color);

  // The bits add up to 2 + 8 + 4 = 14.
  constexpr uint32_t kOutlined = kHighlightInFront | kHighlightEdges | kHighlightSilhouettes;
  // 1 + 16 = 17, which shares no bit with `kOutlined`.
  constexpr uint32_t kFilled = kHighlightShaded | kHighlightFaces;
  // The fill must come first, because the array has no initialiser of its own and the lines below
  // overwrite single items. Faces end with 14 | 17 = 31.
  m_highlightOptions.fill(kOutlined);
  m_highlightOptions[kAmFace] = m_highlightOptions[kPmFace] = kOutlined | kFilled;
  // This is an assignment and not an addition, so the bits for edges and silhouettes are clear and
  // by default nothing is left out.
  m_highlightOptions[kSelectionDebug] = kFilled;
}

// The reference stays valid until static objects are destroyed at exit.
ZPxColorSchemePreferences& ZPxColorSchemePreferences::GetColorSchemePreferences() {
  static ZPxColorSchemePreferences preferences;
  return preferences;
}
