/*
 * Runs the replay and dump commands inside the test process, with their output caught in string
 * streams, and calls the library's entry point by hand. Each command test gets its own folder and
 * streams, but the open documents belong to a manager shared by the whole process and have to be
 * closed between commands. The entry point tests also change shared state, so they end by
 * attaching again.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "app/KestraleCommands.h"
#include "host/Framework/QHxUtil.h"
#include "host/Utility/HBxContextHelpManager.h"
#include "host/Utility/HBxUtil.h"
#include "src/Main/Client/KQxDefaultServerClientContext.h"
#include "src/Main/KQxEntryPoint.h"
#include "src/Main/KQxMessages.h"
#include "tests/Support/TestDocument.h"

namespace {

using testing::HasSubstr;

class Program : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the documents are closed while the temporary folder
  // still exists.
  ~Program() override { QHxUtil::GetDocManager().CloseAllDocuments(); }

  std::filesystem::path Transcript(std::string_view text) {
    EXPECT_OK(HBxFile::Write(folder / "steps.transcript", text));
    return folder / "steps.transcript";
  }

  /// What the last command printed. Its documents close, as they would with the process.
  std::string Printed() {
    QHxUtil::GetDocManager().CloseAllDocuments();
    // Leaves an empty stream behind, so the next call returns the output of later commands alone.
    return std::exchange(out, {}).str();
  }

  HBxTemporaryFolder folder;
  std::ostringstream out, errors;
  KestraleCommands commands{out, errors};
};

TEST_F(Program, DumpsOfASavedExampleWhatItsReplayPrints) {
  for (const auto& example : std::filesystem::directory_iterator("examples")) {
    if (example.path().extension() != ".transcript") continue;
    SCOPED_TRACE(example.path());
    const auto replay = [&](const std::filesystem::path& save) {
      // Each replay starts the same sequence of identifiers afresh; otherwise the two runs could
      // differ in their GUIDs and the texts would not match.
      const HBxGUIDSequence sameGuids(HBxGUID::FromName("example"));
      EXPECT_EQ(commands.Replay(example, {}, save), 0) << errors.str();
      return Printed();
    };
    const std::string printed = replay({});
    EXPECT_EQ(replay(folder / "saved"), "");
    EXPECT_EQ(commands.Dump(folder / "saved"), 0) << errors.str();
    EXPECT_EQ(Printed(), printed);
  }
}

TEST_F(Program, ReportsABadLineAndSavesNothing) {
  const auto transcript = Transcript("\"New Document\" Kind=Document\n\"New Document\" Kind=Sculpture\n");
  EXPECT_EQ(commands.Replay(transcript, {}, folder / "saved"), 1);
  EXPECT_EQ(errors.str(),
            transcript.string() + ":2: New Document: 0xE1020109 There is no kind of document named \"Sculpture\".\n");
  EXPECT_FALSE(exists(folder / "saved"));
}

TEST_F(Program, ReportsADocumentThatIsMissingOrIsNone) {
  EXPECT_EQ(commands.Dump(folder / "absent.qpd"), 1);
  EXPECT_THAT(errors.str(), HasSubstr("absent.qpd\": No such file"));
  EXPECT_EQ(commands.Replay(Transcript(""), Transcript(""), {}), 1);
  // The stream still holds the message of the failed dump, hence a search for a part of the text.
  EXPECT_THAT(errors.str(), HasSubstr("is not a Kestrale document"));
}

TEST(EntryPoint, OffersHelpOnlyWhileAttached) {
  const auto help = [] { return HBxContextHelpManager::GetInstance().Find(kDimensionOverConstrains); };
  // A thread that ends must leave the help in place; the process detach below removes it.
  EXPECT_TRUE(DllMain(KQxLoadReason::kThreadDetach));
  ASSERT_NE(help(), nullptr);
  EXPECT_EQ(std::u16string(help()->topic), u"KQ_DIM_OVERCONSTRAINED_SKETCH");
  DllMain(KQxLoadReason::kProcessDetach);
  EXPECT_EQ(help(), nullptr);
  DllMain(KQxLoadReason::kProcessAttach);
}

TEST(EntryPoint, OnlyAServerGetsTheDefaultClientContext) {
  EXPECT_EQ(KQxQHxClientContext::Get(), nullptr);
  DllMain(KQxLoadReason::kProcessDetach);
  {
    // The setting is on before the attach, which is when the context is made, and is restored at
    // the end of the block, before the final attach.
    const HBxScopedValue server(HBxSettings::Get().server, true);
    DllMain(KQxLoadReason::kProcessAttach);
    EXPECT_NE(dynamic_cast<KQxDefaultServerClientContext*>(KQxQHxClientContext::Get()), nullptr);
    DllMain(KQxLoadReason::kProcessDetach);
    EXPECT_EQ(KQxQHxClientContext::Get(), nullptr);
  }
  DllMain(KQxLoadReason::kProcessAttach);
}

}  // namespace
