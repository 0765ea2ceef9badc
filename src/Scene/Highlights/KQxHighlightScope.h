#pragma once

#include "host/Scene/GJxGraphicsContext.h"
#include "src/Scene/Highlights/KQxConfigureHighlightOption.h"

/// How a highlight begins: until the end of the scope the draw state is saved, the coordinates are those of the
/// selection, and the options of the highlight type are in force.
class [[nodiscard]] KQxHighlightScope {
 public:
  KQxHighlightScope(GJxGraphicsContext& context, const GJxSelection& selection, KQxHighlightType type,
                    const KQxHighlightOptionOverrides& overrides = {});

 private:
  HWxStateScope m_state;
  KQxConfigureHighlightOption m_option;
};

/// The steps that the highlights of many classes share.
namespace KQxHighlightUtil {

/// Lines of the colour scheme's widths.
HWxLineStyle SelectLineStyle();
HWxLineStyle ThickLineStyle(HWxLineStyle::EPattern pattern = HWxLineStyle::kSolid);

/// The colour of a part of something, by whether it is selected or only under the cursor.
HWxColor SubObjectColor(const GJxSelection& selection);
/// The switch to that colour for a selected part of something that is itself highlighted; otherwise it does nothing.
KQxSelectionColorSwitch SubObjectColorSwitch(GJxGraphicsContext& context, const GJxSelection& selection);

/// What the render styles ask to be drawn of a body or a face.
enum class EBodyStyle { kNothing, kFaces, kEdges };
EBodyStyle GetBodyStyle(const GJxGraphicsContext& context);

/// One of the default markers, in the current coordinates.
void DrawMarker(GJxGraphicsContext& context, const OgmPoint3d& point, GJxMarkerStyle::EMarkerStyle style);
/// A dot at a point in the selection's coordinates.
void DrawPointHighlight(const GJxSelection& selection, GJxGraphicsContext& context, const OgmPoint3d& point);
/// The polyline effect leaves gaps where solid lines join. While it is on, this calls `draw` to put thin plain lines
/// under them.
void DrawThinUnderlay(HWxDrawTarget& target, const std::function<void()>& draw);

}  // namespace KQxHighlightUtil
