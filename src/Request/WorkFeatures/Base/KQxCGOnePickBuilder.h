#pragma once

#include "src/Request/WorkFeatures/Base/KQxCGRequestBuilder.h"

/// Completes the feature with its first pick, and refuses any other.
class KQxCGOnePickBuilder : public KQxCGRequestBuilder {
 public:
  SelectionUsability CanUseSelection(const Pick& pick, const ZPxSelectionSet& held) const override;
  std::unique_ptr<OgmEntity3d> BuildRep(const ZPxSelectionSet& picks) const override;
  Package BuildRequest(const ZPxSelectionSet& picks) const override;

 protected:
  using KQxCGRequestBuilder::KQxCGRequestBuilder;

  /// Null for a pick that is not this builder's.
  virtual SmartPtr<KQxCGRequest> MakeRequest(const Pick& pick) const = 0;
  /// What is shown while picking, in the space of the edited component.
  virtual std::unique_ptr<OgmEntity3d> FindPreview(const Pick& pick) const = 0;
  /// What the package shows; by default the same.
  virtual std::unique_ptr<OgmEntity3d> FindPackagePreview(const Pick& pick) const { return FindPreview(pick); }
};
