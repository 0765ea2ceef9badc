/*
 * Indexes display list items by bounding box in an R-tree. Insertion goes down to the leaf by way
 * of the child that grows least, and a node over capacity splits, which can climb up to a new
 * root. Removal dissolves nodes left with fewer than two children and inserts their entries again
 * from the root. Nodes and entries share one record type, told apart by flags, and a node's
 * children form a ring through `next` of which the node stores only the last.
 */
#include "host/Scene/Spatial/CRTree.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The squared diagonal gives flat boxes a size too: 3 by 4 by 0 measures 25, though its volume is
// 0.
double Measure(const BBox& box) { return box.DiagonalLengthSquared(); }

BBox Union(BBox box, const BBox& other) {
  box.Extend(other);
  return box;
}

/// How much `box` grows, by measure, when it takes in `added`.
double Enlargement(const BBox& box, const BBox& added) { return Measure(Union(box, added)) - Measure(box); }

/// Takes `child` out of the ring of `node`; `before` is the child in front of it.
void Unlink(CRTreeNode* node, CRTreeNode* before, CRTreeNode* child) {
  // A child in front of itself is alone in the ring. The node's box is left as it was, so a node
  // that stays needs UpdateNodeBox.
  if (before == child) {
    node->lastChild = nullptr;
  } else {
    before->next = child->next;
    if (node->lastChild == child) node->lastChild = before;
  }
  child->next = nullptr;
  --node->childCount;
}

/// The children of `node` from the first to the last.
std::vector<CRTreeNode*> ChildrenOf(const CRTreeNode* node) {
  // A copy, so that callers can relink or delete the children while they walk them, as Free and
  // ReinsertEntriesOf do.
  std::vector<CRTreeNode*> children;
  if (!node->lastChild) return children;
  CRTreeNode* child = node->lastChild->next;
  do {
    children.push_back(child);
    child = child->next;
  } while (child != node->lastChild->next);
  return children;
}

/// The leaf that holds the entry of `item`, with the path from it up to `node`.
CRTreeNode* FindEntry(CRTreeNode* node, const GJxDisplayListItem* item, std::vector<CRTreeNode*>& path) {
  // The box of the item is not known here, so subtrees are searched in turn without pruning. The
  // path comes out leaf first, which Remove relies on.
  for (CRTreeNode* child : ChildrenOf(node)) {
    if (node->IsOn(CRTreeNode::kLeaf)) {
      if (child->item == item) {
        path.push_back(node);
        return child;
      }
    } else if (CRTreeNode* found = FindEntry(child, item, path)) {
      path.push_back(node);
      return found;
    }
  }
  return nullptr;
}

/// Unlinks `child` from `node`, finding the child in front of it.
void UnlinkChild(CRTreeNode* node, CRTreeNode* child) {
  // The walk ends only at `child`, so it must be in this ring.
  CRTreeNode* before = node->lastChild;
  while (before->next != child) before = before->next;
  Unlink(node, before, child);
}

}  // namespace

CRTree::CRTree(int32_t capacity) : m_capacity(capacity) {}

CRTree::~CRTree() { Free(m_root); }

uint32_t& CRTree::SplitCounter() {
  // One counter serves all trees, so the seeds of a split depend on the splits made before it.
  static uint32_t counter = 0;
  return counter;
}

CRTreeNode* CRTree::MakeNode(uint8_t flags) {
  auto* node = new CRTreeNode;
  node->flags = flags;
  return node;
}

void CRTree::Free(CRTreeNode* record) {
  if (!record) return;
  if (!record->IsOn(CRTreeNode::kEntry)) {
    for (CRTreeNode* child : ChildrenOf(record)) Free(child);
  }
  delete record;
}

void CRTree::AddChild(CRTreeNode* node, CRTreeNode* child) {
  if (node->lastChild) {
    // The new child becomes the first while lastChild stays: adding A, B, C gives the order C, B,
    // A.
    child->next = node->lastChild->next;
    node->lastChild->next = child;
    node->box.Extend(child->box);
  } else {
    child->next = child;
    node->lastChild = child;
    node->box = child->box;
  }
  ++node->childCount;
}

void CRTree::UpdateNodeBox(CRTreeNode* node) {
  node->box = BBox();
  for (const CRTreeNode* child : ChildrenOf(node)) node->box.Extend(child->box);
}

void CRTree::InsertItem(const BBox& box, GJxDisplayListItem* item) {
  auto* entry = new CRTreeNode;
  entry->box = box;
  entry->item = item;
  entry->flags = CRTreeNode::kEntry;
  Insert(entry);
  ++m_count;
}

void CRTree::Insert(CRTreeNode* entry) {
  // The count is left to InsertItem, because entries that Remove inserts again are already
  // counted.
  if (!m_root) m_root = MakeNode(CRTreeNode::kLeaf | CRTreeNode::kRoot);
  CRTreeNode* const sibling = InsertIntoNode(m_root, entry);
  if (!sibling) {
    // An entry that no node could take, one with an infinite box below an internal root, is not kept.
    if (!entry->next) delete entry;
    return;
  }
  // A split root gets a new root above both halves, and so the tree grows by a level.
  CRTreeNode* const root = MakeNode(CRTreeNode::kInternal | CRTreeNode::kRoot);
  m_root->flags &= ~CRTreeNode::kRoot;
  AddChild(root, m_root);
  AddChild(root, sibling);
  m_root = root;
}

// Returns the sibling that a split of `node` made, which the caller must link in; null when there
// is nothing to link.
CRTreeNode* CRTree::InsertIntoNode(CRTreeNode* node, CRTreeNode* entry) {
  if (node->IsOn(CRTreeNode::kLeaf)) {
    AddChild(node, entry);
  } else {
    double best = DBL_MAX;
    CRTreeNode* chosen = nullptr;
    for (CRTreeNode* child : ChildrenOf(node)) {
      const double growth = Enlargement(child->box, entry->box);
      // Ties stay with the earlier child. Infinite growth is never below DBL_MAX, so such a child
      // is not chosen.
      if (growth < best) {
        best = growth;
        chosen = child;
      }
    }
    if (!chosen) return nullptr;
    CRTreeNode* const sibling = InsertIntoNode(chosen, entry);
    // Recomputed, not just extended, because a split may have moved children out of the chosen
    // node.
    UpdateNodeBox(node);
    if (!sibling) return nullptr;
    AddChild(node, sibling);
  }
  // With a capacity of 4, the fifth child causes the split.
  if (node->childCount <= m_capacity) return nullptr;
  CRTreeNode* const sibling = MakeNode(CRTreeNode::kLeaf);
  SplitNode(node, sibling);
  return sibling;
}

void CRTree::SplitNode(CRTreeNode* node, CRTreeNode* sibling) {
  const int32_t n = node->childCount;
  const auto counter = static_cast<int32_t>(SplitCounter()++);
  const int32_t span = n >= 4 ? n / 2 : 1;
  const int32_t a = counter % n;
  const int32_t b = (counter + span) % n;
  // The seeds' positions count from 1 and are kept apart: n 5 and counter 7 give a 2 and b 4, so p
  // 2 and q 4, the children at indexes 1 and 3. Counter 5 gives a 0 and b 2, so p 1 and q 2.
  const int32_t p = std::max(std::min(a, b), 1);
  const int32_t q = std::max(std::max(a, b), p + 1);

  std::vector<CRTreeNode*> rest = ChildrenOf(node);
  CRTreeNode* const atP = rest[p - 1];
  CRTreeNode* const atQ = rest[q - 1];
  CRTreeNode* const first = a < b ? atP : atQ;
  CRTreeNode* const second = first == atP ? atQ : atP;
  std::erase(rest, atP);
  std::erase(rest, atQ);
  // The others keep their circular order while they wait for a group.
  for (size_t i = 0; i < rest.size(); ++i) rest[i]->next = rest[(i + 1) % rest.size()];

  node->lastChild = nullptr;
  node->childCount = 0;
  UpdateNodeBox(node);
  // Both halves must be on the same level. A split root keeps kRoot until Insert clears it.
  const uint8_t level = node->IsOn(CRTreeNode::kLeaf) ? CRTreeNode::kLeaf : CRTreeNode::kInternal;
  node->flags = (node->flags & ~(CRTreeNode::kLeaf | CRTreeNode::kInternal)) | level;
  sibling->flags = (sibling->flags & ~(CRTreeNode::kLeaf | CRTreeNode::kInternal)) | level;
  AddChild(node, first);
  AddChild(sibling, second);

  while (!rest.empty()) {
    size_t pick = 0;
    double widest = -1;
    for (size_t i = 0; i < rest.size(); ++i) {
      const double difference =
          std::abs(Enlargement(node->box, rest[i]->box) - Enlargement(sibling->box, rest[i]->box));
      // The child with the most to lose from the wrong group goes next; among equals the last one
      // wins.
      if (difference >= widest) {
        widest = difference;
        pick = i;
      }
    }
    CRTreeNode* const child = rest[pick];
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(pick));
    const double toNode = Enlargement(node->box, child->box);
    const double toSibling = Enlargement(sibling->box, child->box);
    bool intoNode = toNode < toSibling;
    // Equal growth is settled by the smaller resulting box, then by fewer children; a full tie
    // goes to the sibling.
    if (toNode == toSibling) {
      const double nodeMeasure = Measure(Union(node->box, child->box));
      const double siblingMeasure = Measure(Union(sibling->box, child->box));
      intoNode = nodeMeasure == siblingMeasure ? node->childCount < sibling->childCount : nodeMeasure < siblingMeasure;
    }
    AddChild(intoNode ? node : sibling, child);
  }
}

int CRTree::Remove(const GJxDisplayListItem* item) {
  if (!m_root) return 0;
  std::vector<CRTreeNode*> path;
  CRTreeNode* const entry = FindEntry(m_root, item, path);
  if (!entry) return 0;

  CRTreeNode* const leaf = path.front();
  UnlinkChild(leaf, entry);
  delete entry;
  if (leaf->childCount == 0) leaf->flags = (leaf->flags & ~CRTreeNode::kInternal) | CRTreeNode::kLeaf;
  --m_count;

  if (leaf == m_root) {
    UpdateNodeBox(m_root);
  } else {
    std::vector<CRTreeNode*> keptAside;
    for (size_t i = 0; i < path.size(); ++i) {
      CRTreeNode* const node = path[i];
      if (node->IsOn(CRTreeNode::kRoot)) {
        UpdateNodeBox(node);
        break;
      }
      // Unlinking the node lowers its parent's count before the loop gets there, so dissolving can
      // climb. The root ends the loop above, so path[i + 1] exists.
      if (node->childCount < 2) {
        UnlinkChild(path[i + 1], node);
        keptAside.push_back(node);
      } else {
        UpdateNodeBox(node);
      }
    }
    // Insertion waits until the climb is over, because it can split nodes that the path still
    // names.
    for (auto node = keptAside.rbegin(); node != keptAside.rend(); ++node) {
      ReinsertEntriesOf(*node);
      delete *node;
    }
  }

  // An internal root with one child is a needless level, so the child takes its place.
  if (m_root->IsOn(CRTreeNode::kInternal) && m_root->childCount == 1) {
    CRTreeNode* const child = m_root->lastChild;
    delete m_root;
    child->next = nullptr;
    child->flags |= CRTreeNode::kRoot;
    m_root = child;
  }
  if (m_count == 0) {
    Free(m_root);
    m_root = nullptr;
  }
  return 1;
}

void CRTree::ReinsertEntriesOf(CRTreeNode* node) {
  const bool isLeaf = node->IsOn(CRTreeNode::kLeaf);
  for (CRTreeNode* child : ChildrenOf(node)) {
    // Insert takes a null next to mean that no node took the entry; a linked one points at least
    // to itself.
    child->next = nullptr;
    if (isLeaf) {
      Insert(child);
    } else {
      ReinsertEntriesOf(child);
      delete child;
    }
  }
  node->lastChild = nullptr;
  node->childCount = 0;
}
