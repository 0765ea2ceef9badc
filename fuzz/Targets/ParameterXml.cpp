// A file of parameters, imported into a new part as "ImportParametersFromXML" imports one, and then undone.
#include "fuzz/Targets/FuzzTarget.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Requests/ZPxAppRequests.h"
#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Request/Parameters/Exchange/KQxParameters.h"

KQ_FUZZ_TARGET(ParameterXml)(std::string_view input) {
  KQxFuzz::StartSession();
  static const HBxTemporaryFolder folder;
  const auto path = folder / "fuzzed.xml";
  KQ_FUZZ_CHECK(HBxFile::Write(path, input).IsOk());
  {
    const HBxResultSuspendUserMessages messages;
    ZPxNewDocumentRequest newPart(u"Part", u"Fuzzed");
    KQ_FUZZ_CHECK(newPart.Process(nullptr).IsOk());
    ZPxSceneDoc* const part = newPart.GetDocument();
    const std::string before = part->Dump();
    KQxParameters::ImportRequest import(path.u16string());
    // A refused import leaves the part as it was.
    if (part->ProcessChangeRequest(import).Failed()) KQ_FUZZ_CHECK(part->Dump() == before);
  }
  KQxFuzz::CloseEverything();
}
