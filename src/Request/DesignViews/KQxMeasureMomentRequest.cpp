/*
 * Runs the computation of a moment data object as a request, and records the run by its name
 * alone. As the record carries no data, reading one back only marks the request as replayed, which
 * lets a null pointer through validation and makes the run do nothing.
 */
#include "src/Request/DesignViews/KQxMeasureMomentRequest.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "src/Main/KQxMessages.h"
#include "src/Main/Measure/KQxMeasureMessages.h"
#include "src/Main/Measure/KQxMomentData.h"

namespace {

constexpr char16_t kRequestName[] = u"Create Moment";

const ZPxRequestRegistration<KQxMeasureMomentRequest> registration{kRequestName};

}  // namespace

KQxMeasureMomentRequest::KQxMeasureMomentRequest(KQxMomentData* data)
    // The host names the request by the text of its measuring commands.
    : ZPxNoTxnRequest(kMeasureDistance), m_data(data) {}

HBxResult KQxMeasureMomentRequest::ValidateInputs(ZPxSceneDoc*) {
  return m_data || m_replayed ? HBxResult() : HBxError(kInvalidInput);
}

HBxResult KQxMeasureMomentRequest::_Execute(ZPxSceneDoc*) {
  if (!m_replayed && m_data) m_data->Compute();
  return {};
}

HBxResult KQxMeasureMomentRequest::Script(ZPxSceneDoc* doc) { return ZPxRecordWriter(doc, kRequestName).Write(); }

HBxResult KQxMeasureMomentRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string&) {
  // The line is not parsed, since Script writes no entries.
  m_replayed = true;
  return {};
}
