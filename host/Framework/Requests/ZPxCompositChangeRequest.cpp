/*
 * Runs a list of requests as one step and gathers their records as it goes. Each inner request is
 * processed and scripted at once into `m_records`, and the composite's own `Script` later only
 * copies those lines to the transcript. Aborts and questions about changed documents are passed on
 * to every inner request.
 */
#include "host/Framework/Requests/ZPxCompositChangeRequest.h"

#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"

bool ZPxCompositChangeRequest::AddRequest(SmartPtr<ZPxChangeRequest> request) {
  if (!request) return false;
  m_requests.push_back(std::move(request));
  return true;
}

bool ZPxCompositChangeRequest::RemoveRequest(const ZPxChangeRequest* request) {
  // Removes every entry for that request, should it have been added twice.
  return std::erase(m_requests, request) > 0;
}

HBxResult ZPxCompositChangeRequest::_PreExecute(ZPxSceneDoc*) {
  m_records.clear();
  return {};
}

HBxResult ZPxCompositChangeRequest::_Execute(ZPxSceneDoc* doc) {
  HBxResult outcome;
  // Loops over a copy, which keeps the requests alive and the iteration valid even if the list
  // changes while one of them runs.
  for (const auto& request : Requests(m_requests)) {
    const HBxResult result = ExecuteInner(*request, doc);
    HBX_TRY(result);
    if (outcome.IsOk()) outcome = result;
  }
  return outcome;
}

HBxResult ZPxCompositChangeRequest::ExecuteInner(ZPxChangeRequest& request, ZPxSceneDoc* doc) {
  // `Process` and not `Execute`, so that a failure takes back this request's changes alone. As the
  // composite is already running, `Process` records nothing, and the scripting is done below.
  const HBxResult result = request.Process(doc);
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  if (result.Failed() || !transcript.GetAllowTranscriptWrites()) return result;

  // Now, while what it names still exists: a later request may delete it.
  const auto collecting = transcript.CollectRecords(m_records);
  HBX_TRY(request.Script(doc));
  return result;
}

HBxResult ZPxCompositChangeRequest::Script(ZPxSceneDoc*) {
  for (const auto& record : m_records) HBX_TRY(QHxUtil::GetTranscriptMgr().WriteLine(record));
  return {};
}

void ZPxCompositChangeRequest::OnPreAbortTxn() {
  for (const auto& request : m_requests) request->OnPreAbortTxn();
}

void ZPxCompositChangeRequest::GetOtherChangedDocuments(ZPxSceneDoc* doc, std::vector<ZPxSceneDoc*>& documents) {
  for (const auto& request : m_requests) request->GetOtherChangedDocuments(doc, documents);
}
