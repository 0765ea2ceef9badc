#pragma once

#include "host/Graphics/HWxMaterial.h"
#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/Glyphs/GJxGlyphState.h"

class GJxSceneContext;
class WNxComponent;

/// Shows the centre of gravity of a component: a sphere there, with three short arrows along the model's axes. What it
/// draws and when it is stale, the library decides through `Extra`; the node keeps the state for it.
class KQxCOGNode : public GJxExtended<KQxCOGNode, GJxDisplayListNode>, public GJxGlyphState {
  ZOB_CLASS(KQxCOGNode, GJxDisplayListNode);

 public:
  enum EFlag : uint32_t {
    kPopulated = 1,
    /// The centre of gravity is out of date, and the glyph is drawn as a ghost.
    kStale = 2,
    /// The next population takes the centre of the model's box for the centre of gravity.
    kUseBoxCenter = 4,
  };

  class Extra : public GJxNodeExtra<KQxCOGNode, Extra> {
   public:
    virtual void SetSelector(KQxCOGNode&) {}
    virtual void InitializeNode(KQxCOGNode&, const ZObRef<WNxComponent>&) {}
    virtual void PopulateDisplayList(KQxCOGNode&, const GJxSceneContext*) {}
    /// One arrow along `direction`, in `list`.
    virtual void GenVector(KQxCOGNode&, GJxDisplayList& /*list*/, const OgmVector3d& /*direction*/,
                           const HWxMaterial&) {}
    virtual void GhostGlyph(KQxCOGNode&, bool /*ghost*/) {}
    /// The cached centre of gravity moved by `matrix`, as text in the document's length unit.
    virtual bool GetCachedCGWithUnits(KQxCOGNode&, std::u16string& /*text*/, const OgmMatrix3d& /*matrix*/) {
      return false;
    }
  };

  explicit KQxCOGNode(const ZObRef<WNxComponent>& component);
  /// Whether the node follows its object; the observer's own test asks about one subject.
  using GJxGlyphState::IsObserving;

  /// The component whose centre of gravity is shown; null once it is forgotten.
  const ZObRef<WNxComponent>& GetComponent() const { return m_component; }
  /// In the coordinates of the component.
  const OgmPoint3d& GetCachedCG() const { return m_cachedCG; }
  void SetCachedCG(const OgmPoint3d& point) { m_cachedCG = point; }
  bool GetCachedCGWithUnits(std::u16string& text, const OgmMatrix3d& matrix) {
    return Extra::Head().GetCachedCGWithUnits(*this, text, matrix);
  }
  void GhostGlyph(bool ghost) { Extra::Head().GhostGlyph(*this, ghost); }
  void GenVector(GJxDisplayList& list, const OgmVector3d& direction, const HWxMaterial& material) {
    Extra::Head().GenVector(*this, list, direction, material);
  }

  /// Forgets the component, as when it has gone.
  void ClearComponent() { m_component = nullptr; }

 protected:
  KQxCOGNode() = default;

  void BuildDisplayList(GJxDisplayList&) override { Extra::Head().PopulateDisplayList(*this, nullptr); }

 private:
  ZObRef<WNxComponent> m_component;
  OgmPoint3d m_cachedCG;
};

/// The glyph of a work plane or a work point placed at the centre of gravity, which can be picked. Its list holds what
/// it draws: for the plane, a face and then its four edges.
template <class Node>
class KQxCOGWorkFeatureNode : public GJxDisplayListNode {
 public:
  class Extra : public GJxExtraChain<Extra> {
   public:
    virtual void SetSelector(Node&) {}
  };

 protected:
  KQxCOGWorkFeatureNode() = default;
};

class KQxCOGWorkplaneNode : public KQxCOGWorkFeatureNode<KQxCOGWorkplaneNode> {
  ZOB_CLASS(KQxCOGWorkplaneNode, GJxDisplayListNode);

 public:
  /// A square of side `size` about the point, in the plane of the two axes.
  KQxCOGWorkplaneNode(const OgmPoint3d& center, const OgmVector3d& xAxis, const OgmVector3d& yAxis, double size);

 private:
  KQxCOGWorkplaneNode() = default;
};

class KQxCOGWorkpointNode : public KQxCOGWorkFeatureNode<KQxCOGWorkpointNode> {
  ZOB_CLASS(KQxCOGWorkpointNode, GJxDisplayListNode);

 public:
  explicit KQxCOGWorkpointNode(const OgmPoint3d& point);

 private:
  KQxCOGWorkpointNode() = default;
};
