#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Kernel/Graph/WNxNode.h"

class WNxUCS;

inline constexpr HBxGUID HBxGuidForOZxUCSUtil = HBxGUID::FromName("OZxUCSUtil");

/// The service through which other libraries find the user coordinate systems of a component, and ask whether one
/// may be edited now.
class OZxUCSUtil : public OZxInterfaceFor<HBxGuidForOZxUCSUtil> {
 public:
  /// Appends those of the fragment to `found`; true when there are some.
  virtual bool GetUCSs(const ZObRef<WNxFragment>& fragment, WNxNodes& found) const = 0;
  /// The first of that exact name; null when there is none.
  virtual ZObRef<WNxUCS> FindUCS(const ZObRef<WNxFragment>& fragment, const std::u16string& name) const = 0;
  /// Whether the user may edit, or delete, the system now.
  virtual bool CanEditUCS(const ZObRef<WNxUCS>& ucs) const = 0;
};
