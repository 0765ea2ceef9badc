#pragma once

#include "host/Database/ZObRef.h"
#include "host/Utility/SmartPtr.h"

class ZPxSelection;

/// Answers for the results of matched interfaces, through the assembly library's service. Without the service there
/// is no selection, no result, and nothing may be done.
class KQxInterfaceResultSelectUtil {
 public:
  static SmartPtr<ZPxSelection> CreateSelection(const ZObRefBase& result);
  static bool IsInterfaceResultSel(const ZPxSelection& selection);
  static bool CanEditInterfaceResult(const ZPxSelection& selection);
  static bool CanSuppressInterfaceResult(const ZPxSelection& selection);
  static ZObRefBase GetInterfaceResult(const ZPxSelection& selection);
};
