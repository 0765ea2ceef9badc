/*
 * Tests the tree that finds items by their bounding boxes: growth, splitting, removal and the
 * choice of a child. The fixture fills a tree of at most four children per node with boxes in a
 * row. After changes, a recursive check walks the nodes and compares boxes, counts and flags with
 * what is found below them. Some tests call the static steps for adding a child and splitting a
 * node on nodes of their own.
 */
#include <gmock/gmock.h>

#include <cfloat>
#include <vector>

#include "host/Scene/Spatial/CRTree.h"

namespace {

/// Stands in for display items: the tree only compares their addresses.
GJxDisplayListItem* Item(int index) { return reinterpret_cast<GJxDisplayListItem*>(uintptr_t(index + 1) * 16); }

BBox Box(double x, double y, double side = 1) { return {{x, y, 0}, {x + side, y + side, 0}}; }

// The end of the list is known by `lastChild` and not by a null `next`, so the walk stops after
// that node.
std::vector<CRTreeNode*> Children(const CRTreeNode* node) {
  std::vector<CRTreeNode*> children;
  for (CRTreeNode* child = node->FirstChild(); child; child = child == node->lastChild ? nullptr : child->next) {
    children.push_back(child);
  }
  return children;
}

/// The entries under `node`, checking that every box holds those under it and that every count is right.
int CheckedEntries(const CRTreeNode* node) {
  if (node->IsOn(CRTreeNode::kEntry)) return 1;
  int entries = 0;
  BBox united;
  const auto children = Children(node);
  EXPECT_EQ(node->childCount, static_cast<int16_t>(children.size()));
  for (const CRTreeNode* child : children) {
    // Entries hang directly under leaves and nowhere else.
    EXPECT_EQ(child->IsOn(CRTreeNode::kEntry), node->IsOn(CRTreeNode::kLeaf));
    united.Extend(child->box);
    entries += CheckedEntries(child);
  }
  EXPECT_EQ(node->box.min.x, united.min.x);
  EXPECT_EQ(node->box.max.y, united.max.y);
  return entries;
}

struct RTree : testing::Test {
  // The counter is shared by the trees and influences which children seed a split, so a test must
  // not inherit the count of the one before.
  void SetUp() override { CRTree::SplitCounter() = 0; }
  void Fill(int count) {
    // Boxes are 1 wide at a distance of 2, so they don't touch. `m_filled` carries on between
    // calls: after Fill(4), Fill(1) adds item 4 at x = 8.
    for (int i = 0; i < count; ++i, ++m_filled) tree.InsertItem(Box(m_filled * 2, 0), Item(m_filled));
  }
  int m_filled = 0;
  CRTree tree{4};
};

TEST_F(RTree, GrowsANewRootWhenTheLeafRootOverflows) {
  Fill(4);
  EXPECT_EQ(tree.GetRoot()->flags, CRTreeNode::kLeaf | CRTreeNode::kRoot);
  Fill(1);
  const CRTreeNode* root = tree.GetRoot();
  EXPECT_EQ(root->flags, CRTreeNode::kInternal | CRTreeNode::kRoot);
  ASSERT_EQ(root->childCount, 2);
  for (const CRTreeNode* leaf : Children(root)) EXPECT_EQ(leaf->flags, CRTreeNode::kLeaf);
  EXPECT_EQ(tree.GetCount(), 5u);
  EXPECT_EQ(CheckedEntries(root), 5);
}

TEST_F(RTree, AnAddedChildComesFirst) {
  CRTreeNode node;
  node.flags = CRTreeNode::kLeaf;
  CRTreeNode a, b;
  a.box = Box(0, 0);
  b.box = Box(5, 5);
  CRTree::AddChild(&node, &a);
  CRTree::AddChild(&node, &b);
  EXPECT_THAT(Children(&node), testing::ElementsAre(&b, &a));
  EXPECT_EQ(node.box.max.x, 6);
  // The children are local variables, so they are unlinked before `node` goes out of scope.
  node.lastChild = nullptr;
}

TEST_F(RTree, SplitSeedsFollowTheCounter) {
  const auto split = [](std::vector<CRTreeNode>& children) {
    CRTreeNode node, sibling;
    node.flags = CRTreeNode::kLeaf;
    // Linked last to first, so that the first child is children[0].
    for (auto child = children.rbegin(); child != children.rend(); ++child) CRTree::AddChild(&node, &*child);
    CRTree::SplitNode(&node, &sibling);
    // New children go to the front, so the last in each list is the one that was added first.
    std::pair seeds{Children(&node).back(), Children(&sibling).back()};
    node.lastChild = sibling.lastChild = nullptr;
    return seeds;
  };
  std::vector<CRTreeNode> children(9);
  for (int i = 0; i < 9; ++i) children[i].box = Box(i * 3, 0);
  // The seed is the first child that each group got, and so stays its last.
  EXPECT_EQ(split(children), std::pair(&children[0], &children[3]));
  EXPECT_EQ(CRTree::SplitCounter(), 1u);
  // The counter now stands at 1, and with the same nine boxes the second seed moves from child 3
  // to child 4.
  EXPECT_EQ(split(children), std::pair(&children[0], &children[4]));
}

TEST_F(RTree, RemovesEntriesAndCondenses) {
  Fill(9);
  EXPECT_EQ(tree.Remove(Item(42)), 0);
  EXPECT_EQ(tree.GetCount(), 9u);
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(tree.Remove(Item(i)), 1);
    EXPECT_EQ(tree.GetCount(), 8u - i);
    EXPECT_EQ(CheckedEntries(tree.GetRoot()), 8 - i);
    EXPECT_TRUE(tree.GetRoot()->IsOn(CRTreeNode::kRoot));
  }
  EXPECT_EQ(tree.Remove(Item(8)), 1);
  EXPECT_EQ(tree.GetRoot(), nullptr);
  EXPECT_EQ(tree.GetCount(), 0u);
}

TEST_F(RTree, ALeafLeftWithOneEntryIsDissolved) {
  Fill(5);
  const auto leaves = Children(tree.GetRoot());
  const CRTreeNode* small = leaves[0]->childCount < leaves[1]->childCount ? leaves[0] : leaves[1];
  // Five entries over two leaves leave the smaller with two at most. After one removal it is below
  // the minimum of two, and the four entries left fit into a single leaf.
  ASSERT_LE(small->childCount, 2);
  EXPECT_EQ(tree.Remove(small->lastChild->item), 1);
  EXPECT_EQ(tree.GetCount(), 4u);
  // The leaf that kept less than two entries went; what it kept went back under the one leaf left, which is now the root.
  EXPECT_EQ(tree.GetRoot()->flags, CRTreeNode::kLeaf | CRTreeNode::kRoot);
  EXPECT_EQ(CheckedEntries(tree.GetRoot()), 4);
}

TEST_F(RTree, ChoosesTheChildThatGrowsLeast) {
  CRTree roomy(8);
  for (int i = 0; i < 9; ++i) roomy.InsertItem(Box(i * 2, 0), Item(i));
  const auto leaves = Children(roomy.GetRoot());
  ASSERT_THAT(leaves, testing::SizeIs(2));
  // Leaves room for two more entries in either leaf, so that the insertions below cause no split.
  ASSERT_LT(std::max(leaves[0]->childCount, leaves[1]->childCount), 7);
  // Lies wholly inside the box of the second leaf, which therefore need not grow.
  roomy.InsertItem(Box(leaves[1]->box.min.x, 0, 0.5), Item(20));
  EXPECT_EQ(leaves[1]->FirstChild()->item, Item(20));
  // An empty box grows nothing, so it goes to the first child.
  roomy.InsertItem(BBox(), Item(21));
  EXPECT_EQ(leaves[0]->FirstChild()->item, Item(21));
}

TEST_F(RTree, AnInfiniteBoxFindsNoChild) {
  // Its width, DBL_MAX less -DBL_MAX, overflows to infinity, so no finite growth can be worked out
  // for it.
  const BBox endless{{-DBL_MAX, 0, 0}, {DBL_MAX, 1, 0}};
  tree.InsertItem(endless, Item(0));
  // The first such box goes in, because the root is still a leaf and no child has to be chosen.
  EXPECT_EQ(tree.GetRoot()->childCount, 1);
  Fill(5);
  const int placed = CheckedEntries(tree.GetRoot());
  tree.InsertItem(endless, Item(9));
  EXPECT_EQ(CheckedEntries(tree.GetRoot()), placed);
  // The count includes the last box, 1 + 5 + 1, although the entries under the root stayed as they
  // were.
  EXPECT_EQ(tree.GetCount(), 7u);
}

}  // namespace
