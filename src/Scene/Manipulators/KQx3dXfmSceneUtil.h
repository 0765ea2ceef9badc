#pragma once

#include <cstdint>

#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "src/Scene/Manipulators/KQx3dXfmTriadNode.h"

class GJxSelection;

/// Builds and updates the display lists of the move manipulator: three arrows with a ball at their common origin and
/// three small squares between them, in the triad's own unit frame. Each element is an item whose identifier is a
/// power of two; the same values name the hot zones and are the bits of the mask of offered segments.
namespace KQx3dXfmSceneUtil {

using EHotZone = KQx3dXfmTriadNode::EHotZone;
using enum KQx3dXfmTriadNode::EHotZone;
inline constexpr uint32_t kAllSegments = KQx3dXfmTriadNode::kAllSegments;

/// The outlines of the YZ, XZ and XY squares; they follow the bit of their square and are never hot.
inline constexpr int32_t kYZOutline = 1024;
inline constexpr int32_t kXZOutline = 1025;
inline constexpr int32_t kXYOutline = 1026;

/// Fills the empty `list` with the move triad. With `highlight` the triad is dimmed and `hotZone` stands out; the
/// segments whose bits are clear in `segments` are shown as not offered. `sizeScale` is the user's triad size: one
/// unit of the frame is drawn 75 x `sizeScale` pixels long at any zoom.
void BuildDisplayList(const ZObRef<GJxDisplayList>& list, bool highlight, EHotZone hotZone, uint32_t segments,
                      double sizeScale);
/// Recolours a move triad built by `BuildDisplayList` for another mask of offered segments. The hot segment keeps
/// its look while `highlight` is on.
void UpdateTriadSegments(const ZObRef<GJxDisplayList>& list, bool highlight, EHotZone hotZone, uint32_t segments);

/// Fills the empty `list` with the triad of 3-D sketches: a small ball, three thick axis lines and three square
/// handles, all measured in pixels (`style` is the size factor), drawn in two passes. A square hot zone lights all
/// three squares until the first `Update3dSketchTriadHotZone`.
void Build3dSketchTriad(const ZObRef<GJxDisplayList>& list, EHotZone hotZone, double style);
/// Lights the hot square and its outline; the ball and the axes keep their colours.
void Update3dSketchTriadHotZone(const ZObRef<GJxDisplayList>& list, EHotZone hotZone);
/// Places the axis lines of a 3-D sketch triad for its size and the ortho mode of sketches.
void Place3dSketchTriadAxes(double style, const ZObRef<GJxDisplayList>& list);
/// Hides the square handles, and makes them unpickable, while the triad's X axis lies along or across the view; the
/// triad stands at `context` x `node` in the model.
void Update3dSketchTriadPlaneVisibility(const ZObRef<GJxDisplayList>& list, const OgmMatrix3d& node,
                                        const OgmMatrix3d& context);

/// Makes the two lists of the glyph shown while the triad turns about an axis: three quarters of a circle and the cone
/// of its arrow head. For an axis hot zone both are added to `list`; for any other they are only made and styled.
void AddRotationGlyph(const ZObRef<GJxDisplayList>& list, ZObRef<GJxDisplayList>& arcList,
                      ZObRef<GJxDisplayList>& arrowList, EHotZone hotZone);
/// Takes the glyph out of `list` again, and deletes it; also the lists of a glyph that was not added.
void RemoveRotationGlyph(const ZObRef<GJxDisplayList>& list, ZObRef<GJxDisplayList> arcList,
                         ZObRef<GJxDisplayList> arrowList);

/// The placement, in root coordinates, of the part or subassembly that holds what was picked; the identity for none.
OgmMatrix3d GetXformFromSelectedPartToRoot(const GJxSelection* selection);
/// The placement, in root coordinates, of the component edited in place in the active document; the identity while
/// none is.
OgmMatrix3d GetXformFromEditedPartToRoot();
/// From the part that holds what was picked to the component edited in place.
OgmMatrix3d GetXformFromSelectedPartToEditedPart(const GJxSelection* selection);

}  // namespace KQx3dXfmSceneUtil
