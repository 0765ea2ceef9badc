#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGInputResolvers.h"
#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"

/// Takes two picks, of which the first kind goes to input 0 and the second to input 1; where the kinds differ they may
/// be picked in either order.
class KQxCGTwoPickBuilder : public KQxCGRequestBuilder {
 public:
  /// A curve here is one that is not straight, a surface one that is not flat.
  enum class Kind { kPoint, kLine, kPlane, kCurve, kSurface };

  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  /// Null where the picks define nothing.
  Package BuildRequest(const ZPxSelectionSet& picks) const override;

 protected:
  KQxCGTwoPickBuilder(HBxStringResource name, Kind first, Kind second)
      : KQxCGRequestBuilder(name), m_first(first), m_second(second) {}

  virtual SmartPtr<KQxCGRequest> NewRequest() const = 0;
  /// From the picks in the order of the inputs, in the space of the edited component; null where they define nothing.
  virtual std::unique_ptr<OgmEntity3d> FindPreview(const Pick& first, const Pick& second) const = 0;
  /// Whether the pair completes the feature.
  virtual bool Completes(const Pick& first, const Pick& second) const { return FindPreview(first, second) != nullptr; }
  /// What a surface input is wanted for.
  virtual KQxCGSurfaceUse SurfaceUse() const { return KQxCGSurfaceUse::kPlain; }
  /// Whether the builder works only in a part, and on picks of the edited part.
  virtual bool OnlyInEditedPart() const { return false; }

  /// The two picks in the order of the inputs; null when they are not of the two kinds.
  std::optional<std::pair<Pick, Pick>> Ordered(const Pick& a, const Pick& b) const;
  /// The first two of `picks` so ordered; null unless there are exactly two.
  std::optional<std::pair<Pick, Pick>> Ordered(const ZPxSelectionSet& picks) const {
    return picks.Count() == 2 ? Ordered(PickAt(picks, 0), PickAt(picks, 1)) : std::nullopt;
  }
  /// The box of the preview plane's two axes about its origin.
  BBox PreviewAxesBox(const ZPxSelectionSet& picks) const;

 private:
  bool IsOf(Kind kind, const Pick& pick) const;

  Kind m_first;
  Kind m_second;
};
