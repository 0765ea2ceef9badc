#pragma once

#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxConstraint.h"
#include "host/Kernel/Parts/WNxMeshBody.h"

/// An imported mesh as a feature of a part: it makes one or more mesh bodies, which hold their triangles themselves.
class WNxMeshFeature : public WNxDirectedConstraint {
  ZOB_CLASS(WNxMeshFeature, WNxDirectedConstraint);

 public:
  WNxMeshFeature(ZObRef<WNxFragment> fragment, const ZObRefVect<WNxMeshBody>& bodies);

  /// In the order they were given.
  ZObRefVect<WNxMeshBody> GetMeshBodies() const;

  /// The bodies hold their triangles themselves; each hears that the feature was edited.
  HBxResult Compute(WNxComputeContext&) override;

 protected:
  void OnNotComputed() override;

 private:
  WNxMeshFeature() = default;
  void TellBodies();
};

/// Gathers mesh features in the browser.
class WNxMeshFolder : public WNxBrowserCollector {
  ZOB_CLASS(WNxMeshFolder, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;
};
