/*
 * Checks that the browser of a part follows the nodes of its design unit as they are added,
 * nested, reordered, suppressed and deleted. Nodes are made in the graph, never in the browser,
 * and the outline shows what the entry of the part made of them. The last step reopens the
 * database and adds a node, to show that the link still works after loading.
 */
#include "host/Browser/Model/VYxPartEntry.h"
#include "host/Browser/QLxDocManager.h"
#include "host/Kernel/Graph/WNxBrowserUtil.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "tests/Support/BrowserOutline.h"
#include "tests/Support/Reopened.h"

namespace {

using Location = WNxBrowserUtil::EInsertionLocationType;

// The node becomes visible last, when its label is already set.
ZObRef<WNxNode> AddNode(const ZObDatabase& database, std::u16string label) {
  const auto unit = WNxDesignUnit::Of(&database);
  const auto node = ZObNew<WNxBrowserCollector>(unit->Segment(), unit->GetFragment());
  node->SetBrowserLabel(std::move(label));
  WNxBrowserUtil::MakeBrowserVisible(node);
  return node;
}

std::string Shown(const ZObDatabase& database) { return Outline(QLxDocManager::Of(&database)->GetRoot()); }

TEST(ModelBrowser, FollowsTheHistory) {
  ZObDatabase database;
  QLxDocManager::Create(database);
  const auto unit = ZObNew<WNxComponent>(database.MainSegment(), u"Part");
  // A is made before the part entry and B, S and C after it, so both existing and later nodes must
  // appear.
  const auto a = AddNode(database, u"A");
  VYxPartEntry::Create(unit, QLxEntryKind::kPart);
  // The stop node closes the history: nodes added later, such as B, still come before End.
  ZObNew<WNxStopNode>(unit->Segment(), unit->GetFragment())->SetBrowserLabel(u"End");
  const auto b = AddNode(database, u"B"), s = AddNode(database, u"S"), c = AddNode(database, u"C");
  WNxBrowserUtil::NestBrowserNode(c, s);
  EXPECT_EQ(Shown(database), "A, B, C{S}, End");

  // Moves the run from A to B as a block behind C, which keeps its nested S.
  ASSERT_OK(WNxBrowserUtil::DoReorderSurgery(a, b, c, Location::kAfter));
  EXPECT_EQ(Shown(database), "C{S}, A, B, End");
  ASSERT_OK(WNxBrowserUtil::DoReorderSurgery(a, b, c, Location::kBefore));
  b->SetSuppressed();
  // S was nested in C and moves up into its place.
  ZOb::Delete(c);
  EXPECT_EQ(Shown(database), "A, B (Suppressed), S, End");

  const auto reopened = Reopened(database);
  AddNode(*reopened, u"D");
  EXPECT_EQ(Shown(*reopened), "A, B (Suppressed), S, D, End");
}

}  // namespace
