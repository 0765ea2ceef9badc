#pragma once

#include "host/Kernel/Graph/WNxBrowserUtil.h"

/// An entry in the history of a component that belongs to an add-in.
class WNxClientObject : public WNxBrowserCollector {
  ZOB_CLASS(WNxClientObject, WNxBrowserCollector);

 public:
  explicit WNxClientObject(ZObRef<WNxFragment> fragment = nullptr, std::u16string clientId = {})
      : WNxBrowserCollector(fragment), m_STLClientID(std::move(clientId)) {}

  const std::u16string& GetClientId() const { return m_STLClientID; }
  /// Whether it lay below the stop node when that was last moved.
  bool IsAfterStopNode() const { return m_afterStopNode; }
  void SetAfterStopNode(bool after) { m_afterStopNode = after; }

 private:
  ZObField<std::u16string> m_STLClientID;
  ZObField<bool> m_afterStopNode;
  ZOB_FIELDS(m_STLClientID, m_afterStopNode);
};

/// A feature that an add-in puts together from the nodes nested under it, its elements.
class WNxClientFeature : public WNxClientObject {
  ZOB_CLASS(WNxClientFeature, WNxClientObject);

 public:
  using WNxClientObject::WNxClientObject;

  uint32_t GetObjectType() const override { return 0x5019100; }

  WNxNodes GetConsumedNodes() const { return GetChildren(); }

  void SetElementsEditable(bool editable) { m_elementsLocked = !editable; }
  /// Whether the node lies, at any depth, in a client feature whose elements the user may not edit.
  static bool IsNonEditableElement(const ZObRef<WNxNode>& node);

  bool IsHighlightClientGraphicsWithFeature() const { return m_highlightsGraphics; }
  void SetHighlightClientGraphicsWithFeature(bool highlight) { m_highlightsGraphics = highlight; }

 private:
  ZObField<bool> m_elementsLocked;
  ZObField<bool> m_highlightsGraphics;
  ZOB_FIELDS(m_elementsLocked, m_highlightsGraphics);
};

/// On an element of a client feature: whether it is highlighted with the feature.
class WNxBrowserClientFeatureChildAttribute : public WNxAttribute {
  ZOB_CLASS(WNxBrowserClientFeatureChildAttribute, WNxAttribute);

 public:
  explicit WNxBrowserClientFeatureChildAttribute(ZObRef<WNxObject> owner = nullptr, bool highlightWithFeature = true)
      : WNxAttribute(owner), m_highlightWithFeature(highlightWithFeature) {}

  bool IsHighlightWithFeature() const { return m_highlightWithFeature; }
  void SetHighlightWithFeature(bool highlight) { m_highlightWithFeature = highlight; }

 private:
  ZObField<bool> m_highlightWithFeature;
  ZOB_FIELDS(m_highlightWithFeature);
};
