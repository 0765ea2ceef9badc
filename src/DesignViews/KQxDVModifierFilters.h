#pragma once

#include "host/Framework/DesignViews/ZPxDesignViewModifier.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"
#include "host/Scene/GJxScenePath.h"

class KQxDesignViewOccModifier;
class WNxNode;

/// Chooses the modifiers whose `Type` is this one.
class KQxDVTypeFilter : public ZPxDesignViewModifierFilter {
 public:
  explicit KQxDVTypeFilter(uint32_t type) : m_type(type) {}
  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;

 private:
  uint32_t m_type;
};

/// Chooses the modifiers of a kind that are about one occurrence, and those of the kind that are about none.
class KQxDVOccTypeFilter : public ZPxDesignViewModifierFilter {
 public:
  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;

 protected:
  /// `path` is held by address: it must outlive the filter.
  KQxDVOccTypeFilter(ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, uint16_t kinds)
      : ZPxDesignViewModifierFilter(doc), m_path(path), m_kinds(kinds) {}

  uint16_t Kinds() const { return m_kinds; }

 private:
  const PJDxPassiveOccPath& m_path;
  uint16_t m_kinds;
};

/// The same among the visibility and colour overrides of whole occurrences.
class KQxDVExactOccTypeFilter : public KQxDVOccTypeFilter {
 public:
  KQxDVExactOccTypeFilter(ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, uint16_t kinds)
      : KQxDVOccTypeFilter(doc, path, kinds) {}
  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;
};

/// The same among the overrides of one kernel node: its visibility, its colour, or the colours of its bodies.
class KQxDVExactNodeTypeFilter : public KQxDVOccTypeFilter {
 public:
  KQxDVExactNodeTypeFilter(ZPxSceneDoc* doc, const PJDxPassiveOccPath& path, uint16_t kinds,
                           const ZObRef<WNxNode>& node)
      : KQxDVOccTypeFilter(doc, path, kinds), m_node(node) {}
  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;

 private:
  ZObRef<WNxNode> m_node;
};

/// Chooses the modifiers of a family that lie on the way to a place in the scene, at it or above it. Asked for node
/// overrides it takes the occurrence overrides of the family too; asked for occurrence overrides it leaves out those of
/// nodes.
class KQxDVUpstreamTypeFilter : public ZPxDesignViewModifierFilter {
 public:
  /// `other`, when given, is the document whose scene the path lies in.
  KQxDVUpstreamTypeFilter(GJxScenePath path, uint16_t kinds, ZPxSceneDoc* doc, ZPxSceneDoc* other = nullptr)
      : ZPxDesignViewModifierFilter(other ? other : doc), m_path(std::move(path)), m_kinds(kinds), m_doc(doc) {}

  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;

  /// Whether a modifier belongs to the family of `kinds`.
  static bool IsOfFamily(const ZPxDesignViewModifier& modifier, uint16_t kinds);
  /// Where the modifier's target lies: a partial path is kept only when it ends at an unresolved node or in an
  /// excluded component.
  static GJxScenePath PathOf(const KQxDesignViewOccModifier& modifier, ZPxSceneDoc* doc);

 private:
  GJxScenePath m_path;
  uint16_t m_kinds;
  ZPxSceneDoc* m_doc;
};

/// Chooses the occurrence overrides whose target lies at or below a scene node.
class KQxDVReferenceSceneNodeFilter : public ZPxDesignViewModifierFilter {
 public:
  KQxDVReferenceSceneNodeFilter(ZPxSceneDoc* doc, const ZObRef<GJxSceneNode>& node)
      : ZPxDesignViewModifierFilter(doc), m_node(node) {}
  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;

 private:
  ZObRef<GJxSceneNode> m_node;
};

/// Chooses the node visibility overrides whose target lies at or below a scene node.
class KQx3daDVAllVisibilityFilter : public ZPxDesignViewModifierFilter {
 public:
  KQx3daDVAllVisibilityFilter(ZPxSceneDoc* doc, const ZObRef<GJxSceneNode>& node)
      : ZPxDesignViewModifierFilter(doc), m_node(node) {}
  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;

 private:
  ZObRef<GJxSceneNode> m_node;
};

/// Chooses the node visibility overrides whose target lies on the way to a place in the scene, at it or above it.
class KQx3daDVExactVisibilityFilter : public ZPxDesignViewModifierFilter {
 public:
  KQx3daDVExactVisibilityFilter(ZPxSceneDoc* doc, GJxScenePath path)
      : ZPxDesignViewModifierFilter(doc), m_path(std::move(path)) {}
  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;

 private:
  GJxScenePath m_path;
};

/// Chooses the colour overrides of one kernel node, by its identifier.
class KQxDVBodyColorFilter : public ZPxDesignViewModifierFilter {
 public:
  explicit KQxDVBodyColorFilter(uint32_t nodeId) : m_nodeId(nodeId) {}
  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;

 private:
  uint32_t m_nodeId;
};

/// Chooses the colour override of the document itself.
class KQxDVExactRootColorFilter : public ZPxDesignViewModifierFilter {
 public:
  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;
};

/// Takes the first modifier that its filter chooses, and ends the walk.
class KQxDVExactVisitor : public ZPxDesignViewVisitor {
 public:
  using ZPxDesignViewVisitor::ZPxDesignViewVisitor;
  bool Visit(const ZObRef<ZPxDesignViewModifier>& modifier) override;
  /// Null when none was chosen.
  const ZObRef<ZPxDesignViewModifier>& GetAttrib() const { return m_found; }

 private:
  ZObRef<ZPxDesignViewModifier> m_found;
};

/// Takes the first modifier that its filter chooses, when it is a node visibility override, and ends the walk.
class KQx3daDVExactVisibilityVisitor : public ZPxDesignViewVisitor {
 public:
  using ZPxDesignViewVisitor::ZPxDesignViewVisitor;
  bool Visit(const ZObRef<ZPxDesignViewModifier>& modifier) override;
  /// Null when none was chosen, or the first chosen was of another class.
  const ZObRef<ZPxDesignViewModifier>& GetAttrib() const { return m_found; }

 private:
  ZObRef<ZPxDesignViewModifier> m_found;
};

/// Keeps, of the modifiers of a family, the one aimed deepest; the first of equals.
class KQxDVUpstreamVisitor : public ZPxDesignViewVisitor {
 public:
  KQxDVUpstreamVisitor(ZPxSceneDoc* doc, uint16_t kinds, const ZPxDesignViewModifierFilter& filter)
      : ZPxDesignViewVisitor(filter), m_doc(doc), m_kinds(kinds) {}
  bool Visit(const ZObRef<ZPxDesignViewModifier>& modifier) override;
  const ZObRef<ZPxDesignViewModifier>& GetAttrib() const { return m_best; }

 private:
  ZPxSceneDoc* m_doc;
  uint16_t m_kinds;
  ZObRef<ZPxDesignViewModifier> m_best;
};

/// Gathers every modifier that its filter chooses.
class KQxDVModifierCollector : public ZPxDesignViewVisitor {
 public:
  using ZPxDesignViewVisitor::ZPxDesignViewVisitor;
  bool Visit(const ZObRef<ZPxDesignViewModifier>& modifier) override;
  const ZObRefVect<ZPxDesignViewModifier>& GetModifiers() const { return m_modifiers; }

 private:
  ZObRefVect<ZPxDesignViewModifier> m_modifiers;
};

/// While one lives, the checking of modifiers is enabled. Scopes do not count: the end of any clears the flag.
class DesignViewModifierValidation {
 public:
  DesignViewModifierValidation();
  DesignViewModifierValidation(const DesignViewModifierValidation&) = delete;
  ~DesignViewModifierValidation();

  static bool IsEnabled();
};
