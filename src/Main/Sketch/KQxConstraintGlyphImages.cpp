#include "src/Main/Sketch/KQxConstraintPair.h"

namespace {

/// Each is followed by its highlighted form.
enum Image : int32_t {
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
  kOnFaceImage = 5023,
};

constexpr uint32_t kFirstOriginSubType = 2;
constexpr uint32_t kLastOriginSubType = 7;
constexpr int32_t kFormsPerImage = 2;

template <class Kind>
int32_t Find(const std::map<Kind, Image>& images, Kind kind, bool highlighted) {
  const auto found = images.find(kind);
  return found == images.end() ? kNoImage : found->second + highlighted;
}

}  // namespace

int32_t GetConstraintGlyphImage(WNxConstraint2::Type kind, bool highlighted) {
  using enum WNxConstraint2::Type;
  static const std::map<WNxConstraint2::Type, Image> images = {{kGround, kGroundImage},
                                                               {kHorizontal, kHorizontalImage},
                                                               {kVertical, kVerticalImage},
                                                               {kParallel, kParallelImage},
                                                               {kPerpendicular, kPerpendicularImage},
                                                               {kColinear, kColinearImage},
                                                               {kMidPoint, kCoincidentImage},
                                                               {kEqualLength, kEqualImage},
                                                               {kConcentric, kConcentricImage},
                                                               {kTangent, kTangentImage},
                                                               {kEqualRadius, kEqualImage},
                                                               {kEqualX, kVerticalImage},
                                                               {kEqualY, kHorizontalImage},
                                                               {kSymmetry, kSymmetryImage},
                                                               {kCoincident, kCoincidentImage},
                                                               {kDependent, kTangentImage},
                                                               {kEqualDistance, kEqualImage},
                                                               {kPattern, kPatternImage},
                                                               {kNormal, kPerpendicularImage},
                                                               {kSmooth, kSmoothImage},
                                                               {kReference, kReferenceImage}};
  return Find(images, kind, highlighted);
}

int32_t GetConstraint3GlyphImage(WNxConstraint3::Type kind, bool highlighted, uint32_t subType) {
  using enum WNxConstraint3::Type;
  static const std::map<WNxConstraint3::Type, Image> images = {{kGround, kGroundImage},
                                                               {kCoincident, kCoincidentImage},
                                                               {kOnReference, kCoincidentImage},
                                                               {kTangent, kTangentImage},
                                                               {kParallel, kParallelImage},
                                                               {kPerpendicular, kPerpendicularImage},
                                                               {kColinear, kColinearImage},
                                                               {kSymmetry, kSymmetryImage},
                                                               {kSmooth, kSmoothImage},
                                                               {kCurveOnSurface, kOnSurfaceImage},
                                                               {kReference, kReferenceImage},
                                                               {kMidPoint, kCoincidentImage},
                                                               {kEqual, kEqualImage}};
  if ((kind == kCoincident || kind == kOnReference) && subType == WNxConstraint3::kOnFaceSubType) {
    return kOnFaceImage + highlighted;
  }
  if (kind == kParallel && subType >= kFirstOriginSubType && subType <= kLastOriginSubType) {
    return kParallelToOriginImage + (subType - kFirstOriginSubType) * kFormsPerImage + highlighted;
  }
  return Find(images, kind, highlighted);
}
