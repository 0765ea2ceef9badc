#pragma once

class GJxDisplayList;

/// The glyph that marks the pull direction of a draft analysis: an upright line along the pull direction, a line
/// slanted from it, and an arc with an arrowhead from the one to the other. It is drawn in its own frame, the pull
/// direction its z axis and the reference axis its x axis, and keeps its size on screen.
namespace KQxDraftAngleGlyph {

/// Along the upright line, in the glyph's frame.
inline constexpr double kLength = 2.5;
/// How far the slanted line leans towards y for each unit up.
inline constexpr double kSlope = 0.75;
/// The arc stops this far short of the slanted line; the arrowhead fills the gap.
inline constexpr double kArrowAngle = 0.3490658503988659;

/// Adds the glyph and its colour, depth range, line style and visibility to the list.
void Build(GJxDisplayList& list);

}  // namespace KQxDraftAngleGlyph
