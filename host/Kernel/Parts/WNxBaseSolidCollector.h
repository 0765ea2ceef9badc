#pragma once

#include "host/Kernel/Graph/WNxBrowserUtil.h"

/// Stands in the browser for an imported solid, and holds what was made while that solid was being edited. It depends
/// on the solid's feature.
class WNxBaseSolidCollector : public WNxBrowserCollector {
  ZOB_CLASS(WNxBaseSolidCollector, WNxBrowserCollector);

 public:
  using WNxBrowserCollector::WNxBrowserCollector;
};
