/*
 * Runs a list of inner requests as one paste and steers the later ones to the parameter that a
 * creation among them has just built. _Execute walks the list in order: it aims a request through
 * PointAt, runs it, notes the outcome, and lets GoesOnAfter decide whether the next one runs. The
 * inner results and the messages left pending are folded into one result.
 */
#include "src/Request/Parameters/Exchange/KQxPasteParamEqnCompositeReq.h"

#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Request/Parameters/Exchange/FormatExportParamReq.h"
#include "src/Request/Parameters/Exchange/KQxParameterExchangeMessages.h"
#include "src/Request/Parameters/KQxCreateParamEqnReq.h"
#include "src/Request/Parameters/KQxEditParamEqnReq.h"

namespace {

constexpr std::u16string_view kRequestName = u"Paste Parameter Equation Composite";
const ZPxRequestRegistration<KQxPasteParamEqnCompositeReq> registration{kRequestName};

// A request that is neither an edit nor a format is left alone, and a format keeps its own target
// when the parameter is not a WNxReal.
void PointAt(const ZObRef<WNxScalar>& parameter, ZPxChangeRequest& request) {
  if (auto* const edit = dynamic_cast<KQxEditParamEqnReq*>(&request)) edit->SetScalar(parameter);
  auto* const format = dynamic_cast<FormatExportParamReq*>(&request);
  if (const auto real = ZObRef<WNxReal>::DynamicCast(parameter); real && format) format->SetReal(real);
}

}  // namespace

KQxPasteParamEqnCompositeReq::KQxPasteParamEqnCompositeReq(EContinuation continuation)
    : ZPxCompositChangeRequest(kPasteParameterIdentity), m_continuation(continuation) {}

HBxResult KQxPasteParamEqnCompositeReq::_Execute(ZPxSceneDoc* doc) {
  HBxResultMessageParent messages;
  const KQxCreateParamEqnReq* creation = nullptr;
  bool anySucceeded = false;
  bool anyFailed = false;
  for (const auto& request : GetRequests()) {
    // This must come before ExecuteInner. In a list of creation, edit and format, the first pass
    // points at nothing, and the next two get the built parameter.
    if (anySucceeded && creation) PointAt(creation->GetBuiltParam(), *request);
    const HBxResult result = ExecuteInner(*request, doc);
    // Until one has succeeded, a later creation takes the place of an earlier one, and other requests keep it.
    if (const auto* const create = dynamic_cast<const KQxCreateParamEqnReq*>(request.Get()); create && !anySucceeded)
      creation = create;
    anySucceeded |= result.IsOk();
    anyFailed |= result.Failed();
    if (!GoesOnAfter(result)) break;
  }
  // Errors outrank warnings, and a pending message counts even if the results themselves were ok.
  if (anyFailed || messages.HasPending(HBxSeverity::kError)) return messages.Adopt(HBxError(kPasteParameterFailed));
  if (messages.HasPending(HBxSeverity::kWarning)) return messages.Adopt(HBxWarning(kPasteParameterWarned));
  messages.AbortMessages();
  return {};
}

bool KQxPasteParamEqnCompositeReq::GoesOnAfter(HBxResult result) const {
  if (result.IsError()) return m_continuation == EContinuation::kAfterWarningsAndErrors;
  return result.IsWarning() ? m_continuation != EContinuation::kNever : result.IsOk();
}

HBxResult KQxPasteParamEqnCompositeReq::Script(ZPxSceneDoc* doc) {
  HBX_TRY(ZPxCompositChangeRequest::Script(doc));
  return ZPxRecordWriter(doc, kRequestName).Write();
}
