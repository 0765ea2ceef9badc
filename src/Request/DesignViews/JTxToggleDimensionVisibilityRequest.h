#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Kernel/Graph/WNxNode.h"

/// Shows or hides the dimensions and constraint glyphs of whole sketches, planar or 3-D.
class JTxToggleDimensionVisibilityRequest : public ZPxChangeRequest {
 public:
  explicit JTxToggleDimensionVisibilityRequest(WNxNodes sketches = {}, bool show = false);

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  WNxNodes m_sketches;
  bool m_show;
};
