#pragma once

#include "host/Kernel/Graph/WNxNode.h"

/// Tells, from the design unit, that a node leaves its fragment, ahead of the deletion that takes it out: observers of
/// both the unit and the node then hear why the node goes before it goes. While this lives, the fragment does not tell
/// it again as it takes the node out.
class WNxNodeLeaving {
 public:
  explicit WNxNodeLeaving(const ZObRef<WNxNode>& node);
  ~WNxNodeLeaving();
  WNxNodeLeaving(const WNxNodeLeaving&) = delete;
  WNxNodeLeaving& operator=(const WNxNodeLeaving&) = delete;

  /// Whether the leaving of the node has already been told.
  static bool IsTold(const WNxNode& node);

 private:
  const WNxNode* m_node = nullptr;
  /// The leaving that was being told when this began, as one deletion can set off another.
  const WNxNodeLeaving* m_outer;
};
