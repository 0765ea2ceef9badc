/*
 * Keeps the drawing colours, line widths and highlight options in three arrays, each indexed by
 * its own enum. Readers normally go through `CurrentColorScheme`, which reaches the one scheme
 * inside the shared preferences object, and then call a named getter or the general one with an
 * item. Getters return copies while the scheme itself is handed out by reference, so a change made
 * through a setter is seen by the next read but not by a colour that a caller has already stored.
 */
#pragma once

#include <array>
#include <cstdint>

#include "host/Graphics/HWxColor.h"

/// The colours and line widths in which the application draws what has none of its own.
class ZPxColorScheme {
 public:
  // The values are indexes into `m_colors`, so they must not be negative or repeat. They have gaps
  // at 40, 41 and 52 to 54; the array has slots there which the constructor leaves at the default
  // colour.
  enum EColorItem : int32_t {
    kScreen = 0,
    kGrid = 1,
    kHighlight = 2,
    kPrimarySelect = 3,
    kSplineHandle = 4,
    kSecondarySelect = 5,
    kPrimarySelect2d = 6,
    kSick = 7,
    kSubObjectSelect = 8,
    kSubObjectHighlight = 9,
    kInactiveForeground = 10,
    kReticle = 11,
    kAddPreview = 12,
    kCutPreview = 13,
    kIntersectPreview = 14,
    kDocSketchPreview = 15,
    kSketchCurve = 16,
    kFullConstrainCurve = 17,
    kOverConstrainCurve = 18,
    kSketchPoint = 19,
    kFullConstrainPoint = 20,
    kOverConstrainPoint = 21,
    kDimension = 22,
    kDraftFullConstrainCurve = 23,
    kDraftReferenceCurve = 24,
    kAnnotationText = 25,
    kEdge = 26,
    kWorkFeature = 27,
    kWorkPlane = 28,
    kWorkPlaneBack = 29,
    kWorkPlaneEdge = 30,
    kApplicationSurface = 31,
    kDOFFree = 32,
    kDOFFixed = 33,
    kTriadX = 34,
    kTriadY = 35,
    kTriadZ = 36,
    kTriadOrigin = 37,
    kTriadUnselectable = 38,
    kGlyph = 39,
    kDraftGrid = 42,
    kDraftSketchPreview = 43,
    kReferenceCurve = 44,
    kSketchTriadX3d = 45,
    kSketchTriadY3d = 46,
    kSketchTriadZ3d = 47,
    kSketchTriadOrigin3d = 48,
    kSketchTriadPlane3d = 49,
    kSketchTriadPlaneBorder3d = 50,
    kSketchTriadHighlight3d = 51,
    kBendLine = 55,
    kTSplineSymmetryFace = 56,
    kTSplineBorderEdgeSelect = 57,
    kTSplineBorderEdgeHighlight = 58,
    kTSplineCreaseEdgeSelect = 59,
    kTSplineCreaseEdgeHighlight = 60,
    kTSplinePartialCreaseEdgeSelect = 61,
    kTSplinePartialCreaseEdgeHighlight = 62,
    kTSplineSymmetryEdgeSelect = 63,
    kTSplineSymmetryEdgeHighlight = 64,
    // Takes the value after the last item, 65, and so sizes the array. It is not the number of
    // named items, which is 60 because of the gaps. A new item with a higher value belongs before
    // it.
    kColorItemCount
  };
  // Counting starts at 1, so `kLineItemCount` is 4 and slot 0 of `m_lineWidths` belongs to no
  // named item.
  enum ELineItem : int32_t { kThinLine = 1, kThickLine = 2, kSelectLine = 3, kLineItemCount };

  /// The bits of a word of highlight options.
  enum EHighlightOption : uint32_t {
    // Each option is a separate power of two, so that options can be joined with `|` and tested
    // with `&`; a further one would be 32.
    kHighlightShaded = 1,
    kHighlightInFront = 2,
    kHighlightSilhouettes = 4,
    kHighlightEdges = 8,
    kHighlightFaces = 16,
  };
  /// What has such a word, in assemblies (Am) and in parts (Pm).
  enum EHighlightItem : int32_t {
    // Numbering runs from 0 without gaps, so an item put in the middle shifts the values of those
    // after it.
    kAmPattern,
    kAmWeldBead,
    kAmComponent,
    kAmConstraint,
    kAmFeature,
    kAmFace,
    kAmEdge,
    kAmAxis,
    kPmFeature,
    kPmFace,
    kPmEdge,
    kPmAxis,
    kAmCommon,
    kPmCommon,
    /// For components while highlights are kept plain. Its bits of edges and silhouettes say what to leave out.
    kSelectionDebug,
    // Must stay last, since it sizes `m_highlightOptions`; it is 15 now.
    kHighlightItemCount
  };

  // Gives each named colour and each highlight item its default, so a new scheme can be read at
  // once.
  ZPxColorScheme();

  // `at` checks the index and throws `std::out_of_range` for a value cast from outside 0 to 64. A
  // value in one of the gaps passes the check and reads its unnamed slot.
  HWxColor GetColor(EColorItem item) const { return m_colors.at(item); }
  // Changes this scheme only and tells nobody, so what has been drawn already keeps its colour
  // until it is drawn again.
  void SetColor(EColorItem item, const HWxColor& color) { m_colors.at(item) = color; }
  /// In pixels.
  uint16_t GetLineWidth(ELineItem item) const { return m_lineWidths.at(item); }
  // The width is stored as given, with no lower limit and no check that thin stays below thick.
  void SetLineWidth(ELineItem item, uint16_t pixels) { m_lineWidths.at(item) = pixels; }

  uint16_t GetThinLineWidth() const { return GetLineWidth(kThinLine); }
  uint16_t GetThickLineWidth() const { return GetLineWidth(kThickLine); }
  uint16_t GetSelectLineWidth() const { return GetLineWidth(kSelectLine); }

  // The named getters are shorthands for `GetColor` and hold nothing themselves. Some items have
  // none, such as `kSketchCurve`, `kDraftGrid` and `kBendLine`, and are read by passing the item.
  HWxColor GetScreenColor() const { return GetColor(kScreen); }
  HWxColor GetGridColor() const { return GetColor(kGrid); }
  HWxColor GetHighlightColor() const { return GetColor(kHighlight); }
  HWxColor GetPrimarySelectColor() const { return GetColor(kPrimarySelect); }
  HWxColor GetSecondarySelectColor() const { return GetColor(kSecondarySelect); }
  HWxColor Get2DPrimarySelectColor() const { return GetColor(kPrimarySelect2d); }
  HWxColor GetSickColor() const { return GetColor(kSick); }
  HWxColor GetSubObjectSelectColor() const { return GetColor(kSubObjectSelect); }
  HWxColor GetSubObjectHighlightColor() const { return GetColor(kSubObjectHighlight); }
  HWxColor GetInactiveForegroundColor() const { return GetColor(kInactiveForeground); }
  HWxColor GetReticleColor() const { return GetColor(kReticle); }
  HWxColor GetAddPreviewColor() const { return GetColor(kAddPreview); }
  HWxColor GetCutPreviewColor() const { return GetColor(kCutPreview); }
  HWxColor GetIntersectPreviewColor() const { return GetColor(kIntersectPreview); }
  HWxColor GetDocSketchPreviewColor() const { return GetColor(kDocSketchPreview); }
  HWxColor GetFullConstrainCurveColor() const { return GetColor(kFullConstrainCurve); }
  HWxColor GetDimensionColor() const { return GetColor(kDimension); }
  HWxColor GetDraftFullConstrainCurveColor() const { return GetColor(kDraftFullConstrainCurve); }
  HWxColor GetDraftReferenceCurveColor() const { return GetColor(kDraftReferenceCurve); }
  HWxColor GetAnnotationTextColor() const { return GetColor(kAnnotationText); }
  HWxColor GetEdgeColor() const { return GetColor(kEdge); }
  HWxColor GetWorkFeatureColor() const { return GetColor(kWorkFeature); }
  HWxColor GetWorkPlaneColor() const { return GetColor(kWorkPlane); }
  HWxColor GetWorkPlaneBackColor() const { return GetColor(kWorkPlaneBack); }
  HWxColor GetWorkPlaneEdgeColor() const { return GetColor(kWorkPlaneEdge); }
  HWxColor GetApplicaionSurfaceColor() const { return GetColor(kApplicationSurface); }
  HWxColor GetDOFFreeColor() const { return GetColor(kDOFFree); }
  HWxColor GetDOFFixedColor() const { return GetColor(kDOFFixed); }
  HWxColor GetTriadXColor() const { return GetColor(kTriadX); }
  HWxColor GetTriadYColor() const { return GetColor(kTriadY); }
  HWxColor GetTriadZColor() const { return GetColor(kTriadZ); }
  HWxColor GetTriadOriginColor() const { return GetColor(kTriadOrigin); }
  HWxColor GetTriadUnselectableColor() const { return GetColor(kTriadUnselectable); }
  HWxColor GetGlyphColor() const { return GetColor(kGlyph); }
  HWxColor GetReferenceCurveColor() const { return GetColor(kReferenceCurve); }
  HWxColor Get3DSketchTriadXColor() const { return GetColor(kSketchTriadX3d); }
  HWxColor Get3DSketchTriadYColor() const { return GetColor(kSketchTriadY3d); }
  HWxColor Get3DSketchTriadZColor() const { return GetColor(kSketchTriadZ3d); }
  HWxColor Get3DSketchTriadOriginColor() const { return GetColor(kSketchTriadOrigin3d); }
  HWxColor Get3DSketchTriadPlaneColor() const { return GetColor(kSketchTriadPlane3d); }
  HWxColor Get3DSketchTriadPlaneBorderColor() const { return GetColor(kSketchTriadPlaneBorder3d); }
  HWxColor Get3DSketchTriadHighlightColor() const { return GetColor(kSketchTriadHighlight3d); }
  // The edges of a T-spline cage by their kind, each as selected and as highlighted.
  HWxColor GetTSplineSymmetryFaceColor() const { return GetColor(kTSplineSymmetryFace); }
  HWxColor GetTSplineBorderEdgeSelectColor() const { return GetColor(kTSplineBorderEdgeSelect); }
  HWxColor GetTSplineBorderEdgeHighlightColor() const { return GetColor(kTSplineBorderEdgeHighlight); }
  HWxColor GetTSplineCreaseEdgeSelectColor() const { return GetColor(kTSplineCreaseEdgeSelect); }
  HWxColor GetTSplineCreaseEdgeHighlightColor() const { return GetColor(kTSplineCreaseEdgeHighlight); }
  HWxColor GetTSplinePartialCreaseEdgeSelectColor() const { return GetColor(kTSplinePartialCreaseEdgeSelect); }
  HWxColor GetTSplinePartialCreaseEdgeHighlightColor() const { return GetColor(kTSplinePartialCreaseEdgeHighlight); }
  HWxColor GetTSplineSymmetryEdgeSelectColor() const { return GetColor(kTSplineSymmetryEdgeSelect); }
  HWxColor GetTSplineSymmetryEdgeHighlightColor() const { return GetColor(kTSplineSymmetryEdgeHighlight); }

  // Returns the whole word; the caller tests single bits, as in `options & kHighlightEdges`.
  uint32_t GetHighlightOptions(EHighlightItem item) const { return m_highlightOptions.at(item); }
  // Replaces the whole word. To turn on one option, read the word first and join the bit to it: 14
  // | 16 gives 30.
  void SetHighlightOptions(EHighlightItem item, uint32_t options) { m_highlightOptions.at(item) = options; }

 private:
  // Has no initialiser, so its numbers are indeterminate until the constructor fills it.
  std::array<uint32_t, kHighlightItemCount> m_highlightOptions;
  std::array<HWxColor, kColorItemCount> m_colors;
  // The initialiser follows the order of `ELineItem`: thin is 1 pixel, thick 2 and select 3, after
  // the unnamed slot 0.
  std::array<uint16_t, kLineItemCount> m_lineWidths{0, 1, 2, 3};
};

// Owns the scheme in use. Code that should follow the user's colours must share the one object
// from `GetColorSchemePreferences`, as a separately made one would carry its own scheme.
class ZPxColorSchemePreferences {
 public:
  static ZPxColorSchemePreferences& GetColorSchemePreferences();

  // The scheme is returned for reading and writing. Assigning to it replaces all colours, widths
  // and options together, while references obtained earlier stay good.
  ZPxColorScheme& GetCurrentScheme() { return m_current; }

 private:
  ZPxColorScheme m_current;
};

// Binding the result to `auto` without `&` would copy the scheme, and changes would then go to the
// copy.
inline ZPxColorScheme& CurrentColorScheme() {
  return ZPxColorSchemePreferences::GetColorSchemePreferences().GetCurrentScheme();
}
