#pragma once

#include "host/Kernel/Graph/WNxNode.h"

/// News of a node, sent from the design unit that holds it.
class WNxNodeEvent : public ZObEvent {
 public:
  /// The node is about to leave its fragment.
  static constexpr uint32_t kErased = 1;
  /// Its value, health or display has changed.
  static constexpr uint32_t kEdited = 2;
  /// It has come into the browser, left it, or has another place or parent there.
  static constexpr uint32_t kPlaced = 4;
  static constexpr uint32_t kRelabelled = 5;
  /// The model has been rolled to the node; the list holds the nodes after it.
  static constexpr uint32_t kRolled = 6;
  /// A body has been shown or hidden; the list holds its features.
  static constexpr uint32_t kBodyVisibility = 10;

  WNxNodeEvent(ZObSubject subject, ZObRef<WNxNode> node, uint32_t code, uint32_t value = 0, WNxNodes nodes = {})
      : ZObEvent(subject, code),
        m_node(node),
        m_type(node ? &node->GetMeta() : nullptr),
        m_value(value),
        m_nodes(std::move(nodes)) {}
  /// Defined in one library, so that observers in the others tell the class by one type record and no name compares.
  ~WNxNodeEvent() override;

  /// Sends the event, as "after", from the owner of the node.
  static void Post(ZObRef<WNxNode> node, uint32_t code, uint32_t value = 0, WNxNodes nodes = {});

  const ZObRef<WNxNode>& GetNode() const { return m_node; }
  /// The class of the node, also once that is deleted. Null without a node.
  const ZObMetaType* GetNodeType() const { return m_type; }
  uint32_t GetValue() const { return m_value; }
  const WNxNodes& GetNodes() const { return m_nodes; }

 private:
  ZObRef<WNxNode> m_node;
  const ZObMetaType* m_type;
  uint32_t m_value;
  WNxNodes m_nodes;
};

/// A design unit has been brought up to date.
class WNxComponentUpdateEvent : public ZObEvent {
 public:
  static constexpr uint32_t kUpdated = 12;

  explicit WNxComponentUpdateEvent(ZObSubject unit, uint32_t code = kUpdated, bool geometryChanged = true)
      : ZObEvent(unit, code), m_geometryChanged(geometryChanged) {}
  ~WNxComponentUpdateEvent() override;

  /// The event as an update; null for another. It looks at the code first, as a recompute sends many other events.
  static const WNxComponentUpdateEvent* Of(const ZObEvent& event) {
    return event.Event() == kUpdated ? dynamic_cast<const WNxComponentUpdateEvent*>(&event) : nullptr;
  }

  bool GeometryChanged() const { return m_geometryChanged; }

 private:
  bool m_geometryChanged;
};
