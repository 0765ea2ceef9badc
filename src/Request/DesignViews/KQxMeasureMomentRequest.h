#pragma once

#include "host/Framework/Requests/ZPxChangeRequest.h"

class KQxMomentData;

/// Computes the section properties of a moment data object, without a transaction. A replayed record computes
/// nothing: the data it was made for belongs to a dialog that is gone.
class KQxMeasureMomentRequest : public ZPxNoTxnRequest {
 public:
  /// The data is not owned, and must outlive the request's run.
  explicit KQxMeasureMomentRequest(KQxMomentData* data = nullptr);

  /// Refuses a request without data that was not read from a transcript.
  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  KQxMomentData* m_data;
  bool m_replayed = false;
};
