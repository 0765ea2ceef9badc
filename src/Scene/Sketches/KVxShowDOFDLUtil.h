#pragma once

// The glyphs that show how far the geometry of an edited sketch is still free to move.

#include "host/Scene/DisplayLists/GJxDisplayList.h"

class WNxGeometry2;
class WNxPlanarSketch;

/// The kinds of freedom that a glyph list shows.
enum class DOFTypes : int32_t {
  kTranslateOneWay = 0,
  kTranslateTwoWays = 1,
  kRotate = 2,
  /// The radius of an arc, or the major radius of an ellipse.
  kRadius = 3,
  kMinorRadius = 4,
  /// Along a direction, or about a point, that the solver gives.
  kSolverDirection = 5,
};

/// The list of one glyph, which remembers what it shows so that its place can follow the geometry while it is dragged.
class KVxShowDOFDisplayList : public GJxDisplayList {
  ZOB_CLASS(KVxShowDOFDisplayList, GJxDisplayList);

 public:
  explicit KVxShowDOFDisplayList(DOFTypes type = DOFTypes::kTranslateOneWay) : m_type(type) {}

  DOFTypes GetType() const { return m_type; }
  void SetType(DOFTypes type) { m_type = type; }

 private:
  DOFTypes m_type;
};

namespace KVxShowDOFDLUtil {

/// The marker style of the glyphs: turning, sliding one way, sliding any way.
inline constexpr uint32_t kDOFMarkerStyle = 45990;

/// Adds to `list` one glyph list for each way in which the geometry can move. False when the sketch cannot tell, the
/// list is missing or a line lacks its ends.
bool DisplayDOFInfo(const ZObRef<WNxGeometry2>& geometry, const ZObRef<GJxDisplayList>& list,
                    const ZObRef<WNxPlanarSketch>& sketch);

}  // namespace KVxShowDOFDLUtil

namespace KQxDisplayListBuilder {

/// Moves the glyph lists in `list` to where the geometry now stands; those of a solver's direction stay.
void UpdatePreviewDOFInfo(const ZObRef<GJxDisplayList>& list, const ZObRef<WNxGeometry2>& geometry);

}  // namespace KQxDisplayListBuilder
