/*
 * Declares the request that sets one parameter's visibility and can be written to and restored
 * from a transcript.
 */
#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class WNxScalar;

/// Shows or hides one parameter.
class JTxParamVisibilityReq : public ZPxChangeRequest {
 public:
  // A request built from the defaults fails ValidateInputs until it has a parameter.
  explicit JTxParamVisibilityReq(ZObRef<WNxScalar> parameter = {}, bool visible = false);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<WNxScalar> m_parameter;
  bool m_visible;
};
