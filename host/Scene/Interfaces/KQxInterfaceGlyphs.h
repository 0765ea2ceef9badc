#pragma once

#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxSceneAttributes.h"

class GJxRenderContext;
class HWxDrawTarget;
class WNxAssyConstraint;
class WNxCompInterfaceDef;

/// A small picture in the scene that stands for a document object, drawn at a point of the component.
class KQxGlyphNode : public GJxExtended<KQxGlyphNode, GJxDisplayListNode> {
  ZOB_CLASS(KQxGlyphNode, GJxDisplayListNode);

 public:
  class Extra : public GJxNodeExtra<KQxGlyphNode, Extra> {};

  /// What the glyph stands for; null until the node is initialised.
  const ZObRefBase& GetLogicalObject() const { return m_object; }
  void SetLogicalObject(const ZObRefBase& object) { m_object = object; }
  /// In the coordinates of the component.
  const OgmPoint3d& GetLocation() const { return m_location; }

  /// Draws picture `index` at `location`, which `matrix` places in the world; `highlighted` draws it larger.
  static void DrawGlyph(HWxDrawTarget& target, const OgmPoint3d& location, const OgmMatrix3d& matrix, int32_t index,
                        bool highlighted);
  /// The picture that the node shows where `context` stands.
  virtual int32_t ImageID(GJxRenderContext&) { return 0; }

  BBox BoundingBox(const GJxSceneContext* = nullptr) const override { return BBox(m_location); }
  void Render(GJxRenderContext& context) override;

 protected:
  KQxGlyphNode(const ZObRefBase& object, const OgmPoint3d& location);
  KQxGlyphNode() = default;

 private:
  ZObRefBase m_object;
  OgmPoint3d m_location;
};

/// The glyph of an interface that a component offers, in the component and in each of its occurrences. The library
/// chooses its picture through `Extra`.
class KQxCompInterfaceNode : public KQxGlyphNode {
  ZOB_CLASS(KQxCompInterfaceNode, KQxGlyphNode);

 public:
  class Extra : public GJxExtraChain<Extra> {
   public:
    /// `database` is that of the definition.
    virtual bool CtorInit(KQxCompInterfaceNode&, ZObDatabase* /*database*/) { return true; }
    virtual int32_t ImageID(KQxCompInterfaceNode&, GJxRenderContext&) { return 0; }
  };

  /// The pictures of the glyphs of interfaces: blocks of eight by constraint type, for results whose constraint is
  /// suppressed, results in force, definitions, and pre-highlighted and selected selections.
  static const int32_t c_glyphIndex[40];

  /// In the scene of the definition's component.
  explicit KQxCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition);

  ZObRef<WNxCompInterfaceDef> GetDefinition() const;
  /// 0 to 7 by the kind of constraint, 8 for a composite interface.
  int32_t GetConstraintType() const;
  int32_t ImageID(GJxRenderContext& context) override { return Extra::Head().ImageID(*this, context); }

 private:
  KQxCompInterfaceNode() = default;
};

/// Says that the glyph of an interface definition at its path is used by a constraint, and is not drawn there.
class KQxInterfaceNeverVisibleAttr : public GJxSceneVisibilityAttr {
  ZOB_CLASS(KQxInterfaceNeverVisibleAttr, GJxSceneVisibilityAttr);

 public:
  KQxInterfaceNeverVisibleAttr(const ZObRefBase& constraint, bool used, GJxAttributePriority priority)
      : GJxSceneVisibilityAttr(!used, priority), m_constraint(constraint) {}

  const ZObRefBase& GetConstraint() const { return m_constraint; }
  /// An attribute that is not used hides nothing.
  bool IsUsed() const { return !IsVisible(); }
  void SetUse(bool used) { SetVisibility(!used); }

 private:
  KQxInterfaceNeverVisibleAttr() = default;

  ZObField<ZObRefBase> m_constraint;
  ZOB_FIELDS(m_constraint);
};

/// Says that the glyph at its path stands for the result of a match, the constraint that was made.
class KQxInterfaceResultAttr : public GJxOccSpecAttribute {
  ZOB_CLASS(KQxInterfaceResultAttr, GJxOccSpecAttribute);

 public:
  explicit KQxInterfaceResultAttr(const ZObRef<WNxAssyConstraint>& constraint = {}, bool used = true);

  ZObRef<WNxAssyConstraint> GetAssyConstraint() const;
  bool IsUsed() const { return m_used; }

 private:
  ZObField<ZObRefBase> m_constraint;
  ZObField<bool> m_used;
  ZOB_FIELDS(m_constraint, m_used);
};

/// Shows or hides the glyph of the result of a match.
class KQxInterfaceResultVisibilityAttr : public GJxSceneVisibilityAttr {
  ZOB_CLASS(KQxInterfaceResultVisibilityAttr, GJxSceneVisibilityAttr);

 public:
  using GJxSceneVisibilityAttr::GJxSceneVisibilityAttr;
};
