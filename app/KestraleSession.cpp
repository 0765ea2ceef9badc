/*
 * Attaches the library at the start; at the end it closes the documents and clears the history
 * before detaching it.
 */
#include "app/KestraleSession.h"

#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/QHxUtil.h"
#include "src/Main/KQxEntryPoint.h"

KestraleSession::KestraleSession() { DllMain(KQxLoadReason::kProcessAttach); }

KestraleSession::~KestraleSession() {
  QHxUtil::GetDocManager().CloseAllDocuments();
  ZObTxnMgr::ClearHistory();
  DllMain(KQxLoadReason::kProcessDetach);
}
