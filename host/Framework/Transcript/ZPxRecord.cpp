/*
 * Starts a record with its document, if any, and its request name, and passes the finished line to
 * the transcript manager.
 */
#include "host/Framework/Transcript/ZPxRecord.h"

ZPxRecordWriter::ZPxRecordWriter(const ZPxSceneDoc* doc, std::u16string_view requestName) {
  const ZPxTranscriptMgr& manager = QHxUtil::GetTranscriptMgr();
  m_result = manager.BeginDocRequest(m_line, doc);
  if (!m_result.Failed()) m_result = manager.PutDocRequestName(m_line, requestName);
}

HBxResult ZPxRecordWriter::Write() const {
  HBX_TRY(m_result);
  return QHxUtil::GetTranscriptMgr().WriteLine(m_line);
}
