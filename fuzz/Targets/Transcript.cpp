// A transcript, replayed into no open document as `kestrale replay` does: every request that it names runs.
#include "fuzz/Targets/FuzzTarget.h"
#include "host/Framework/QHxUtil.h"
#include "host/Framework/Transcript/ZPxTranscriptMgr.h"
#include "host/Utility/HBxResultMessageParent.h"

KQ_FUZZ_TARGET(Transcript)(std::string_view input) {
  KQxFuzz::StartSession();
  {
    const HBxResultSuspendUserMessages messages;
    const auto failure = QHxUtil::GetTranscriptMgr().Replay(input);
    // A failure points at a line of the input, or at none.
    if (failure) KQ_FUZZ_CHECK(failure->line <= 1 + size_t(std::count(input.begin(), input.end(), '\n')));
  }
  KQxFuzz::CloseEverything();
}
