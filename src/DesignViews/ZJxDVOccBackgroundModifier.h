#pragma once

#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "src/DesignViews/KQxDesignViewOccModifier.h"

/// Puts an occurrence into the background, where it cannot be selected, unless it is enabled.
class ZJxDVOccBackgroundModifier : public KQxDesignViewOccModifier {
  ZOB_CLASS(ZJxDVOccBackgroundModifier, KQxDesignViewOccModifier);

 public:
  /// What the database is told of when the value changes.
  static constexpr uint32_t kOccurrenceChangeEvent = 0x600100E;

  explicit ZJxDVOccBackgroundModifier(const WNxPassiveOccPath& path = {}, bool enabled = true);

  bool IsEnabled() const { return m_enabled; }
  /// Changes the scene at once while the modifier is applied.
  void SetEnabled(const ZObRef<ZPxDesignView>& view, bool enabled);

  SmartPtr<GJxOccSpecAttribute> GetAttribute() const override { return m_selectability.Get(); }
  uint32_t Type() const override { return kBackgroundType; }
  bool CompareVal(const ZPxDesignViewModifier& other) const override;

  bool IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped = nullptr) override;
  HBxResult Activate(ZPxSceneDoc& doc) override;
  HBxResult Passivate(ZPxSceneDoc& doc) override;
  void CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack) override;

 private:
  ZObField<bool> m_enabled;
  ZOB_FIELDS(m_enabled);

  ZObField<SmartPtr<GJxSceneSelectabilityAttr>> m_selectability;
  /// Held while the occurrence is not enabled.
  ZObField<SmartPtr<VYxPartRoleAttr>> m_role;
};

/// Makes an occurrence transparent, by giving it the part of the background.
class ZJxDVOccTransparentModifier : public KQxDesignViewOccModifier {
  ZOB_CLASS(ZJxDVOccTransparentModifier, KQxDesignViewOccModifier);

 public:
  /// What the database is told of when the value changes.
  static constexpr uint32_t kOccurrenceChangeEvent = 0x6001020;

  explicit ZJxDVOccTransparentModifier(const WNxPassiveOccPath& path = {}, bool transparent = false);

  bool IsTransparent() const { return m_transparent; }
  /// Changes the scene at once while the modifier is applied.
  void SetTransparent(const ZObRef<ZPxDesignView>& view, bool transparent);

  /// Held while the modifier is applied, also when the occurrence is not transparent.
  SmartPtr<GJxOccSpecAttribute> GetAttribute() const override { return m_role.Get(); }
  uint32_t Type() const override { return kTransparencyType; }
  bool CompareVal(const ZPxDesignViewModifier& other) const override;

  bool IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped = nullptr) override;
  HBxResult Activate(ZPxSceneDoc& doc) override;
  HBxResult Passivate(ZPxSceneDoc& doc) override;
  void CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack) override;

 private:
  ZObField<bool> m_transparent;
  ZOB_FIELDS(m_transparent);

  ZObField<SmartPtr<VYxPartRoleAttr>> m_role;
};
