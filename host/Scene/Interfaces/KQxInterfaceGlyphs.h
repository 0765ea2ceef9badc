#pragma once

#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"
#include "host/Scene/GJxSceneAttributes.h"

class GJxRenderContext;
class GJxSceneContext;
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
  void SetLocation(const OgmPoint3d& location);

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
  ZObField<ZObRefBase> m_object;
  ZObField<OgmPoint3d> m_location;
  ZOB_FIELDS(m_object, m_location);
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
    /// Whether `attribute`, which the user's edit in place let show the glyph, hides it where `context` stands.
    virtual bool IsUnderEdit(const KQxCompInterfaceNode&, const GJxSceneVisibilityAttr& /*attribute*/,
                             const GJxSceneContext&) {
      return false;
    }
    virtual int32_t ImageID(KQxCompInterfaceNode&, GJxRenderContext&) { return 0; }
  };

  /// The pictures of the glyphs of interfaces: blocks of eight by constraint type, for results whose constraint is
  /// suppressed, results in force, definitions, and pre-highlighted and selected selections.
  static const int32_t c_glyphIndex[40];

  /// In the scene of the definition's component, at its location and of its kind.
  explicit KQxCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition);
  /// `constraintType` is 0 to 7 by the kind of constraint, 8 for a composite interface.
  KQxCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition, const OgmPoint3d& location,
                       int32_t constraintType);

  ZObRef<WNxCompInterfaceDef> GetDefinition() const;
  int32_t GetConstraintType() const { return m_constraintType; }
  int32_t ImageID(GJxRenderContext& context) override { return Extra::Head().ImageID(*this, context); }
  bool IsUnderEdit(const GJxSceneVisibilityAttr& attribute, const GJxSceneContext& context) const {
    return Extra::Head().IsUnderEdit(*this, attribute, context);
  }

  /// The glyph of the definition in its component's scene; null when it has none.
  static ZObRef<KQxCompInterfaceNode> Of(const ZObRefBase& definition);

 protected:
  KQxCompInterfaceNode() = default;
  /// For a kind of glyph that the library initialises through hooks of its own.
  struct OwnInit {};
  KQxCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition, const OgmPoint3d& location,
                       int32_t constraintType, OwnInit);

 private:
  ZObField<int32_t> m_constraintType;
  ZOB_FIELDS(m_constraintType);
};

/// The glyph of a composite interface. It stands for its members, whose glyphs it holds in place of the component
/// node: they are not drawn while they are members.
class KQxCompositeCompInterfaceNode : public KQxCompInterfaceNode {
  ZOB_CLASS(KQxCompositeCompInterfaceNode, KQxCompInterfaceNode);

 public:
  static constexpr int32_t kConstraintType = 8;

  class Extra : public GJxExtraChain<Extra> {
   public:
    /// `database` is that of the definition.
    virtual bool CtorInit(KQxCompositeCompInterfaceNode&, ZObDatabase* /*database*/) { return true; }
  };

  KQxCompositeCompInterfaceNode(const ZObRef<WNxCompInterfaceDef>& definition, const OgmPoint3d& location);

  /// Nothing for a member already held.
  void AddMember(const ZObRef<KQxCompInterfaceNode>& member);
  /// False when it was no member.
  bool RemoveMember(const ZObRef<KQxCompInterfaceNode>& member) { return m_members.Remove(member); }
  void RemoveAllMembers() { m_members.clear(); }
  /// In the order they joined.
  const ZObRefVect<KQxCompInterfaceNode>& GetMembers() const { return m_members.Get(); }

 private:
  KQxCompositeCompInterfaceNode() = default;

  ZObVector<ZObRef<KQxCompInterfaceNode>> m_members;
  ZOB_FIELDS(m_members);
};

/// Hides the glyph of an interface that is hidden or suppressed in its component.
class KQxInterfaceVisibilityAttr : public GJxSceneVisibilityAttr {
  ZOB_CLASS(KQxInterfaceVisibilityAttr, GJxSceneVisibilityAttr);

 public:
  using GJxSceneVisibilityAttr::GJxSceneVisibilityAttr;
};

/// Says that the glyph of an interface definition at its path is used by a constraint, and is not drawn there.
class KQxInterfaceNeverVisibleAttr : public GJxSceneVisibilityAttr {
  ZOB_CLASS(KQxInterfaceNeverVisibleAttr, GJxSceneVisibilityAttr);

 public:
  KQxInterfaceNeverVisibleAttr(const ZObRefBase& constraint, bool used, GJxAttributePriority priority)
      : GJxSceneVisibilityAttr(!used, priority), m_constraint(constraint) {}

  const ZObRefBase& GetConstraint() const { return m_constraint; }
  /// One that is not used hides the glyph only where the glyph says that the edit which let it show does not reach.
  bool IsUsed() const { return !IsVisible(); }
  void SetUse(bool used) { SetVisibility(!used); }
  bool IsVisibleIn(const GJxSceneContext& context) const override;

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
