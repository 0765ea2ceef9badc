// A document file, opened as `kestrale dump` opens one. The input is sealed with the right checksum first, so that
// the fuzzer reaches the header, the classes and the objects behind it rather than the check that guards them.
#include "fuzz/Targets/FuzzTarget.h"
#include "host/Database/ZObFile.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"

KQ_FUZZ_TARGET(Document)(std::string_view input) {
  KQxFuzz::StartSession();
  static const HBxTemporaryFolder folder;
  std::string bytes(input);
  ZObFile::Seal(bytes);
  const auto path = folder / "fuzzed.qpd";
  KQ_FUZZ_CHECK(HBxFile::Write(path, bytes).IsOk());

  const HBxResultSuspendUserMessages messages;
  ZPxSceneDoc* document = nullptr;
  if (QHxUtil::GetDocManager().OpenDocument(path, document).IsOk()) {
    KQ_FUZZ_CHECK(document != nullptr);
    // A document that opened can be shown and saved again.
    document->Dump();
    (void)document->SaveCopyAs(folder / "again.qpd");
  }
  KQxFuzz::CloseEverything();
}
