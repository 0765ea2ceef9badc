#pragma once

#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/Glyphs/GJxGlyphState.h"

class GJxSceneContext;
class WNxComponentInstance;

/// Shows, at one instance of an assembly, the motions that its constraints leave free: arrows for translations, arcs
/// about axes for rotations. Which glyphs, the library decides through `Extra`; the node keeps the state for it.
class ZJxDOFNode : public GJxExtended<ZJxDOFNode, GJxDisplayListNode>, public GJxGlyphState {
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

  /// Hidden, as the glyphs are shown only when the user asks to see them.
  explicit ZJxDOFNode(const ZObRef<WNxComponentInstance>& instance);
  /// Whether the node follows its object; the observer's own test asks about one subject.
  using GJxGlyphState::IsObserving;

  /// Null once it is forgotten.
  const ZObRef<WNxComponentInstance>& GetComponentInstance() const { return m_instance; }
  void ClearComponentInstance() { m_instance = nullptr; }
  /// The order number of the instance that the motion is relative to; 0 for none.
  uint32_t GetRelativeId() const { return m_relativeId; }
  void SetRelativeId(uint32_t id) { m_relativeId = id; }

  void GenVector(GJxDisplayList& list, const OgmVector3d& direction, bool translation, bool rotation) {
    Extra::Head().GenVector(*this, list, direction, translation, rotation);
  }

 protected:
  ZJxDOFNode() = default;

  void BuildDisplayList(GJxDisplayList&) override { Extra::Head().PopulateDisplayList(*this, nullptr); }

 private:
  ZObRef<WNxComponentInstance> m_instance;
  uint32_t m_relativeId = 0;
};
