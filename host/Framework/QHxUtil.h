#pragma once

#include "host/Utility/HBxResult.h"

class ZPxChangeRequest;
class ZPxDocManager;
class ZPxTranscriptMgr;

/// The way to the application's managers.
class QHxUtil {
 public:
  static ZPxDocManager& GetDocManager();
  static ZPxTranscriptMgr& GetTranscriptMgr();

  /// The read-only edition runs no request that edits.
  static bool CanExecuteRequest(const ZPxChangeRequest& request);
  /// Posts the refusal of a request that cannot be executed.
  static HBxResult CannotExecuteRequest(const ZPxChangeRequest& request);
};
