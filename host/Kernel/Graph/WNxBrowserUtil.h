#pragma once

#include "host/Kernel/Graph/WNxNode.h"

/// How the browser shows a node: its label, and what it is nested under. A clone keeps only the label.
class WNxBrowserInfoAttribute : public WNxAttribute {
  ZOB_CLASS(WNxBrowserInfoAttribute, WNxAttribute);

 public:
  explicit WNxBrowserInfoAttribute(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}

  /// Attaches one if the node has none.
  static WNxBrowserInfoAttribute& Of(WNxNode& node);

  const std::u16string& GetLabel() const { return m_label; }
  bool IsShown() const { return m_shown; }

 protected:
  void OnDelete() override;

 private:
  friend class WNxBrowserUtil;
  friend WNxNode;

  /// Through `WNxNode::SetBrowserLabel`, which keeps the fragment's count of labels in step.
  void SetLabel(std::u16string label) { m_label = std::move(label); }
  void CloneFrom(const WNxBrowserInfoAttribute& source, ZObCloneCommander&) { m_label = source.m_label; }

  ZObField<std::u16string> m_label;
  ZObField<bool> m_shown;
  ZObField<ZObRef<WNxNode>> m_parent;
  ZOB_FIELDS(m_label, m_shown, m_parent);
};

/// The end-of-part marker. What comes after it in the browser is comatose.
class WNxStopNode : public WNxNode {
  ZOB_CLASS(WNxStopNode, WNxNode);

 public:
  /// Goes to the end of the fragment's history.
  explicit WNxStopNode(ZObRef<WNxFragment> fragment);

 private:
  WNxStopNode() = default;
};

/// A node that stands in the browser for those nested under it.
class WNxBrowserCollector : public WNxNode {
  ZOB_CLASS(WNxBrowserCollector, WNxNode);

 public:
  explicit WNxBrowserCollector(ZObRef<WNxFragment> fragment = nullptr) : WNxNode(fragment) {}

  WNxNodes GetChildren() const;
};

/// The model's side of the browser: the history of a fragment, and the nesting of its nodes. Nesting does not change
/// the order, so a sketch comes before the feature that it is shown under. Each change sends `WNxNodeEvent::kPlaced`.
class WNxBrowserUtil {
 public:
  enum class EInsertionLocationType {
    kBefore = 0,
    kAfter = 1,
    /// Just above the stop node, or last without one. A reference node becomes the parent.
    kAtEnd = 2,
    /// After the reference node and its children, as another of them.
    kUnder = 3,
  };

  /// Does nothing for a node that is there already, or has no fragment.
  static void MakeBrowserVisible(ZObRef<WNxNode> node, ZObRef<WNxNode> reference = nullptr,
                                 EInsertionLocationType location = EInsertionLocationType::kAtEnd);
  /// Its children move up to its parent.
  static void MakeBrowserInvisible(ZObRef<WNxNode> node);
  /// Moves the nodes from `first` to `last`, with all nested under them. Refuses to put one before what it needs.
  static HBxResult DoReorderSurgery(ZObRef<WNxNode> first, ZObRef<WNxNode> last, ZObRef<WNxNode> reference,
                                    EInsertionLocationType location);
  /// The same for nodes that need not be neighbours. They keep their order.
  static HBxResult Reorder(const WNxNodes& nodes, ZObRef<WNxNode> reference, EInsertionLocationType location);
  /// Whether `Reorder` would succeed. Nothing is changed or posted.
  static bool CanReorder(const WNxNodes& nodes, ZObRef<WNxNode> reference, EInsertionLocationType location);
  /// A null parent brings the child to the top. Does nothing when the parent is itself under the child.
  static void NestBrowserNode(ZObRef<WNxNode> parent, ZObRef<WNxNode> child);
  static void RemoveBrowserChild(ZObRef<WNxNode> parent, ZObRef<WNxNode> child);

  static const WNxNodes& GetAllBrowserNodesInOrderNoDups(ZObRef<WNxFragment> fragment);
  static WNxNodes GetTopLevelBrowserNodes(ZObRef<WNxFragment> fragment);
  static ZObRef<WNxNode> GetBrowserParent(ZObRef<WNxNode> node);
  /// The nearest ancestor that is a collector, or null.
  static ZObRef<WNxBrowserCollector> GetBrowserCollectorParent(ZObRef<WNxNode> node);
  static WNxNodes GetBrowserChildren(ZObRef<WNxNode> node);
  /// With the node itself.
  static WNxNodes GetSiblingNodes(ZObRef<WNxNode> node);

  static ZObRef<WNxStopNode> GetStopNode(ZObRef<WNxFragment> fragment);
  /// False unless both are in the browser.
  static bool IsAnyNode1AboveAnyNode2(ZObRef<WNxNode> node1, ZObRef<WNxNode> node2);
  static bool IsAnyNode1BelowAnyNode2(ZObRef<WNxNode> node1, ZObRef<WNxNode> node2) {
    return IsAnyNode1AboveAnyNode2(node2, node1);
  }
  /// Also true for a node that is not in the browser, and without a stop node.
  static bool IsAnyNodeAboveStopNode(ZObRef<WNxNode> node) { return node && !node->IsComatose(); }

  /// Without regard to case.
  static bool DoesBrowserLabelExist(ZObRef<WNxFragment> fragment, std::u16string_view label);
  /// `prefix` and the next number of its counter that no label has yet: "Hole3".
  static std::u16string MakeUniqueLabel(ZObRef<WNxFragment> fragment, std::u16string_view prefix);

 private:
  friend WNxStopNode;

  static void AdoptStopNode(WNxStopNode& stopNode);
  static void SettleComas(WNxFragment& fragment);
};
