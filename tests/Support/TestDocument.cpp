/*
 * Gives tests an open document and checks requests against the undo history, the transcript and
 * the file format. The session, document manager, history and transcript are shared by the whole
 * test program, so the dumps taken around a request cover all open documents and not just the one
 * it ran on. A round trip runs the request, undoes it, replays its records if asked, redoes it,
 * and saves and opens a copy, comparing dumps at each stage.
 */
#include "tests/Support/TestDocument.h"

#include "app/KestraleSession.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Requests/ZPxAppRequests.h"

namespace {

// Holds one session for the whole run. The optional delays its start until `SetUp` and ends it in
// `TearDown`, rather than during static construction and destruction.
class SessionEnvironment : public testing::Environment {
  void SetUp() override { m_session.emplace(); }
  void TearDown() override { m_session.reset(); }

  std::optional<KestraleSession> m_session;
};

// Registered during static initialization, before the tests run. GoogleTest owns the environment
// and deletes it.
const auto* const environment = testing::AddGlobalTestEnvironment(new SessionEnvironment);

std::string DumpOfAll() {
  std::string dump;
  for (const ZPxSceneDoc* const doc : QHxUtil::GetDocManager().Documents()) dump += doc->Dump();
  return dump;
}

/// Compares two dumps, and shows only the lines in which they differ.
testing::AssertionResult SameDump(const std::string& expected, const std::string& actual) {
  if (expected == actual) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure();
  const auto show = [&](const char* mark, const std::string& from, const std::string& absentIn) {
    int shown = 0;
    for (const auto& line : HBxString::Split(ToUtf16(from), u"\n")) {
      const std::string text = ToUtf8(line) + '\n';
      // A line is shown when the other dump lacks it anywhere, so lines that only moved fail the
      // comparison without being listed. The newline keeps "x = 1" from matching within "x = 12".
      // Each side shows at most six lines.
      if (absentIn.find(text) == absentIn.npos && ++shown <= 6) failure << '\n' << mark << ToUtf8(line).substr(0, 900);
    }
  };
  show("expected:", expected, actual);
  show("actual:  ", actual, expected);
  return failure;
}

testing::AssertionResult EndsWith(HBxResultCode expected, ZPxSceneDoc* doc, ZPxChangeRequest& request) {
  // Must exist before the request is processed, so that its messages can be described on failure.
  HBxResultMessageParent messages;
  const HBxResult result = doc->ProcessChangeRequest(request);
  if (result == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected " << expected << "\n  got " << result << "\n  "
                                     << ToUtf8(messages.Describe(result));
}

// Expects the request to be undone already, so that replay starts from the state the request
// started from.
void ExpectReplayGives(const std::string& dump, const std::string& records, const ZPxMadeObjects& made) {
  ASSERT_NE(records, "") << "The request wrote no record.";
  // Keeps the replayed steps apart from the caller's. In a shared history the undo loop below
  // would run on into older steps, and the caller's later redo would be lost.
  const ZObSeparateHistory aside;
  const auto failure = QHxUtil::GetTranscriptMgr().Replay(records, made);
  EXPECT_FALSE(failure) << "Replay failed: " << ToUtf8(failure->text) << '\n' << records;
  if (!failure) {
    EXPECT_TRUE(SameDump(dump, DumpOfAll())) << "after replay of\n" << records;
  }
  while (ZObTxnMgr::Undo()) {
  }
}

void RunAndCheck(ZPxSceneDoc* doc, ZPxChangeRequest& request, HBxResultCode expected, bool replay) {
  SCOPED_TRACE(ToUtf8(request.GetRequestIdentityString()));
  const ZPxRecording recording;
  // Taken before the request runs, because the replay has to start from the objects known at that
  // point.
  const ZPxMadeObjects made = QHxUtil::GetTranscriptMgr().MadeObjects();
  const HBxGUID seed = HBxGUID::Random();
  const std::string before = DumpOfAll();
  const size_t stepsBefore = ZObTxnMgr::UndoCount();
  {
    // The run and the replay draw GUIDs from the same seed, so new ids do not make their dumps
    // differ. The block ends the sequence before anything else is done.
    const HBxGUIDSequence sameGuids(seed);
    ASSERT_TRUE(EndsWith(expected, doc, request));
  }
  const std::string after = DumpOfAll();
  // A count of 3 before and 4 after gives one step to undo and redo. A request that leaves no step
  // gives 0, and both loops do nothing.
  const size_t steps = ZObTxnMgr::UndoCount() - stepsBefore;

  for (size_t i = 0; i < steps; ++i) ZObTxnMgr::Undo();
  EXPECT_TRUE(SameDump(before, DumpOfAll())) << "after undo";
  if (replay) {
    const HBxGUIDSequence sameGuids(seed);
    ExpectReplayGives(after, recording.Text(), made);
  }
  for (size_t i = 0; i < steps; ++i) ZObTxnMgr::Redo();
  EXPECT_TRUE(SameDump(after, DumpOfAll())) << "after redo";
  ExpectSurvivesSaveAndOpen(doc);
}

}  // namespace

TestDocument::TestDocument(std::u16string_view kind, std::u16string_view name) {
  ZPxNewDocumentRequest request{std::u16string(kind), std::u16string(name)};
  EXPECT_OK(request.Process(nullptr));
  m_doc = request.GetDocument();
}

TestDocument::~TestDocument() {
  ZPxDocManager& documents = QHxUtil::GetDocManager();
  documents.CloseDocument(m_doc);
  // The history is shared between documents, so it is cleared only when the last one has closed.
  if (documents.Documents().empty()) ZObTxnMgr::ClearHistory();
}

void TestDocument::Undo() { EXPECT_OK(ZPxUndoRequest().Process(nullptr)); }

void TestDocument::Redo() { EXPECT_OK(ZPxRedoRequest().Process(nullptr)); }

HBxResult TestDocument::Replay(std::string_view records) const {
  QHxUtil::GetDocManager().SetActiveDocument(m_doc);
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  const auto failure = transcript.Replay(records, transcript.MadeObjects());
  if (!failure) return {};
  // Posted as well as returned, so that the text of the failure is not lost with the bare result.
  HBxResultMessageParent::Post({failure->result, failure->text});
  return failure->result;
}

void TestDocument::Reopen() {
  // A document without a path goes into the test's folder under its own name; one that has a path
  // is saved there again.
  const auto path = m_doc->GetPathName().empty() ? m_folder / (m_doc->GetName() + m_doc->GetDocTemplate().Extension())
                                                 : m_doc->GetPathName();
  ASSERT_OK(m_doc->SaveAs(path));
  ZPxDocManager& documents = QHxUtil::GetDocManager();
  // The member is cleared before the close, so it does not point to a closed document if opening
  // then fails.
  documents.CloseDocument(std::exchange(m_doc, nullptr));
  ASSERT_OK(documents.OpenDocument(path, m_doc));
}

void ExpectRoundTrip(ZPxSceneDoc* doc, ZPxChangeRequest& request, HBxResultCode expected) {
  RunAndCheck(doc, request, expected, true);
}

void ExpectUndoable(ZPxSceneDoc* doc, ZPxChangeRequest& request, HBxResultCode expected) {
  RunAndCheck(doc, request, expected, false);
}

void ExpectRefused(ZPxSceneDoc* doc, ZPxChangeRequest& request, HBxResultCode code) {
  SCOPED_TRACE(ToUtf8(request.GetRequestIdentityString()));
  const ZPxRecording recording;
  const std::string before = DumpOfAll();
  const size_t steps = ZObTxnMgr::UndoCount();
  EXPECT_TRUE(EndsWith(code, doc, request));
  EXPECT_TRUE(SameDump(before, DumpOfAll()));
  // Also catches steps that cancel each other out and so leave the dump unchanged.
  EXPECT_EQ(ZObTxnMgr::UndoCount(), steps);
  EXPECT_EQ(recording.Text(), "");
}

void ExpectSurvivesSaveAndOpen(ZPxSceneDoc* doc) {
  ZPxDocManager& documents = QHxUtil::GetDocManager();
  ZPxSceneDoc* const active = documents.GetActiveDocument();
  const HBxTemporaryFolder folder;
  const auto path = folder / (u"Copy" + doc->GetDocTemplate().Extension());
  ZPxSceneDoc* copy = nullptr;
  ASSERT_OK(doc->SaveCopyAs(path));
  ASSERT_OK(documents.OpenDocument(path, copy));
  EXPECT_TRUE(SameDump(doc->Dump(), copy->Dump())) << "after save and open";
  // Closed before `folder` goes out of scope, and the document that was active is then made active
  // again, whatever opening the copy did to that.
  documents.CloseDocument(copy);
  documents.SetActiveDocument(active);
}
