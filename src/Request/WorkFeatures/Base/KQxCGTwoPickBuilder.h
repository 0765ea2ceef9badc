#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"

/// Takes two picks, of which the first kind goes to input 0 and the second to input 1; where the kinds differ they may
/// be picked in either order.
class KQxCGTwoPickBuilder : public KQxCGRequestBuilder {
 public:
  enum class Kind { kPoint, kLine, kPlane };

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

 private:
  bool IsOf(Kind kind, const Pick& pick) const;
  /// The two picks in the order of the inputs; null when they are not of the two kinds.
  std::optional<std::pair<Pick, Pick>> Ordered(const Pick& a, const Pick& b) const;

  Kind m_first;
  Kind m_second;
};
