#pragma once

#include "src/Scene/Selections/Parts/VYxCacheBodySelection.h"
#include "src/Scene/Selections/Parts/VYxVectorSelections.h"

/// The direction of a straight edge picked in a light-weight scene, from its cached curve.
class VYxCachedEdgeVectorSelection : public VYxCacheBodySelection<VYxEdgeVectorSelection> {
  ZPX_SELECTION(VYxEdgeVectorSelection, 347);

 public:
  VYxCachedEdgeVectorSelection(KQxCachedPick pick, const OQxDualCurrency& edge, bool flipped, bool showRotation);

  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override { return BuildOgmRep(); }

 private:
  /// From the back of the arrow to its front; none unless the cached curve is straight.
  std::optional<OgmLineSeg3d> Run() const;
};

/// The normal of a planar face picked in a light-weight scene, from its cached plane.
class VYxCachedFaceNormalSelection : public VYxCacheBodySelection<VYxFaceNormalSelection> {
  ZPX_SELECTION(VYxFaceNormalSelection, 348);

 public:
  VYxCachedFaceNormalSelection(KQxCachedPick pick, const OQxDualCurrency& face, bool flipped, bool showRotation);

  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override { return BuildOgmRep(); }
};
