#pragma once

#include "host/Framework/Requests/ZPxCompositChangeRequest.h"

/// Pastes a parameter: the first inner request creates it, and the edit and format requests that follow are pointed at
/// what that one built.
class KQxPasteParamEqnCompositeReq : public ZPxCompositChangeRequest {
 public:
  /// Which results of inner requests, besides success, let the next one run.
  enum class EContinuation { kNever, kAfterWarnings, kAfterWarningsAndErrors };

  explicit KQxPasteParamEqnCompositeReq(EContinuation continuation = EContinuation::kNever);

  HBxResult Script(ZPxSceneDoc* doc) override;

 private:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
  bool GoesOnAfter(HBxResult result) const;

  EContinuation m_continuation;
};
