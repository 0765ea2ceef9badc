/*
 * Gives tests a part with four independent blocks and short ways to address them: browser paths by
 * label, folders made from letters, and the browser or history read back as text. Paths are looked
 * up at each call, so a path should be asked for again once folders have changed around it.
 */
#pragma once

#include "host/Browser/QLxDocManager.h"
#include "host/Database/ZObTxnMgr.h"
#include "src/Main/Browser/KQxUserFolderFixedEntry.h"
#include "src/Request/Browser/KQxFolderRequests.h"
#include "src/Request/Browser/KQxRenameRequests.h"
#include "tests/Support/BrowserOutline.h"
#include "tests/Support/TestPart.h"

/// A part with the blocks A, B, C and D, none of which needs another.
class LetteredPart : public testing::Test {
 protected:
  LetteredPart() {
    for (const char16_t* const label : {u"A", u"B", u"C", u"D"}) {
      // A separate body for each block keeps the blocks independent, so tests can reorder them
      // freely.
      const TestPlacement apart{.operation = WNxFeature::Operation::kNewBody};
      EXPECT_OK(part.Run(KQxRenameDesignNodeRequest(part.AddBlock(1, 1, 1, apart).feature, label)));
    }
  }

  QLxAbsPath Root() const { return part->GetBrowserMgr()->GetRoot(); }
  QLxAbsPath Path(std::u16string_view text) const { return PathNamed(Root(), text); }
  // Each character is a label of its own, so AF means A and F; longer names need Path().
  QLxAbsPaths Paths(std::u16string_view letters) const {
    QLxAbsPaths paths;
    for (const char16_t letter : letters) paths.push_back(Path({&letter, 1}));
    return paths;
  }
  ZObRef<KQxUserFolderFixedEntry> Folder(std::u16string_view name) const {
    return ZObRef<KQxUserFolderFixedEntry>::DynamicCast(Path(name).Entry());
  }

  KQxQLxFolderRequest Grouping(std::u16string name, std::u16string_view letters) const {
    QLxEntries entries;
    for (const QLxAbsPath& path : Paths(letters)) entries.push_back(path.Entry());
    // The parent is that of the first letter, so the letters must not be empty and should be
    // siblings.
    return {Paths(letters).front().Parent(), entries, std::move(name)};
  }
  void Group(std::u16string name, std::u16string_view letters) { ASSERT_OK(part.Run(Grouping(name, letters))); }

  /// The browser between the origin and the end of the part.
  std::string Shown() const {
    // An outline that ends in "Center Point}, A, B, End" gives "A, B": the cut starts behind the
    // origin and stops at the last comma.
    const std::string all = Outline(Root()), origin = "Center Point}, ";
    const size_t from = all.find(origin) + origin.size();
    return all.substr(from, all.rfind(", ") - from);
  }
  /// The labels of the features, in the order of the history.
  std::string History() const {
    std::string labels;
    for (const auto& feature : part.Part()->GetAllFeatures()) labels += ToUtf8(feature->GetBrowserLabel());
    return labels;
  }

  TestPart part;
};
