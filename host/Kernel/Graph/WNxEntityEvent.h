#pragma once

#include <variant>

#include "host/Kernel/Graph/WNxDesignUnit.h"

/// One thing that an edit changes, and its new value.
struct NZxObjectEditRecord {
  std::u16string name;
  std::variant<bool, std::u16string> value;
};

/// Tells client programs, through the design unit, what the user does to one of its nodes.
class WNxEntityEvent : public ZObEvent {
 public:
  static constexpr uint32_t kCode = 0x100;
  enum class Kind : uint32_t { kCreated = 1, kDeleted = 2, kEdited = 3, kRenamed = 4, kRefreshed = 7 };

  WNxEntityEvent(ZObRef<WNxNode> node, Kind kind, std::vector<NZxObjectEditRecord> edits = {})
      : ZObEvent(node->GetOwner(), kCode),
        m_kind(kind),
        m_objectType(node->GetObjectType()),
        m_node(node),
        m_context(node->GetFragment()),
        m_edits(std::move(edits)) {}
  /// About a node that is yet to be made in `fragment`.
  WNxEntityEvent(ZObRef<WNxFragment> fragment, Kind kind, uint32_t objectType)
      : ZObEvent(fragment->GetContainer(), kCode), m_kind(kind), m_objectType(objectType), m_context(fragment) {}

  /// Whether the node is part of a document's model, and so of interest to clients.
  static bool ValidEntity(const ZObRef<WNxNode>& node) { return node && node->GetOwner() && !node->IsTransient(); }

  Kind GetKind() const { return m_kind; }
  uint32_t GetObjectType() const { return m_objectType; }
  const ZObRef<WNxNode>& GetNode() const { return m_node; }
  const ZObRef<WNxFragment>& GetContextObject() const { return m_context; }
  const std::vector<NZxObjectEditRecord>& GetEditContext() const { return m_edits; }

 private:
  Kind m_kind;
  uint32_t m_objectType;
  ZObRef<WNxNode> m_node;
  ZObRef<WNxFragment> m_context;
  std::vector<NZxObjectEditRecord> m_edits;
};

/// A parameter has a new name, which these features may show.
class WNxParameterRenameEvent : public ZObEvent {
 public:
  static constexpr uint32_t kCode = 21;

  WNxParameterRenameEvent(ZObSubject unit, WNxNodes features)
      : ZObEvent(unit, kCode), m_features(std::move(features)) {}

  const WNxNodes& GetFeatures() const { return m_features; }

 private:
  WNxNodes m_features;
};
