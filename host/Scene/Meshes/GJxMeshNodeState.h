#pragma once

/// What a mesh node (folder, feature or body) keeps of the document object it shows.
class GJxMeshNodeState {
 public:
  bool IsSubscribed() const { return m_observing; }
  void SetSubscribed(bool observing) { m_observing = observing; }
  /// Whether the object has changed or gone since the node began to follow it.
  bool IsChanged() const { return m_changed; }
  void SetChanged(bool changed) { m_changed = changed; }

 private:
  bool m_observing = false;
  bool m_changed = false;
};
