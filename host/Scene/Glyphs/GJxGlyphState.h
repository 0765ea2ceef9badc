#pragma once

#include <cstdint>

#include "host/Scene/DisplayLists/GJxDisplayList.h"

/// What a glyph node that follows a document object keeps for the library that draws it: flag bits of the library's
/// choosing, whether the node observes its object, and whether `Erased` takes the node from that object.
class GJxGlyphState {
 public:
  bool IsFlagOn(uint32_t flag) const { return (m_flags & flag) != 0; }
  void SetFlag(uint32_t flag) { m_flags |= flag; }
  void UnsetFlag(uint32_t flag) { m_flags &= ~flag; }
  bool IsObserving() const { return m_observing; }
  void SetObserving(bool observing) { m_observing = observing; }
  bool GetDetach() const { return m_detach; }
  void SetDetach(bool detach) { m_detach = detach; }

  /// A solid arrowhead: its apex is `tip`, it points along `direction`, and it is `length` long and `width` wide.
  static void GenArrowhead(GJxDisplayList& list, const OgmPoint3d& tip, const OgmVector3d& direction, double length,
                           double width);

 private:
  uint32_t m_flags = 0;
  bool m_observing = false;
  bool m_detach = false;
};
