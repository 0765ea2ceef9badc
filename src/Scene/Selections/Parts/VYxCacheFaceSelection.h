#pragma once

#include "src/Scene/Selections/Parts/VYxCacheBodySelection.h"
#include "src/Scene/Selections/Parts/VYxFaceSelection.h"

/// A face picked in a light-weight scene. Its exact point, and its axis or normal, are worked out on first demand from
/// where the pick ray meets the face.
class VYxCacheFaceSelection : public VYxCacheBodySelection<VYxFaceSelection> {
  ZPX_SELECTION(VYxFaceSelection, 345);

 public:
  VYxCacheFaceSelection(KQxCachedPick pick, const OQxDualCurrency& face);
  /// With a ray of its own, in world coordinates, in place of the pick's.
  VYxCacheFaceSelection(KQxCachedPick pick, const OQxDualCurrency& face, const OgmPoint3d& rayOrigin,
                        const OgmVector3d& rayDirection);

  /// Moves the closest point to where the pick ray first meets the face, from the eye. Once it has found that, or
  /// found that the ray misses, it does nothing more.
  void UpdateForInferSelection();

  std::optional<OgmVector3d> GetNormal() const override;
  std::optional<OQxAxis> GetAxis() const override;
  std::optional<OgmPoint3d> GetCenter() const override;

  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// The cached surface, else that of the face.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;

 private:
  /// The measurable types still to be worked out, the key of the cached body and the normal of a cached plane.
  void TakeCachedGeometry();
  /// Where the bounded ray meets the face, in the order found; nothing when the face's type does not allow it.
  std::optional<std::vector<OgmPoint3d>> IntersectRay();

  bool m_updatedForInference = false;
};
