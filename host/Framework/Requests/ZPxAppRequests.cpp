/*
 * Carries out the requests that make a document and that undo or redo a step, none of which runs
 * in a transaction of its own. Each hands its work to a manager and writes its record under the
 * name it is registered with here, so the two spellings must stay equal for a replay to find the
 * class.
 */
#include "host/Framework/Requests/ZPxAppRequests.h"

#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Transcript/ZPxRecord.h"
#include "host/Framework/ZPxMessages.h"

namespace {

const ZPxRequestRegistration<ZPxNewDocumentRequest> newDocument{u"New Document"};
const ZPxRequestRegistration<ZPxUndoRequest> undo{u"Undo"};
const ZPxRequestRegistration<ZPxRedoRequest> redo{u"Redo"};

}  // namespace

ZPxNewDocumentRequest::ZPxNewDocumentRequest(std::u16string kind, std::u16string name)
    : ZPxAppRequest(kNewDocumentIdentity), m_kind(std::move(kind)), m_name(std::move(name)) {}

HBxResult ZPxNewDocumentRequest::_Execute(ZPxSceneDoc*) {
  return QHxUtil::GetDocManager().NewDocument(m_kind, m_name, m_document);
}

HBxResult ZPxNewDocumentRequest::Script(ZPxSceneDoc*) {
  // Writes the name the document really got, not the one asked for, which may be empty.
  // `m_document` is null until `_Execute` has succeeded, so this must not be called before.
  return ZPxRecordWriter(nullptr, u"New Document").Put(u"Kind", m_kind).Put(u"Name", m_document->GetName()).Write();
}

HBxResult ZPxNewDocumentRequest::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  return ZPxRecordReader(line).Get(u"Kind", m_kind).Optional(u"Name", m_name).Result();
}

ZPxUndoRequest::ZPxUndoRequest() : ZPxAppRequest(kUndoIdentity) {}

HBxResult ZPxUndoRequest::_Execute(ZPxSceneDoc*) { return ZObTxnMgr::Undo() ? HBxResult() : HBxError(kNothingToUndo); }

HBxResult ZPxUndoRequest::Script(ZPxSceneDoc*) { return ZPxRecordWriter(nullptr, u"Undo").Write(); }

ZPxRedoRequest::ZPxRedoRequest() : ZPxAppRequest(kRedoIdentity) {}

HBxResult ZPxRedoRequest::_Execute(ZPxSceneDoc*) { return ZObTxnMgr::Redo() ? HBxResult() : HBxError(kNothingToRedo); }

HBxResult ZPxRedoRequest::Script(ZPxSceneDoc*) { return ZPxRecordWriter(nullptr, u"Redo").Write(); }
