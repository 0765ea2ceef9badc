#pragma once

#include <initializer_list>
#include <iosfwd>

#include "host/Database/ZObField.h"
#include "host/Foundation/Selection/HBxHierPath.h"
#include "host/Geometry/OgmMatrix3d.h"

class GJxSceneNode;
class NZxPath;

/// A way down the scene, each node followed by one of its children: one occurrence of its last node.
class GJxScenePath : public HBxHierPath {
 public:
  using Node = ZObRef<GJxSceneNode>;

  GJxScenePath() = default;
  GJxScenePath(std::initializer_list<Node> nodes) : m_nodes(nodes) {}
  /// From the root of the scene where `path` starts to the node of
  /// the component where it ends. Empty when an occurrence on the way is not in the scene.
  explicit GJxScenePath(const NZxPath& path);
  /// Gives `path` this one's start and occurrences. A path that is not valid leaves it as it is.
  void ConvertTo(NZxPath& path) const;

  const std::vector<Node>& GetStack() const { return m_nodes; }
  size_t Size() const { return m_nodes.size(); }
  bool IsEmpty() const { return m_nodes.empty(); }
  /// Not empty, and all its nodes exist.
  bool IsValid() const;
  auto begin() const { return m_nodes.begin(); }
  auto end() const { return m_nodes.end(); }
  const Node& operator[](size_t index) const { return m_nodes.at(index); }
  /// The first node and the last; null for an empty path.
  Node Root() const { return IsEmpty() ? Node() : m_nodes.front(); }
  Node Top() const { return IsEmpty() ? Node() : m_nodes.back(); }
  bool Contains(const ZObRefBase& node) const { return std::ranges::find(m_nodes, node.Word(), &Node::Word) != end(); }

  void Push(const Node& node) { m_nodes.push_back(node); }
  void Append(const GJxScenePath& tail) { m_nodes.insert(m_nodes.end(), tail.begin(), tail.end()); }
  /// Takes the last node off and returns it; null for an empty path.
  Node Pop();
  void Clear() { m_nodes.clear(); }

  GJxScenePath operator+(const Node& node) const;
  GJxScenePath operator+(const GJxScenePath& tail) const;
  /// Without its last `count` nodes.
  GJxScenePath Trimmed(size_t count) const;
  GJxScenePath WithoutRoot() const;
  /// Up to and including its last node of class `T`; empty when it has none.
  template <class T>
  GJxScenePath UpToLast() const {
    GJxScenePath path = *this;
    while (!path.IsEmpty() && !path.Top().template IsKindOf<T>()) path.Pop();
    return path;
  }
  /// Its last node of class `T`, or null.
  template <class T>
  ZObRef<T> FindLast() const {
    return ZObRef<T>::DynamicCast(UpToLast<T>().Top());
  }

  /// Keeps what comes after `node`. False, with nothing changed, when the path does not pass through it.
  bool MakeRelativeTo(const ZObRefBase& node);
  /// Keeps what comes after `head`. False, with nothing changed, when the path does not start with it.
  bool MakeRelativeTo(const GJxScenePath& head);
  bool StartsWith(const GJxScenePath& head) const { return head.Size() <= Size() && HasSameRootPath(head); }
  /// Whether the shorter of the two is the beginning of the longer.
  bool HasSameRootPath(const GJxScenePath& other) const;
  /// Whether the shorter of the two is the end of the longer.
  bool HasSameTailPath(const GJxScenePath& other) const;

  /// From the coordinates of the last node, its own matrix included, to those of the world.
  OgmMatrix3d NetXform() const;

  friend bool operator==(const GJxScenePath&, const GJxScenePath&) = default;
  friend auto operator<=>(const GJxScenePath& a, const GJxScenePath& b) { return a.m_nodes <=> b.m_nodes; }

 private:
  std::vector<Node> m_nodes;
  ZOB_FIELDS(m_nodes);
};

/// Writes the classes of the nodes.
std::ostream& operator<<(std::ostream& out, const GJxScenePath& path);
