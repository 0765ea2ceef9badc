/*
 * Keeps both directions of the scene graph in step: a group's ordered child list and the parent
 * links held by its children. Adding and removing change both and then invalidate the group, while
 * loading fills only the child list and leaves the parent links to `PostRestore`. The box index
 * behind filtered visits is built on demand and dropped with the extents.
 */
#include "host/Scene/GJxGroupNode.h"

#include "host/Database/ZObDefine.h"
#include "host/Scene/GJxBoxTree.h"

ZOB_DEFINE(GJxGroupNode);
ZOB_DEFINE(GJxInstanceNode);

namespace {
/// Fewer children are all visited, which also finds glyphs whose size depends on the view.
constexpr size_t kFewestIndexedChildren = 64;
}  // namespace

GJxGroupNode::GJxGroupNode() = default;

GJxGroupNode::~GJxGroupNode() = default;

ZObRef<GJxSceneNode> GJxGroupNode::FindChildNode(uint32_t nodeId, ENodeType type) const {
  for (const auto& child : GetChildren()) {
    if (child && child->NodeType() == type && child->GetNodeId() == nodeId) return child;
  }
  return nullptr;
}

bool GJxGroupNode::HasChild(const ZObRef<GJxSceneNode>& node) const {
  if (!node || !node->HasParent(this)) return false;
  // An undo takes a node out of an undoable group without telling a node that is not undoable itself.
  return std::ranges::find(GetChildren(), node) != GetChildren().end();
}

void GJxGroupNode::AddChild(const ZObRef<GJxSceneNode>& node) {
  if (!node || HasChild(node)) return;
  m_children.Add(node);
  // A link to this group can be left over when an undo took the node out of the list, so it is
  // removed first to avoid a second one.
  node->m_parents.Remove(this);
  node->m_parents.Add(this);
  Invalidate(false, kItemsAdded);
}

// The node is taken by value because `RemoveAllChildren` passes a reference into the very list
// that shrinks here.
bool GJxGroupNode::RemoveChild(ZObRef<GJxSceneNode> node) {
  if (!m_children.Remove(node)) return false;
  if (node) node->m_parents.Remove(this);
  Invalidate(false, kItemsRemoved);
  return true;
}

void GJxGroupNode::RemoveAllChildren() {
  while (!GetChildren().empty()) RemoveChild(GetChildren().back());
}

void GJxGroupNode::ForEachChild(const std::function<void(GJxSceneNode&)>& visit) const {
  // By index, since a child may add siblings while it builds its graphics.
  for (size_t i = 0; i < GetChildren().size(); ++i) {
    if (GJxSceneNode* const child = GetChildren()[i].Get()) visit(*child);
  }
}

void GJxGroupNode::ForEachChildWhere(const std::function<bool(const BBox&)>& test,
                                     const std::function<void(GJxSceneNode&)>& visit) const {
  if (GetChildren().size() < kFewestIndexedChildren) return ForEachChild(visit);
  if (!m_index) {
    std::vector<BBox> boxes;
    while (boxes.size() < GetChildren().size()) {
      const GJxSceneNode* const child = GetChildren()[boxes.size()].Get();
      // A null child still gets a box, so that box numbers and child positions agree.
      boxes.push_back(child ? WatchExtents(*child) : BBox());
    }
    m_index = std::make_unique<GJxBoxTree>(boxes);
  }
  // The hits are copied before any visit, since a visit may change the children or drop the index.
  ZObRefVect<GJxSceneNode> found;
  for (const uint32_t index : m_index->Find(test)) found.push_back(GetChildren()[index]);
  for (const auto& child : found) {
    if (child) visit(*child);
  }
}

void GJxGroupNode::PostRestore() {
  // `Save` writes no parent links, so they are rebuilt here from the children.
  ForEachChild([this](GJxSceneNode& child) { child.m_parents.Add(this); });
  GJxSceneNode::PostRestore();
}

void GJxGroupNode::OnDelete() {
  GJxSceneNode::OnDelete();
  RemoveAllChildren();
}

// The index holds the children's boxes, so it is stale as soon as the extents are.
void GJxGroupNode::DropExtents() const {
  m_index.reset();
  GJxSceneNode::DropExtents();
}

void GJxGroupNode::Save(ZObStream& stream) const {
  ZObRefVect<GJxSceneNode> stored;
  // Children that cannot persist are skipped, so later ones move up in the loaded list.
  std::ranges::copy_if(GetChildren(), std::back_inserter(stored), ZOb::CanPersist);
  stream.Write(stored);
}

void GJxGroupNode::Load(ZObStream& stream) { m_children.Assign(stream.Read<ZObRefVect<GJxSceneNode>>()); }

void GJxInstanceNode::SetInstancedNode(const ZObRef<GJxSceneNode>& node) {
  m_instanced = node;
  Invalidate(false, kItemsAdded);
}

void GJxInstanceNode::SetMatrix(const OgmMatrix3d& matrix) {
  m_matrix = matrix;
  Invalidate(false, kTransformChanged);
}

void GJxInstanceNode::ForEachChild(const std::function<void(GJxSceneNode&)>& visit) const {
  if (const auto instanced = InstancedNode()) visit(*instanced);
}
