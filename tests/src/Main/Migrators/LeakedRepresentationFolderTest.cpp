#include <gmock/gmock.h>

#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObFile.h"
#include "host/Database/ZObStream.h"
#include "src/Main/Browser/ModelStates/KQxRepresentationFolderEntry.h"
#include "tests/Support/TestAssembly.h"

namespace {

size_t Folders(const TestDocument& doc) {
  const std::string dump = doc.Dump();
  size_t count = 0;
  for (size_t at = dump.find(" KQxRepresentationFolderEntry {"); at != std::string::npos;
       at = dump.find(" KQxRepresentationFolderEntry {", at + 1)) {
    ++count;
  }
  return count;
}

/// Adds one representations folder that the browser shows and one that no entry holds.
void AddFolders(const TestModel& doc) {
  const auto root = doc->GetBrowserMgr()->GetRoot().Entry();
  doc.Edit([&] {
    ASSERT_TRUE(KQxRepresentationFolderEntry::AddRepresentationFolderEntry(root, {}));
    const auto leaked = KQxRepresentationFolderEntry::AddRepresentationFolderEntry(root, {});
    ASSERT_TRUE(leaked && root->RemoveChild(leaked));
    EXPECT_TRUE(leaked->ParentsFromSameDb().empty());
  });
}

/// Saves the folders as the revision before this one, which has the same layout.
ZObOldRevision OlderFolders() {
  return ZObOldRevision::Of<KQxRepresentationFolderEntry>(
      4,
      [](const KQxRepresentationFolderEntry& folder, ZObStream& stream) { stream.Write(folder.GetPositionsEntry()); });
}

TEST(LeakedRepresentationFolders, GoWhenAnOlderPartIsOpened) {
  TestPart part;
  const size_t before = Folders(part);
  AddFolders(part);
  ASSERT_EQ(Folders(part), before + 2);
  {
    const auto older = OlderFolders();
    part.Reopen();
  }
  EXPECT_EQ(Folders(part), before + 1);
  // A part of this release is opened as it was saved.
  AddFolders(part);
  part.Reopen();
  EXPECT_EQ(Folders(part), before + 3);
}

TEST(LeakedRepresentationFolders, StayInAnAssembly) {
  TestAssembly assembly;
  const size_t before = Folders(assembly);
  AddFolders(assembly);
  const auto older = OlderFolders();
  assembly.Reopen();
  EXPECT_EQ(Folders(assembly), before + 2);
}

}  // namespace
