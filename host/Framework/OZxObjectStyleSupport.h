#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class WNxObject;
class ZPxStyle;

inline constexpr HBxGUID HBxGuidForOZxObjectStyleSupport = HBxGUID::FromName("OZxObjectStyleSupport");

/// The service of a document whose objects follow styles and lie on layers. Parts and assemblies have none.
class OZxObjectStyleSupport : public OZxInterfaceFor<HBxGuidForOZxObjectStyleSupport> {
 public:
  /// The request that makes the object follow `style`, in place of whichever of that collection it follows now.
  virtual SmartPtr<ZPxChangeRequest> MakeAssignStyleRequest(const ZObRef<WNxObject>& object,
                                                            std::string_view collection,
                                                            const ZObRef<ZPxStyle>& style) = 0;
};
