#pragma once

// What every row of constraint glyphs shares: the glyph images, the marker styles that glyph lists name, the glyph cell
// and the preset attributes of a glyph list.

#include <map>
#include <vector>

#include "host/Geometry/OgmMatrix3d.h"
#include "host/Graphics/HWxColor.h"
#include "host/Kernel/Sketch/WNxConstraint2.h"
#include "host/Kernel/Sketch/WNxConstraint3.h"
#include "host/Scene/Sketches/KQxGeoConstraintModelProxy.h"

class GJxDisplayList;
class GJxDisplayListMesh;
class GJxDLModelProxy;
class GJxMarkerPictureSet;
class GJxTextureImageSet;
class WNxGeometry3;
class WNxPlanarSketch;

inline constexpr uint32_t kConstraintMarkerStyle = 28372;
inline constexpr uint32_t kConstraint3MarkerStyle = 4800;

/// Where each loaded glyph image went in the glyph texture style, from its resource identifier. The planar and the 3-D
/// set load their images apart, so one resource has an index in each.
struct GlyphImageIndexMaps {
  // The texture style that holds the images is `kConstraintGlyphStyle`.
  std::map<int32_t, int32_t> planar;
  std::map<int32_t, int32_t> spatial;

  /// The maps of the process, filled when the glyph texture style is made.
  static GlyphImageIndexMaps& Get();
};

/// The glyph texture style, made and filled with the images on the first call. Null only when it cannot be made.
GJxTextureImageSet* EnsureConstraintGlyphImages();
/// The texture index of the image, which also goes into the planar or the 3-D map; -1 when it cannot be loaded.
int32_t LoadConstraintGlyphImage(GlyphImageIndexMaps& maps, int32_t resource, bool planar);
/// -1 for an image that is not loaded.
int32_t FindGlyphImageIndex(const GlyphImageIndexMaps& maps, int32_t resource);
int32_t FindGlyph3ImageIndex(const GlyphImageIndexMaps& maps, int32_t resource);
/// The texture index of a kind's glyph: variant 0 is the normal one, 1 the highlighted. -1 for a kind without a glyph.
int32_t GetConstraintGlyphImage(const GlyphImageIndexMaps& maps, int32_t type, int32_t variant);
int32_t GetConstraint3GlyphImage(const GlyphImageIndexMaps& maps, int32_t type, int32_t variant, int32_t subKind);

/// The marker styles that glyph lists name, made on first use; the glyph images are loaded first.
GJxMarkerPictureSet* EnsureConstraintMarkerStyle();
GJxMarkerPictureSet* EnsureConstraint3MarkerStyle();

/// The presets of a list of glyph cells, which keep a cell 32 pixels wide at any zoom.
void PushGlyphListAttributes(GJxDisplayList& list);
/// The same without the depth range.
void PushGlyphListAttributesPreview(GJxDisplayList& list);
/// In 3-D the list faces the viewer; with a geometry it also stands at the point, or else at `anchor`.
void PushGlyph3ListAttributes(GJxDisplayList& list, const ZObRef<WNxGeometry3>& geometry, const OgmPoint3d& anchor);

/// Appends to `bar` one cell: a list placed by `transform`, holding a textured unit square with identifier `place`.
/// With `billboard` the cell faces the viewer about its middle. A `proxy` is linked to the square both ways.
ZObRef<GJxDisplayListMesh> AddGlyphCell(GJxDisplayList& bar, const OgmMatrix3d& transform, bool billboard,
                                        int32_t image, int32_t place, const SmartPtr<GJxDLModelProxy>& proxy);

/// The shapes and colours of constraint bars.
struct KQxConstraintBarUtil {
  /// The unit square (1, 0), (1, 1), (0, 1), (0, 0); chamfered, an octagon with its corners cut by 0.106.
  static std::vector<OgmPoint3d> GetMeshBasicPoints(bool chamfered);
  /// Eight segments, as pairs of points: a bracket of arm 0.25 at each corner of the unit square.
  static std::vector<OgmPoint3d> GetHighlightBorderPoints();
  /// The sick colour of the current colour scheme.
  static HWxColor GetRelaxModeBorderColor();
  /// The reticle colour of the current colour scheme.
  static HWxColor GetRelaxModeDimensionColor();
  /// With `show`, whether every glyph of the sketch is shown and its node asks to show them all; without, whether
  /// every glyph is hidden. Only states that the document keeps count.
  static bool AllConstraintsShowHide(const ZObRef<WNxPlanarSketch>& sketch, bool show);
};
