#pragma once

#include "host/Kernel/Graph/WNxBrowserUtil.h"

class WNxFeature;

/// Stands in the browser for what one imported file brought into the part: the collectors of its base solids, its
/// surfaces, and the work features and coordinate systems that came with them. Surface repair edits one at a time.
class WNxImportFileObjectCollector : public WNxBrowserCollector {
  ZOB_CLASS(WNxImportFileObjectCollector, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;

  /// The features that the file brought, in browser order: the surfaces that it holds itself, and what each collector
  /// of a base solid holds.
  ZObRefVect<WNxFeature> GetBaseFeatures() const;
};
