/*
 * Carries out the program's commands through the document and transcript managers, with results on
 * one stream and errors on the other. Steps that can fail run inside Attempt, which prints the
 * error and answers false, and the command then ends with a failing exit status.
 */
#include "app/KestraleCommands.h"

#include <cstdlib>
#include <ostream>

#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Framework/ZPxMessages.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace {

std::string Explain(HBxResult result, std::u16string_view text) {
  // The code is padded to eight hexadecimal digits, so 0x1F is printed as 0x0000001F.
  return ToUtf8(HBxFormat(u"0x{:08X} {}\n", result.Code().value, text));
}

}  // namespace

bool KestraleCommands::Attempt(auto&& step) {
  // Must exist before the step runs, since it is asked afterwards to describe the result.
  const HBxResultSuspendUserMessages messages;
  const HBxResult result = HBxCatch(step);
  if (result.Failed()) m_errors << "kestrale: " << Explain(result, messages.Describe(result));
  return !result.Failed();
}

int KestraleCommands::Replay(const std::filesystem::path& transcript, const std::filesystem::path& open,
                             const std::filesystem::path& save) {
  ZPxDocManager& documents = QHxUtil::GetDocManager();
  ZPxSceneDoc* document = nullptr;
  std::string text;
  // The transcript is read first, so an unreadable one ends the command before any document is
  // opened.
  if (!Attempt([&] { return HBxFile::Read(transcript, text); })) return EXIT_FAILURE;
  if (!open.empty() && !Attempt([&] { return documents.OpenDocument(open, document); })) return EXIT_FAILURE;

  // A value here means failure, and nothing is saved or printed from the document then. The
  // message starts with the file and line, and names the request if there is one.
  if (const auto failure = QHxUtil::GetTranscriptMgr().Replay(text)) {
    m_errors << transcript.native() << ':' << failure->line << ": " << ToUtf8(failure->request)
             << (failure->request.empty() ? "" : ": ") << Explain(failure->result, failure->text);
    return EXIT_FAILURE;
  }

  const bool delivered = Attempt([&] {
    // Asked for afresh, because the transcript may have made or opened another document than the
    // one opened above.
    document = documents.GetActiveDocument();
    if (!document) return HBxError(kDocumentNeeded);
    if (!save.empty()) return document->SaveAs(save);
    m_out << document->Dump();
    return HBxResult();
  });
  return delivered ? EXIT_SUCCESS : EXIT_FAILURE;
}

int KestraleCommands::Dump(const std::filesystem::path& path) {
  ZPxSceneDoc* document = nullptr;
  if (!Attempt([&] { return QHxUtil::GetDocManager().OpenDocument(path, document); })) return EXIT_FAILURE;
  m_out << document->Dump();
  return EXIT_SUCCESS;
}

int KestraleCommands::ListRequests() {
  for (const auto& name : QHxUtil::GetTranscriptMgr().RequestNames()) m_out << ToUtf8(name) << '\n';
  return EXIT_SUCCESS;
}
