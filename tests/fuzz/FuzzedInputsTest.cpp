// The seeds and the findings of the fuzz targets, run through the same code as the fuzzers run, with the checks that
// the targets make. A finding is an input that once crashed, hung or ran out of memory.
#include <gmock/gmock.h>

#include "fuzz/Targets/FuzzTarget.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/QHxUtil.h"
#include "host/Utility/HBxFile.h"
#include "tests/Support/ExpectOk.h"

namespace KQxFuzz {

// The test environment holds the session.
void StartSession() {}

void CloseEverything() {
  QHxUtil::GetDocManager().CloseAllDocuments();
  ZObTxnMgr::ClearHistory();
}

}  // namespace KQxFuzz

namespace {

class FuzzedInputs : public testing::TestWithParam<const char*> {};

TEST_P(FuzzedInputs, EndWithAnErrorOrAResult) {
  const KQxFuzz::Target target = KQxFuzz::Find(GetParam());
  ASSERT_NE(target, nullptr);
  size_t inputs = 0;
  for (const char* const folder : {"fuzz/Seeds/", "fuzz/Findings/"}) {
    const std::filesystem::path inputsOfTarget = folder + std::string(GetParam());
    if (!exists(inputsOfTarget)) continue;
    for (const auto& file : std::filesystem::directory_iterator(inputsOfTarget)) {
      SCOPED_TRACE(file.path());
      std::string bytes;
      ASSERT_OK(HBxFile::Read(file.path(), bytes));
      target(bytes);
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzedInputs,
                         testing::Values("Document", "Transcript", "Expression", "FormattedText", "ParameterXml",
                                         "Manifest", "Workbook"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
