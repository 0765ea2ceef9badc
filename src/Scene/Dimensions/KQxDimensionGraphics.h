#pragma once

#include <string>
#include <vector>

#include "host/Drawing/Dimensions/XLxDimState.h"

/// The generators that give the drawing library's dimension states their looks. They are registered at load time and
/// reached through the states' own drawing operations; nothing else calls them.
namespace KQxDimensionGraphics {

using DisplayList = XLxDimStateGenGraphics::DisplayList;
using Points = XLxDimStateGenGraphics::Points;

/// Points: the two anchors, then optionally two points of the geometry at each anchor (ignored here), then the pair
/// that sets the measured direction.
void GenLinDimStateGraphics(KQxDimensionStateBase* state, DisplayList displayList, const Points& points,
                            KQxDimStyleChangeType changeType);
/// Points: the centre, then a point of the rim that sets the direction of the diameter.
void GenDiamDimStateGraphics(KQxDimensionStateBase* state, DisplayList displayList, const Points& points,
                             KQxDimStyleChangeType changeType);
/// Points: the centre, then the point where the arrowhead touches the arc.
void GenRadDimStateGraphics(KQxDimensionStateBase* state, DisplayList displayList, const Points& points,
                            KQxDimStyleChangeType changeType);
/// Points: two points of the first line, two of the second, then optionally the first guess of the apex. The arc
/// point and the text position are the state's dimension line centre and text centre.
void GenAngDimStateGraphics(KQxDimensionStateBase* state, DisplayList displayList, const Points& points,
                            KQxDimStyleChangeType changeType);
/// Points: the first is where a loose arrowhead points; an attached one follows the state's spline.
void GenSplineLengthDimStateGraphics(KQxDimensionStateBase* state, DisplayList displayList, const Points& points,
                                     KQxDimStyleChangeType changeType);
/// From each of the constraint's edges, a line from a gap off the edge's end to past the point by the overrun; nothing
/// when an edge is not straight or the two edges are not drawn alike.
void GenEdgeIntPtConGraphics(WNxDirectedConstraint* constraint, DisplayList displayList, int32_t id, double overrun,
                             double gap, const OgmMatrix3d& transform);
void GenArrowHeadStateGraphics(WNxState* state, DisplayList displayList, const OgmPoint3d& tip,
                               const OgmVector3d& direction, OgmPoint3d& attachPoint,
                               const XLxLayerStyleAbstract* style, XLxCArrowService* service, bool rotate);
void GenDimBoxStateGraphics(WNxState* state, DisplayList displayList, KQxDimStyleChangeType changeType,
                            bool offsetText, int32_t, int32_t underlining);
void GenDimBoxTextItem(WNxState* state, DisplayList displayList, std::u16string& text, int32_t, OgmPoint3d& position,
                       OgmVector3d& direction);
BBox GetDimBoxStateExtents(WNxState* state, KQxDimStyleChangeType changeType, bool offsetText, int32_t, int32_t);

/// What the box shows in one line: prefix, value and suffix, in parentheses when the dimension is driven, or a limit,
/// limits in line or the value with its fits; the symbol before, and all in parentheses when the box says so. Angles,
/// held in radians, are shown in degrees.
std::u16string BuildDimBoxText(const XLxDimBoxState& box);
/// Two angles in radians in degrees, minutes and seconds, in one form: with seconds when either has any, else with
/// minutes when either has any, else in whole degrees. Each part is truncated towards zero.
void FormatAnglePairDms(double a, double b, std::u16string& textA, std::u16string& textB);
/// Whether the text shows the value of its parameter, rather than its name or expression.
bool ShowsDimBoxValue(const XLxDimBoxState& box);
/// Whether the text takes several pieces: stacked limits, symmetric and deviation tolerances, fits with what follows
/// them, stacked fits and framed values. Only a box that shows its value lays its text out so.
bool NeedsDimBoxTextCollection(const XLxDimBoxState& box);

/// One piece of a dimension's text: its lower left corner, in the units of the default text style, along the text's
/// own direction (x) and across it (y), from the centre of the whole text. A rule is drawn as a line along the
/// width of its text, on its base line.
struct DimBoxTextRun {
  std::u16string text;
  double x = 0, y = 0;
  bool rule = false;
};
/// The text of the box in pieces, placed against each other as the box's alignments say (see `XLxDimBoxState`). A text
/// of one line is one piece, centred.
std::vector<DimBoxTextRun> LayOutDimBoxText(const XLxDimBoxState& box);
/// Grows a box measured in text units to the size at which text is drawn on screen, about its centre, given the
/// model length of one pixel's worth of `ModelToDevice`. A scale that is not a finite positive number leaves the box
/// as it is.
BBox ScaleToScreen(const BBox& box, double devicePerModel);

/// The circle moved to `centre` with `radius`, keeping its plane and, for an arc, its bounds.
OgmCircArc3d Recentred(const OgmCircArc3d& circle, const OgmPoint3d& centre, double radius);

/// The height of the text of a dimension on screen, in pixels.
inline constexpr double kTextPixels = 30.0;
/// The size of an arrowhead on screen, in pixels per unit of its scale.
inline constexpr double kArrowPixels = 50.0;

}  // namespace KQxDimensionGraphics
