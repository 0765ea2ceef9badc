#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"

class ZPxDesignView;

inline constexpr HBxGUID HBxGuidForOZxDesignViewRequests = HBxGUID::FromName("OZxDesignViewRequests");

/// Makes the framework's requests on design views.
class OZxDesignViewRequests : public OZxInterfaceFor<HBxGuidForOZxDesignViewRequests> {
 public:
  /// Views do not nest: any location but "before" puts them after the anchor. Their browser entries follow.
  virtual SmartPtr<ZPxChangeRequest> MakeReorderRequest(ZObRefVect<ZPxDesignView> views, ZObRef<ZPxDesignView> anchor,
                                                        WNxBrowserUtil::EInsertionLocationType location) const = 0;
};
