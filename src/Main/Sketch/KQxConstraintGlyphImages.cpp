/*
 * Loads the pictures of constraint glyphs into a texture style and two marker styles, and builds
 * the display lists that draw them. A constraint type is turned into a resource number, and an
 * index map turns that number into a texture index, which a glyph cell puts on its square. Making
 * the texture style also fills both maps, so `EnsureConstraintGlyphImages` has to run before a
 * lookup can find anything. Planar and 3-D constraints have their own type tables, index maps and
 * marker styles, but share the one texture style.
 */
#include <array>
#include <cmath>

#include "host/Geometry/OgmPoint3d.h"
#include "host/Graphics/GJxMarkerStyleManager.h"
#include "host/Graphics/GJxTextureStyleManager.h"
#include "host/Graphics/ZPxColorScheme.h"
#include "host/Kernel/Geometry/WNxPoint3.h"
#include "host/Scene/DisplayLists/GJxDisplayList.h"
#include "host/Scene/DisplayLists/GJxDisplayListMesh.h"
#include "host/Scene/DisplayLists/GJxPrimAttrs.h"
#include "host/Scene/GJxDataUtil.h"
#include "host/Scene/GJxSceneManager.h"
#include "host/Utility/HBxResourceModule.h"
#include "host/Utility/HBxString.h"
#include "src/Main/Sketch/KQxConstraintGlyphs.h"

namespace {

/// Each is followed by its highlighted form.
enum Image : int32_t {
  // Also serves as the texture index that means "not found".
  kNoImage = -1,
  kCoincidentImage = 4929,
  kColinearImage = 4931,
  kConcentricImage = 4933,
  kSmoothImage = 4935,
  kEqualImage = 4937,
  kGroundImage = 4939,
  kHorizontalImage = 4941,
  kParallelImage = 4943,
  kPatternImage = 4945,
  kPerpendicularImage = 4947,
  kSymmetryImage = 4949,
  kTangentImage = 4951,
  kVerticalImage = 4953,
  kReferenceImage = 4955,
  kOnSurfaceImage = 4961,
  /// The first of six: parallel to each axis of the origin, and to each of its planes.
  kParallelToOriginImage = 5011,
  // The six pairs before it run from 5011 to 5022, so this number follows them directly.
  kOnFaceImage = 5023,
};

constexpr int32_t kPictureFacility = 75;
// The sub-types 2 to 7 stand in the same order as the six image pairs from
// `kParallelToOriginImage`; the arithmetic in `SpatialImageOf` relies on it.
constexpr uint32_t kFirstOriginSubType = 2;
constexpr uint32_t kLastOriginSubType = 7;
constexpr int32_t kFormsPerImage = 2;
constexpr int32_t kGlyphDepthPriority = 6;
constexpr double kGlyphPixels = 32;
constexpr HWxDepthRange kGlyphDepthRange{0, 0.1};

constexpr int32_t kFirstPlanarImage = 4929;
// Thirty numbers from 4929 end at 4958, so the images from 4961 up are loaded for the 3-D set
// alone.
constexpr int32_t kPlanarImageCount = 30;
/// In the order in which the 3-D set loads them.
constexpr std::array<int32_t, 40> kSpatialImages = {
    4929, 4930, 4951, 4952, 4943, 4944, 4947, 4948, 4931, 4932, 4939, 4940, 4935, 4936, 4955, 4956, 4949, 4950, 4959, 4960,
    4961, 4962, 4957, 4958, 5011, 5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019, 5020, 5021, 5022, 5023, 5024, 4937, 4938};
// Markers are added in this order, so a number's place here is its place in the style: inserting
// one shifts all that follow.
constexpr std::array<int32_t, 17> kPlanarMarkers = {4868, 4870, 4877, 4867, 4861, 4876, 4863, 4862, 4866,
                                                    4865, 4875, 4878, 4871, 4820, 4869, 4864, 4879};
// The order differs from the planar one: 4868 is first there and seventh here.
constexpr std::array<int32_t, 14> kSpatialMarkers = {4878, 4871, 4820, 4873, 4872, 4876, 4868,
                                                     4870, 4862, 4866, 4874, 4864, 4879, 4875};

// Gives the normal form of the picture; the caller adds the variant. Several types share a
// picture, so the type cannot be told back from the result.
Image PlanarImageOf(int32_t type) {
  using namespace WNxConstraint2Type;
  switch (type) {
    case kGround: return kGroundImage;
    case kHorizontal: case kEqualY: return kHorizontalImage;
    case kVertical: case kEqualX: return kVerticalImage;
    case kParallel: return kParallelImage;
    case kPerpendicular: case kNormal: return kPerpendicularImage;
    case kColinear: return kColinearImage;
    case kMidPoint: case kCoincident: return kCoincidentImage;
    case kEqualLength: case kEqualRadius: case kEqualDistance: return kEqualImage;
    case kConcentric: return kConcentricImage;
    case kTangent: case kDependent: return kTangentImage;
    case kSymmetry: return kSymmetryImage;
    case kPattern: return kPatternImage;
    case kSmooth: return kSmoothImage;
    case kReference: return kReferenceImage;
    default: return kNoImage;
  }
}

// `subKind` matters just for coincident, on-reference and parallel constraints; the other types
// ignore it.
Image SpatialImageOf(int32_t type, int32_t subKind) {
  using enum WNxConstraint3::Type;
  switch (type) {
    case kGround: return kGroundImage;
    case kCoincident: case kOnReference:
      return subKind == int32_t{WNxConstraint3::kOnFaceSubType} ? kOnFaceImage : kCoincidentImage;
    case kTangent: return kTangentImage;
    case kParallel:
      // The range has to be tested first, because the subtraction below is unsigned and would wrap
      // for a value under 2. Sub-kinds outside 2 to 7 get the plain parallel picture.
      if (subKind >= int32_t{kFirstOriginSubType} && subKind <= int32_t{kLastOriginSubType}) {
        // Sub-kind 4 gives 5011 + (4 - 2) * 2 = 5015, with its highlighted form at 5016.
        return Image(kParallelToOriginImage + (subKind - kFirstOriginSubType) * kFormsPerImage);
      }
      return kParallelImage;
    case kPerpendicular: return kPerpendicularImage;
    case kColinear: return kColinearImage;
    case kSymmetry: return kSymmetryImage;
    case kSmooth: return kSmoothImage;
    case kCurveOnSurface: return kOnSurfaceImage;
    case kReference: return kReferenceImage;
    case kMidPoint: return kCoincidentImage;
    case kEqual: return kEqualImage;
    default: return kNoImage;
  }
}

int32_t Find(const std::map<int32_t, int32_t>& map, int32_t resource) {
  const auto found = map.find(resource);
  return found == map.end() ? kNoImage : found->second;
}

// A power of two has a single bit set, so 32 & 31 is 0 while 48 & 47 is 32. Zero would pass the
// bit test, hence the first condition.
bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

/// Sampled smoothly unless the image's sides are powers of two, and clamped at its edges.
void SetGlyphTextureParameters(GJxTextureImageSet& style, int32_t index) {
  // A missing image counts as fitting in neither direction.
  const HWxImage* const image = style.GetTexture(index);
  const bool widthFits = image && IsPowerOfTwo(image->Width());
  const bool heightFits = image && IsPowerOfTwo(image->Height());
  // The sampling looks at both sides but the flag at the height alone: an image 48 wide and 32
  // high gets sampling 3 with the flag still true.
  style.SetTextureSettings(index, {.sampling = widthFits && heightFits ? 0 : 3,
                                   .heightIsPowerOfTwo = heightFits,
                                   .wrap = 1,
                                   .bias = 0.01,
                                   .environment = {1, 0}});
}

// Makes the style on the first call and returns the existing one afterwards, so `resources` is
// read just once for each `id`.
GJxMarkerPictureSet* EnsureMarkerStyle(uint32_t id, std::span<const int32_t> resources) {
  EnsureConstraintGlyphImages();
  GJxMarkerStyleManager& manager = GJxDataUtil::GetSceneManager().GetMarkerStyleMgr();
  if (GJxMarkerPictureSet* const style = manager.GetStyle(id)) return style;
  const HBxResourceModule* const module = HBx::GetFacilityHInst(kPictureFacility);
  manager.AddStyle(id);
  GJxMarkerPictureSet* const style = manager.GetStyle(id);
  style->Reset(0);
  for (const int32_t resource : resources) {
    // A bitmap that the module lacks still takes its place, as an empty picture, so that the others keep theirs.
    const std::string* const bytes = module->Find(u"BITMAP", resource);
    // Bytes that do not decode are treated like a missing bitmap.
    style->AddMarker(bytes ? HWxImage::DecodePng(*bytes).value_or(HWxImage()) : HWxImage());
  }
  return style;
}

}  // namespace

// One instance, built empty on the first call. `EnsureConstraintGlyphImages` clears and fills it,
// so references to it stay good when the style is made anew.
GlyphImageIndexMaps& GlyphImageIndexMaps::Get() {
  static GlyphImageIndexMaps maps;
  return maps;
}

GJxTextureImageSet* EnsureConstraintGlyphImages() {
  GJxTextureStyleManager& manager = GJxDataUtil::GetSceneManager().GetTextureStyleMgr();
  if (GJxTextureImageSet* const style = manager.GetStyle(kConstraintGlyphStyle)) return style;
  // The style must be registered before any image is loaded. `LoadConstraintGlyphImage` calls back
  // into this function, and finding the style at the early return above is what ends the
  // recursion.
  manager.AddStyle(kConstraintGlyphStyle);
  GJxTextureImageSet* const style = manager.GetStyle(kConstraintGlyphStyle);
  GlyphImageIndexMaps& maps = GlyphImageIndexMaps::Get();
  // Indices belong to the style they were made for. Entries left from an earlier style would
  // survive the reload, since loading does not overwrite an entry that is there.
  maps.planar.clear();
  maps.spatial.clear();
  for (int32_t resource = kFirstPlanarImage; resource < kFirstPlanarImage + kPlanarImageCount; ++resource) {
    LoadConstraintGlyphImage(maps, resource, true);
  }
  // Numbers that the planar loop has loaded are loaded again here, this time into the 3-D map.
  for (const int32_t resource : kSpatialImages) LoadConstraintGlyphImage(maps, resource, false);
  return style;
}

int32_t LoadConstraintGlyphImage(GlyphImageIndexMaps& maps, int32_t resource, bool planar) {
  // Makes the style if need be, which loads both whole sets before this image is added.
  GJxTextureImageSet* const style = EnsureConstraintGlyphImages();
  if (!style) return kNoImage;
  const std::u16string name = ToUtf16(">#" + std::to_string(resource) + ".png");
  // The client's own resource module would come first; this host has none, so the pictures come from facility 75.
  const std::string* const bytes = HBx::GetFacilityHInst(kPictureFacility)->Find(u"PNG", resource);
  std::optional<HWxImage> image = bytes ? HWxImage::DecodePng(*bytes) : std::nullopt;
  if (!image) return kNoImage;
  const int32_t index = style->AddTexture(name, std::move(*image));
  SetGlyphTextureParameters(*style, index);
  (planar ? maps.planar : maps.spatial).try_emplace(resource, index);
  // An entry already in the map is kept. After a repeated load this returns the index just handed
  // out, while lookups go on giving the first.
  return index;
}

int32_t FindGlyphImageIndex(const GlyphImageIndexMaps& maps, int32_t resource) { return Find(maps.planar, resource); }

int32_t FindGlyph3ImageIndex(const GlyphImageIndexMaps& maps, int32_t resource) {
  return Find(maps.spatial, resource);
}

// Highlighted parallel, for example, is 4943 + 1 = 4944, looked up in the planar map. `variant` is
// not checked: 2 would reach the picture of the next kind, 4945.
int32_t GetConstraintGlyphImage(const GlyphImageIndexMaps& maps, int32_t type, int32_t variant) {
  const Image base = PlanarImageOf(type);
  // Without this test, variant 1 of a type that has no glyph would look up -1 + 1 = 0 as if it
  // were a resource.
  return base == kNoImage ? kNoImage : FindGlyphImageIndex(maps, base + variant);
}

// Works like the planar lookup but through the 3-D map. Parallel with sub-kind 7 and variant 1
// gives 5011 + 10 + 1 = 5022, the last of the origin pictures.
int32_t GetConstraint3GlyphImage(const GlyphImageIndexMaps& maps, int32_t type, int32_t variant, int32_t subKind) {
  const Image base = SpatialImageOf(type, subKind);
  return base == kNoImage ? kNoImage : FindGlyph3ImageIndex(maps, base + variant);
}

GJxMarkerPictureSet* EnsureConstraintMarkerStyle() {
  return EnsureMarkerStyle(kConstraintMarkerStyle, kPlanarMarkers);
}

GJxMarkerPictureSet* EnsureConstraint3MarkerStyle() {
  return EnsureMarkerStyle(kConstraint3MarkerStyle, kSpatialMarkers);
}

namespace {

void PushGlyphListPresets(GJxDisplayList& list, bool withDepthRange) {
  list.PushAttribute(MakeSmart<GJxMarkerStylePrimAttr>(kConstraintMarkerStyle, 1));
  if (withDepthRange) list.PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(kGlyphDepthRange, 1));
  // The fixed pixel size applies to one unit of the list, and a glyph square is one unit wide.
  list.PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kGlyphPixels, OgmPoint3d(), 1.0, 1));
  list.PushAttribute(MakeSmart<GJxVisibilityPrimAttr>(true, 1));
}

}  // namespace

void PushGlyphListAttributes(GJxDisplayList& list) { PushGlyphListPresets(list, true); }

void PushGlyphListAttributesPreview(GJxDisplayList& list) { PushGlyphListPresets(list, false); }

void PushGlyph3ListAttributes(GJxDisplayList& list, const ZObRef<WNxGeometry3>& geometry, const OgmPoint3d& anchor) {
  list.PushAttribute(MakeSmart<GJxMarkerStylePrimAttr>(kConstraint3MarkerStyle, 1));
  // The billboard here and the fixed size below both take the list's own origin as centre, so the
  // place of the list comes from its transform alone.
  list.PushAttribute(MakeSmart<GJxBillboardPrimAttr>(OgmPoint3d(), 1));
  list.PushAttribute(MakeSmart<GJxDepthRangePrimAttr>(kGlyphDepthRange, 1));
  // Without a geometry the transform is left as it was, and `anchor` is not used.
  if (geometry) {
    // The cast gives null for a geometry that is not a point, and the list then stands at
    // `anchor`.
    const auto point = ZObRef<WNxPoint3>::DynamicCast(geometry);
    list.SetTransform(OgmMatrix3d::translation((point ? point->GetPoint() : anchor).asVector()));
  }
  list.PushAttribute(MakeSmart<GJxNonScalablePrimAttr>(kGlyphPixels, OgmPoint3d(), 1.0, 1));
}

ZObRef<GJxDisplayListMesh> AddGlyphCell(GJxDisplayList& bar, const OgmMatrix3d& transform, bool billboard,
                                        int32_t image, int32_t place, const SmartPtr<GJxDLModelProxy>& proxy) {
  // The cell and its mesh are made in the segment of the bar that will hold them.
  const auto cell = ZObNew<GJxDisplayList>(bar.Segment());
  cell->SetTransform(transform);
  // (0.5, 0.5) is the middle of the unit square, so the cell turns in place and not about its
  // corner.
  if (billboard) cell->PushAttribute(MakeSmart<GJxBillboardPrimAttr>(OgmPoint3d(0.5, 0.5, 0), 1));
  // The plain square is needed because its corners double as texture coordinates: corner (1, 0)
  // takes texture point (1, 0), and the whole image covers the cell once.
  const std::vector<OgmPoint3d> square = KQxConstraintBarUtil::GetMeshBasicPoints(false);
  std::vector<HWxTexCoord2> texCoords;
  for (const OgmPoint3d& corner : square) {
    texCoords.push_back({static_cast<float>(corner.x), static_cast<float>(corner.y)});
  }
  // The fan splits the four corners into two triangles that share the first corner, so the points
  // must follow the outline.
  const auto mesh = ZObNew<GJxDisplayListMesh>(
      bar.Segment(), GJxDisplayListMesh::Data{.points = square, .texCoords = texCoords,
                                              .style = GJxDisplayListMesh::kTriangleFan});
  mesh->PushAttribute(MakeSmart<GJxColorMaterialPrimAttr>(HWxColor{1, 1, 1, 1}, 1));
  mesh->PushAttribute(MakeSmart<GJxDepthPriorityPrimAttr>(kGlyphDepthPriority, 1));
  // `image` is a texture index from the lookups, not a resource number. It is not checked here, so
  // a caller has to deal with -1 itself.
  mesh->PushAttribute(MakeSmart<GJxTexturePrimAttr>(kConstraintGlyphStyle, image, std::nullopt, 1));
  if (proxy) mesh->BindModelProxy(proxy);
  // The square carries `place`, while each cell goes into the bar with 0; the identifier of the
  // square is what tells cells apart.
  cell->Add(mesh, place);
  bar.Add(cell, 0);
  return mesh;
}

// Both outlines run counter-clockwise from the lower right and stay between 0 and 1.
// `AddGlyphCell` depends on the order for its fan and on the range for its texture coordinates.
std::vector<OgmPoint3d> KQxConstraintBarUtil::GetMeshBasicPoints(bool chamfered) {
  if (!chamfered) return {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  // The cut leaves 1 - 0.106 = 0.894 on each side.
  return {{0.894, 0, 0}, {1, 0.106, 0}, {1, 0.894, 0}, {0.894, 1, 0},
          {0.106, 1, 0}, {0, 0.894, 0}, {0, 0.106, 0}, {0.106, 0, 0}};
}

std::vector<OgmPoint3d> KQxConstraintBarUtil::GetHighlightBorderPoints() {
  // Corners appear twice because each one ends two separate segments. The points must be drawn in
  // pairs: joined into one line they would also close the gaps between 0.25 and 0.75.
  return {{1, 0, 0},    {1, 0.25, 0}, {1, 0.75, 0}, {1, 1, 0},    {1, 1, 0},    {0.75, 1, 0}, {0.25, 1, 0}, {0, 1, 0},
          {0, 1, 0},    {0, 0.75, 0}, {0, 0.25, 0}, {0, 0, 0},    {0, 0, 0},    {0.25, 0, 0}, {0.75, 0, 0}, {1, 0, 0}};
}

// The scheme is asked on each call, so the result follows a change of scheme.
HWxColor KQxConstraintBarUtil::GetRelaxModeBorderColor() { return CurrentColorScheme().GetSickColor(); }

HWxColor KQxConstraintBarUtil::GetRelaxModeDimensionColor() { return CurrentColorScheme().GetReticleColor(); }
