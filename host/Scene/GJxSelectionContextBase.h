#pragma once

#include "host/Scene/GJxGraphicsContext.h"
#include "host/Scene/GJxSceneContext.h"

class GJxDisplayListItem;

/// Something that a pick ray met.
struct GJxPickHit {
  /// In the order in which they are preferred.
  enum EKind { kPoint, kLine, kFace };

  GJxScenePath path;
  /// The node that drew it: the top of the path, or the node that an attribute puts in its place.
  ZObRef<GJxSceneNode> node;
  /// The innermost display item; null for what a node draws by itself.
  ZObRef<GJxDisplayListItem> item;
  EKind kind = kFace;
  /// On what was met, in world coordinates.
  OgmPoint3d point;
  /// How far along the ray, and how far beside it.
  double distance = 0;
  double miss = 0;
  /// Drawn in front of the model wherever it is.
  bool isOverlay = false;
  /// An opaque face.
  bool hides = false;
};

/// One pick: a ray, a tolerance, and a draw target that finds what of the things drawn on it the ray meets. Whatever a
/// node can render can therefore be picked.
class GJxSelectionContextBase : public GJxRenderContext {
 public:
  static constexpr double kDefaultAperture = 4;

  /// Along a ray; points and lines count within `tolerance` of it. Glyphs are sized as if that were the usual aperture.
  GJxSelectionContextBase(const HWxWorldCamera::Ray& ray, double tolerance);
  /// Through a position in a view; points and lines count within `aperture` pixels of it.
  GJxSelectionContextBase(const HWxDrawTarget& view, double x, double y, double aperture = kDefaultAperture);
  ~GJxSelectionContextBase();

  /// The ray, in world coordinates.
  const OgmPoint3d& GetPickPoint() const;
  const OgmVector3d& GetViewDirection() const;
  /// In world units, at the ray's origin. In perspective it grows with the distance from the eye.
  double GetSelectionTol() const;

  /// What the ray meets of the seen and selectable occurrences at and below `root`, one hit to an item. The best comes
  /// first: overlays; then what no face hides, points before lines before faces; then the rest from near to far.
  std::vector<GJxPickHit> Pick(GJxSceneNode& root);

 private:
  class Target;
  class Visitor;

  explicit GJxSelectionContextBase(std::unique_ptr<Target> target);

  std::unique_ptr<Target> m_target;
};
