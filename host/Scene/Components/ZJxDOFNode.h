#pragma once

#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

class GJxSceneContext;
class WNxComponentInstance;

/// Shows, at one instance of an assembly, the motions that its constraints leave free: arrows for translations, arcs
/// about axes for rotations. Which glyphs, the library decides through `Extra`; the node keeps the state for it.
class ZJxDOFNode : public GJxExtended<ZJxDOFNode, GJxDisplayListNode> {
  ZOB_CLASS(ZJxDOFNode, GJxDisplayListNode);

 public:
  enum EFlag : uint32_t { kAdaptive = 2, kExcluded = 4 };

  class Extra : public GJxNodeExtra<ZJxDOFNode, Extra> {
   public:
    virtual void InitializeRelativeId(ZJxDOFNode&, const ZObRef<WNxComponentInstance>&) {}
    virtual bool IsExcluded(const ZObRef<WNxComponentInstance>&) { return false; }
    virtual bool IsAdaptive(const ZObRef<WNxComponentInstance>&) { return false; }
    virtual bool IsDefinitionAdaptive(const ZObRef<WNxComponentInstance>&) { return false; }
    virtual void InitializeNode(ZJxDOFNode&, const ZObRefBase&) {}
    virtual void PopulateDisplayList(ZJxDOFNode&, const GJxSceneContext*) {}
    /// One glyph along `direction`, in the node's list: an arrow for a translation, an arc for a rotation, or both.
    virtual void GenVector(ZJxDOFNode&, GJxDisplayList& /*list*/, const OgmVector3d& /*direction*/,
                           bool /*translation*/, bool /*rotation*/) {}
  };

  explicit ZJxDOFNode(const ZObRef<WNxComponentInstance>& instance);

  /// Null once it is forgotten.
  const ZObRef<WNxComponentInstance>& GetComponentInstance() const { return m_instance; }
  void ClearComponentInstance() { m_instance = nullptr; }
  /// The order number of the instance that the motion is relative to; 0 for none.
  uint32_t GetRelativeId() const { return m_relativeId; }
  void SetRelativeId(uint32_t id) { m_relativeId = id; }

  bool IsFlagOn(EFlag flag) const { return (m_flags & flag) != 0; }
  void SetFlag(EFlag flag) { m_flags |= flag; }
  void UnsetFlag(EFlag flag) { m_flags &= ~flag; }
  bool IsObserving() const { return m_observing; }
  void SetObserving(bool observing) { m_observing = observing; }
  /// Whether `Erased` also takes the node from its instance.
  bool GetDetach() const { return m_detach; }
  void SetDetach(bool detach) { m_detach = detach; }

  void GenVector(GJxDisplayList& list, const OgmVector3d& direction, bool translation, bool rotation) {
    Extra::Head().GenVector(*this, list, direction, translation, rotation);
  }
  /// A solid arrowhead: its apex is `tip`, it points along `direction`, and it is `length` long and `width` wide.
  static void GenArrowhead(GJxDisplayList& list, const OgmPoint3d& tip, const OgmVector3d& direction, double length,
                           double width);

 protected:
  ZJxDOFNode() = default;

  void BuildDisplayList(GJxDisplayList&) override { Extra::Head().PopulateDisplayList(*this, nullptr); }

 private:
  ZObRef<WNxComponentInstance> m_instance;
  uint32_t m_relativeId = 0;
  uint32_t m_flags = 0;
  bool m_observing = false;
  bool m_detach = false;
};
