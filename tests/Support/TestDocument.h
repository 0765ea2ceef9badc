#pragma once

#include <string>

#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Utility/HBxFile.h"
#include "tests/Support/ExpectOk.h"

/// A new document that is open, and records a transcript, until the end of the scope.
class TestDocument {
 public:
  explicit TestDocument(std::u16string_view kind = ZPxDocManager::kPlainKind, std::u16string_view name = {});
  TestDocument(const TestDocument&) = delete;
  virtual ~TestDocument();

  ZPxSceneDoc* Doc() const { return m_doc; }
  operator ZPxSceneDoc*() const { return m_doc; }
  ZPxSceneDoc* operator->() const { return m_doc; }
  ZObDatabase& Database() const { return *m_doc->GetZObDb(); }
  ZObSegment& Segment() const { return Database().MainSegment(); }
  std::string Dump() const { return m_doc->Dump(); }

  HBxResult Run(ZPxChangeRequest& request) const { return m_doc->ProcessChangeRequest(request); }
  HBxResult Run(ZPxChangeRequest&& request) const { return Run(request); }
  /// These fail the test when there is nothing to undo or redo.
  static void Undo();
  static void Redo();

  /// The records since the document was made, from "New Document" on.
  const std::string& Transcript() const { return m_recording.Text(); }
  /// Replays records into the open documents, with this one active.
  HBxResult Replay(std::string_view records) const;

  /// A folder for the files of the test.
  const HBxTemporaryFolder& Folder() const { return m_folder; }
  /// Saves, closes and opens again. Stored references into the document find their targets only from another one.
  void Reopen();

 private:
  ZPxRecording m_recording;
  HBxTemporaryFolder m_folder;
  ZPxSceneDoc* m_doc = nullptr;
};

/// Runs the request, which must end with `expected`. Then undo must give the earlier dump of all open documents; and
/// replaying its records, redo, and save and open must each give the later one. What the request made stays valid.
void ExpectRoundTrip(ZPxSceneDoc* doc, ZPxChangeRequest& request, HBxResultCode expected = {});
/// The same without the replay, for a request that is not recorded.
void ExpectUndoable(ZPxSceneDoc* doc, ZPxChangeRequest& request, HBxResultCode expected = {});
/// The request must fail with `code`, and leave the documents, the history and the transcript as they were.
void ExpectRefused(ZPxSceneDoc* doc, ZPxChangeRequest& request, HBxResultCode code);
void ExpectSurvivesSaveAndOpen(ZPxSceneDoc* doc);

inline void ExpectRoundTrip(ZPxSceneDoc* doc, ZPxChangeRequest&& request, HBxResultCode expected = {}) {
  ExpectRoundTrip(doc, request, expected);
}
inline void ExpectUndoable(ZPxSceneDoc* doc, ZPxChangeRequest&& request, HBxResultCode expected = {}) {
  ExpectUndoable(doc, request, expected);
}
inline void ExpectRefused(ZPxSceneDoc* doc, ZPxChangeRequest&& request, HBxResultCode code) {
  ExpectRefused(doc, request, code);
}
