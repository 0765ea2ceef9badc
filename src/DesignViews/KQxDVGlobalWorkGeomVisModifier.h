#pragma once

#include <span>

#include "host/Framework/DesignViews/ZPxDesignViewModifier.h"
#include "host/Scene/WorkFeatures/KQxKindVisAttribute.h"

/// Hides all objects of one kind, a bit of `KQxWorkFeatureVisRequest::EWorkFeatureType`, through an attribute on the
/// root of the scene. The annotations of components it shows instead.
class KQxDVGlobalWorkGeomVisModifier : public ZPxDesignViewModifier {
  ZOB_CLASS(KQxDVGlobalWorkGeomVisModifier, ZPxDesignViewModifier);

 public:
  struct Kind {
    uint32_t bit;
    std::u16string_view name;
    const ZObMetaType& (*attributeClass)();
    SmartPtr<KQxKindVisAttribute> (*makeAttribute)(ZObSegment&);
  };

  /// In the order in which their modifiers are added.
  static std::span<const Kind> Kinds();
  /// Null unless `bit` is one of them.
  static const Kind* FindKind(uint32_t bit);

  explicit KQxDVGlobalWorkGeomVisModifier(uint32_t kind = 0) : m_kind(kind) {}

  uint32_t GetKind() const { return m_kind; }
  /// Null while the modifier is passive.
  const SmartPtr<KQxKindVisAttribute>& GetCachedAttribute() const { return m_attribute; }

  uint32_t Type() const override { return kWorkGeometryVisibilityType; }
  int Compare(const ZPxDesignViewModifier& other) const override;
  HBxResult Activate(ZPxSceneDoc& doc) override;
  HBxResult Passivate(ZPxSceneDoc& doc) override;

  /// Names and values, for diagnosis.
  std::vector<std::pair<std::u16string, std::u16string>> Dump_Attributes() const;

 private:
  ZObField<uint32_t> m_kind;
  ZOB_FIELDS(m_kind);

  ZObField<SmartPtr<KQxKindVisAttribute>> m_attribute;
};

/// Chooses the active modifiers of some kinds.
class KQxDVWorkGeomVisFilter : public ZPxDesignViewModifierFilter {
 public:
  explicit KQxDVWorkGeomVisFilter(uint32_t kinds) : m_kinds(kinds) {}

  bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const override;

 private:
  uint32_t m_kinds;
};
