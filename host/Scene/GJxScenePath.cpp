/*
 * Cuts, joins and compares paths, which are plain lists of node references. The operations that
 * return a path work on a copy, while `Pop` and `MakeRelativeTo` change the path itself.
 */
#include "host/Scene/GJxScenePath.h"

#include <ostream>

#include "host/Scene/GJxSceneContext.h"
#include "host/Scene/GJxSceneNode.h"

bool GJxScenePath::IsValid() const { return !IsEmpty() && std::ranges::all_of(m_nodes, &Node::IsLoaded); }

GJxScenePath::Node GJxScenePath::Pop() {
  const Node top = Top();
  if (!IsEmpty()) m_nodes.pop_back();
  return top;
}

GJxScenePath GJxScenePath::operator+(const Node& node) const { return *this + GJxScenePath{node}; }

GJxScenePath GJxScenePath::operator+(const GJxScenePath& tail) const {
  GJxScenePath path = *this;
  path.Append(tail);
  return path;
}

GJxScenePath GJxScenePath::Trimmed(size_t count) const {
  GJxScenePath path = *this;
  // The smaller count keeps the subtraction from wrapping around: taking 5 from a path of 3 leaves
  // it empty.
  path.m_nodes.resize(Size() - std::min(count, Size()));
  return path;
}

GJxScenePath GJxScenePath::WithoutRoot() const {
  GJxScenePath path = *this;
  path.MakeRelativeTo(Root());
  return path;
}

// From A, B, C and the node B, only C remains. When the node is the last one, the path becomes
// empty and the result is still true.
bool GJxScenePath::MakeRelativeTo(const ZObRefBase& node) {
  const auto found = std::ranges::find(m_nodes, node.Word(), &Node::Word);
  if (found == m_nodes.end()) return false;
  m_nodes.erase(m_nodes.begin(), found + 1);
  return true;
}

bool GJxScenePath::MakeRelativeTo(const GJxScenePath& head) {
  if (!StartsWith(head)) return false;
  m_nodes.erase(m_nodes.begin(), m_nodes.begin() + head.Size());
  return true;
}

// An empty path matches every other, which is why `StartsWith` compares the sizes first.
bool GJxScenePath::HasSameRootPath(const GJxScenePath& other) const {
  return std::equal(begin(), begin() + std::min(Size(), other.Size()), other.begin());
}

bool GJxScenePath::HasSameTailPath(const GJxScenePath& other) const {
  const size_t count = std::min(Size(), other.Size());
  return std::equal(end() - count, end(), other.end() - count);
}

// Walks the path in a context without a view, so transform attributes count as they do in drawing.
OgmMatrix3d GJxScenePath::NetXform() const { return GJxSceneContext(nullptr, *this).CurrentMatrix(); }

std::ostream& operator<<(std::ostream& out, const GJxScenePath& path) {
  for (const auto& node : path) out << '/' << (node ? node->GetMeta().GetName() : "?");
  return out;
}
