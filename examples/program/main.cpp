// Makes a part with one block, prints the records that this wrote, and saves the part beside the program.
#include <iostream>

#include "app/KestraleSession.h"
#include "app/Requests/KestraleModelRequests.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Requests/ZPxAppRequests.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace {

// Stops at the first failure, so the file is written only once the block is in the part.
HBxResult MakeBracket(const std::filesystem::path& file) {
  ZPxNewDocumentRequest newPart(u"Part", u"Bracket");
  // No document is open yet, so the request runs without one, and the part can be fetched only
  // afterwards.
  HBX_TRY(newPart.Process(nullptr));
  ZPxSceneDoc* const part = newPart.GetDocument();
  VYxAddFeatureRequest block({.kind = u"Block", .dimensions = {u"8 cm", u"4 cm", u"1 cm"}});
  HBX_TRY(part->ProcessChangeRequest(block));
  return part->SaveAs(file);
}

}  // namespace

int main(int argc, char** argv) {
  // Declared first and so destroyed last, after the recording and the messages.
  const KestraleSession session;
  const ZPxRecording recording;
  const HBxResultSuspendUserMessages messages;
  const HBxResult result = MakeBracket(argc > 1 ? argv[1] : "Bracket.qpd");
  // Printed even after a failure, to show what was recorded.
  std::cout << recording.Text();
  if (result.Failed()) std::cerr << ToUtf8(messages.Describe(result)) << '\n';
  return result.Failed() ? 1 : 0;
}
