#pragma once

#include "src/Scene/Selections/Parts/VYxCacheBodySelection.h"
#include "src/Scene/Selections/Parts/VYxEdgePointSelections.h"

/// An edge picked in a light-weight scene.
class VYxCacheEdgeSelection : public VYxCacheBodySelection<VYxEdgeSelection> {
  ZPX_SELECTION(VYxEdgeSelection, 344);

 public:
  VYxCacheEdgeSelection(KQxCachedPick pick, const OQxDualCurrency& edge);

  /// Before inference, moves the closest point onto the edge where the pick ray passes nearest. Only once.
  void UpdateForInferSelection();

  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  void Draw(GJxGraphicsContext& context, bool highlight) override;
  /// Only along a straight edge.
  void DrawDirectionArrow(HWxDrawTarget& target) const override;
  /// The cached curve, else that of the edge.
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;

 private:
  std::optional<bool> IsFullCircleGR() const override;

  bool m_updatedForInference = false;
};

/// An end of an edge picked in a light-weight scene.
class VYxCacheVertexSelection : public VYxCacheBodySelection<VYxVertexSelection> {
  ZPX_SELECTION(VYxVertexSelection, 346);

 public:
  VYxCacheVertexSelection(KQxCachedPick pick, const OQxDualCurrency& edge, EWhichVertex which);

  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
};

/// The middle of an edge picked in a light-weight scene: that of its parameter range, not of its length.
class VYxCacheEdgeMidpointSelection : public VYxCacheBodySelection<VYxEdgeMidpointSelection> {
  ZPX_SELECTION(VYxEdgeMidpointSelection, 343);

 public:
  VYxCacheEdgeMidpointSelection(KQxCachedPick pick, const OQxDualCurrency& edge);

  NZxPathedObject OnTarget() const override;
  bool IsEqual(const ZPxSelection& other) const override;
  std::unique_ptr<OgmEntity3d> AllocOgmRep() const override;
};
