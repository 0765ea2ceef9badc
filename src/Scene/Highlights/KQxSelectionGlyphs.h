#pragma once

#include <optional>

#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmLine3d.h"
#include "host/Graphics/HWxLineStyle.h"

class HWxDrawTarget;
class OQxEDGE;
struct HWxColor;

// The arrows that show which way a selected direction runs. They keep their size on the screen, are drawn in the
// target's current coordinates, and leave its state as it was.

struct KQxVectorGlyphOptions {
  /// Adds an arrow the other way, from `secondPoint` if there is one.
  bool midPlane = false;
  /// Adds an arc around the shaft.
  bool showRotation = false;
  bool reverseRotation = false;
  /// The head of that arc is smaller, and has its tip where the arc ends.
  bool smallRotationHead = false;
  /// Adds a cross at the base.
  bool cross = false;
  std::optional<OgmPoint3d> secondPoint;
};

struct KQxAxisGlyphOptions {
  /// The arrow leaves the back end of the axis, backwards.
  bool flipped = false;
  bool showRotation = false;
  bool reverseRotation = false;
  /// Its pattern is not used.
  HWxLineStyle lineStyle;
};

/// The length that covers so many pixels at a point, both in the target's current coordinates.
double PixelsToModel(const HWxDrawTarget& target, const OgmPoint3d& point, double pixels);

/// An arrow of 40 pixels.
void DrawSelectionVectorGlyph(HWxDrawTarget& target, const OgmPoint3d& base, const OgmVector3d& direction,
                              const KQxVectorGlyphOptions& options = {});
/// A centre line as long as the box is along it, with an arrow at its forward end.
void DrawSelectionAxisGlyph(HWxDrawTarget& target, const OgmPoint3d& point, const OgmVector3d& direction,
                            const BBox& box, const KQxAxisGlyphOptions& options = {});
/// A cone that points along `direction`.
void DrawSelectionArrowhead(HWxDrawTarget& target, const OgmPoint3d& apex, const OgmVector3d& direction, double height,
                            const HWxColor& color);

/// The arrow at the end of an edge, along the direction in which the edge starts.
void DrawSelectionEdgeGlyph(HWxDrawTarget& target, const OQxEDGE& edge);
/// The arrow at the end of a segment, or at the centre of an arc along its normal. Other curves have none.
void DrawSelectionCurveGlyph(HWxDrawTarget& target, const OgmCurve3d& curve, const KQxVectorGlyphOptions& options = {});

/// The stretch of an axis that a box covers, in the direction of the axis. An empty box counts as the origin.
OgmLineSeg3d GetAxisExtent(const OgmPoint3d& point, const OgmVector3d& direction, const BBox& box);
