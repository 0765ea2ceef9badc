/*
 * Drives every request through its steps, with the transaction and the transcript around them.
 * `Process` is the full course: permission, transaction, steps, commit, records. `Execute` takes
 * that course too, unless it can join a transaction that is already running, when it runs the bare
 * steps. The pointer to the outermost request tells the two situations apart and keeps inner
 * requests from being recorded a second time.
 */
#include "host/Framework/Requests/ZPxChangeRequest.h"

#include <optional>

#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/OZxQMTUtil.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Utility/HBxScope.h"

namespace {

constinit const ZPxChangeRequest* outermost = nullptr;

}  // namespace

const ZPxChangeRequest* ZPxExecutingRequest() { return outermost; }

void ZPxRegisterRequest(const CRuntimeClass& requestClass, std::u16string_view name) {
  QHxUtil::GetTranscriptMgr().RegisterRequest(requestClass, name);
}

HBxResult ZPxChangeRequest::Execute(ZPxSceneDoc* doc) {
  // Inside an outer request that has no transaction, one that needs a transaction must still open
  // its own, so being nested is not enough to join.
  if (!outermost || (NeedsTransaction() && !ZObTxnMgr::IsOpen())) return Process(doc);
  return RunSteps(doc, false);
}

HBxResult ZPxChangeRequest::Process(ZPxSceneDoc* doc) {
  if (!QHxUtil::CanExecuteRequest(*this)) return QHxUtil::CannotExecuteRequest(*this);
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  // Must be read before the next line sets `outermost`, after which it would be false for every
  // request.
  const bool recorded = !outermost && transcript.GetAllowTranscriptWrites();
  const HBxScopedValue running(outermost, outermost ? outermost : this);
  const auto current = transcript.WithCurrentDocument(doc);
  const uint32_t madeBefore = transcript.GetCurRefRequestId();

  std::optional<ZObTxn> txn;
  if (NeedsTransaction()) txn.emplace(GetRequestIdentityString());
  std::vector<std::u16string> records;
  const HBxResult result = HBxCatch([&] {
    const HBxResult ran = recorded ? RunAndScript(doc, records) : RunSteps(doc, true);
    if (txn && !ran.Failed()) txn->Prepare();
    return ran;
  });

  // What leaves no record must leave no number either, or a replay would count differently.
  if (result.Failed() || (recorded && records.empty())) transcript.ForgetRefsAfter(madeBefore);
  if (result.Failed()) {
    // The transaction is still open here and ends uncommitted when `txn` goes out of scope on
    // return, so the request can still look at what it made.
    OnPreAbortTxn();
    return result;
  }
  // Records follow the commit, so a step that did not go through leaves none.
  if (txn) txn->Commit();
  transcript.WriteRecords(records, NeedsTransaction());
  return result;
}

HBxResult ZPxChangeRequest::RunAndScript(ZPxSceneDoc* doc, std::vector<std::u16string>& records) {
  const auto collecting = QHxUtil::GetTranscriptMgr().CollectRecords(records);
  const HBxResult result = RunSteps(doc, true);
  // A failed run returns here without being scripted. A warning goes on, and is still the result
  // after `Script` succeeds.
  HBX_TRY(result);
  HBX_TRY(Script(doc));
  return result;
}

HBxResult ZPxChangeRequest::RunSteps(ZPxSceneDoc* doc, bool cacheInputs) {
  if (!doc && NeedsDocument()) return HBxError(kDocumentNeeded);
  HBxResult outcome;
  // Keeps the first result that is not plain success. If `_PreExecute` and `_Execute` both warn,
  // the warning of `_PreExecute` is returned; a later failure is returned in place of either.
  const auto note = [&](HBxResult result) {
    if (outcome.IsOk()) outcome = result;
    return result;
  };
  HBX_TRY(note(ValidateInputs(doc)));
  if (cacheInputs) HBX_TRY(note(CacheInputStrings(doc)));
  HBX_TRY(note(_PreExecute(doc)));
  HBX_TRY(note(_PreMemberExecute(doc)));
  HBX_TRY(note(_Execute(doc)));
  HBX_TRY(note(_PostMemberExecute(doc)));
  HBX_TRY(note(_PostExecute(doc)));
  return outcome;
}
