/*
 * Makes the application object and its two managers on first use, and answers from them whether
 * requests must register what they make and whether a request may run at all. A refused request
 * gets an error that carries its own name.
 */
#include "host/Framework/QHxApp.h"

#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Utility/HBxUtil.h"

// These three are never destroyed: static objects of other libraries use them until the very end.

QHxApp* QHxApp::Get() {
  static auto* const app = new QHxApp;
  return app;
}

ZPxDocManager& QHxUtil::GetDocManager() {
  static auto& manager = *new ZPxDocManager;
  return manager;
}

ZPxTranscriptMgr& QHxUtil::GetTranscriptMgr() {
  static auto& manager = *new ZPxTranscriptMgr;
  return manager;
}

bool QHxApp::TranscriptingOn() {
  const ZPxTranscriptMgr& manager = QHxUtil::GetTranscriptMgr();
  return manager.IsRecording() || manager.IsReplaying();
}

bool QHxUtil::CanExecuteRequest(const ZPxChangeRequest& request) {
  // The request is asked only when `IsNovicor` holds; one that needs no transaction still passes
  // then.
  return !HBxUtil::IsNovicor() || !request.NeedsTransaction();
}

HBxResult QHxUtil::CannotExecuteRequest(const ZPxChangeRequest& request) {
  return HBxError(kRequestNotAllowed, request.GetRequestIdentityString());
}
