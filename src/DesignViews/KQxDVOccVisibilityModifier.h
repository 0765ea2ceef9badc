#pragma once

#include "host/Scene/GJxSceneAttributes.h"
#include "src/DesignViews/KQxDesignViewOccModifier.h"

/// Shows or hides one occurrence, through a visibility attribute on the scene root that is aimed at it. The base of
/// every visibility override.
class KQxDVOccVisibilityModifier : public KQxDesignViewOccModifier {
  ZOB_CLASS(KQxDVOccVisibilityModifier, KQxDesignViewOccModifier);

 public:
  /// What the database is told of when the value changes.
  static constexpr uint32_t kOccurrenceChangeEvent = 0x600100C;

  explicit KQxDVOccVisibilityModifier(const WNxPassiveOccPath& path = {}, bool visible = true);

  bool IsVisible() const { return m_visible; }
  /// Only the value: nothing is told.
  void ChangeVisAttribute(bool visible) { m_visible = visible; }
  /// Tells the database, the scene and the view; true when the value changed.
  virtual bool SetVisible(const ZObRef<ZPxDesignView>& view, bool visible);
  virtual GJxAttributePriority GetDefaultPriority(const GJxAttribute&) const {
    return GJxVisibilityPriority::kDesignView;
  }
  /// Keeps only a visibility attribute; null for any other.
  virtual void SetAttribute(const SmartPtr<GJxAttribute>& attribute);

  SmartPtr<GJxOccSpecAttribute> GetAttribute() const override { return m_attribute.Get(); }
  uint32_t Type() const override { return kOccurrenceVisibilityType; }
  ZPxDesignViewRevision::EType RevisionType() const override { return ZPxDesignViewRevision::kOccurrenceVisibility; }
  bool CompareVal(const ZPxDesignViewModifier& other) const override;

  bool IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped = nullptr) override;
  HBxResult Activate(ZPxSceneDoc& doc) override;
  HBxResult Passivate(ZPxSceneDoc& doc) override;
  void CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack) override;

 private:
  /// Whether showing the target is news for the scene; the node and silent kinds tell it themselves.
  bool TellsScene() const { return !IsDynCast(kNodeVisibility | kSilentVisibility); }
  SmartPtr<GJxSceneVisibilityAttr> MakeAttribute(const ZPxSceneDoc& doc, const GJxScenePath& path,
                                                 bool docSpecific) const;

  ZObField<bool> m_visible;
  ZOB_FIELDS(m_visible);

  /// Not stored, but undone with the scene that holds it.
  ZObField<SmartPtr<GJxSceneVisibilityAttr>> m_attribute;
};

/// While one lives, the visibility changes of active modifiers are only noted; the last to end brings each scene up to
/// date once. Batchers nest.
class KQxDVOccVisibilitySceneUpdateBatcher {
 public:
  KQxDVOccVisibilitySceneUpdateBatcher();
  KQxDVOccVisibilitySceneUpdateBatcher(const KQxDVOccVisibilitySceneUpdateBatcher&) = delete;
  virtual ~KQxDVOccVisibilitySceneUpdateBatcher();

  static bool Batching();
  /// Each modifier is noted once.
  static void Register(const ZObRef<KQxDVOccVisibilityModifier>& modifier);
};
