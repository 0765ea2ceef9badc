#pragma once

#include "host/Database/ZObMap.h"
#include "host/Foundation/Styles/ZPxStyle.h"
#include "host/Framework/DesignViews/ZPxDesignViewModifier.h"

/// A named way of showing a document: an ordered list of overrides. One that is not to be saved is made, with its
/// modifiers, in the database's transient segment.
class ZPxDesignView : public ZObIDed {
  ZOB_CLASS(ZPxDesignView, ZObIDed);

 public:
  enum EFlag : uint32_t {
    kSystem = 0x1,
    /// Left out of the active member of a family.
    kExcluded = 0x2,
    kCameraAutoSave = 0x100,
    kColorModifiersValid = 0x400,
  };

  explicit ZPxDesignView(std::u16string name = {});

  const std::u16string& GetName() const { return m_name; }
  /// The language that the names of styles in older modifiers are in.
  ZPxLanguageId GetLanguageID() const { return m_language; }
  bool IsActive() const;

  bool IsFlagOn(EFlag flag) const { return (m_flags & flag) != 0; }
  void SetFlag(EFlag flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }
  bool IsSystem() const { return IsFlagOn(kSystem); }
  void SetSystem(bool system = true) { SetFlag(kSystem, system); }
  bool IsExcluded() const { return IsFlagOn(kExcluded); }

  /// Gives this aspect of the view, and the view as a whole, a new revision.
  void RevGuid(ZPxDesignViewRevision::EType kind);
  /// Null until that aspect first changes.
  HBxGUID GetRevision(ZPxDesignViewRevision::EType kind) const { return m_revisions.ValueOf(kind); }

  /// In the order in which they are applied.
  ZObRefVect<ZPxDesignViewModifier> GetModifiers() const;
  /// The first modifier of this class, or null.
  template <class Modifier>
  ZObRef<Modifier> FindModifier() const {
    const auto found = std::ranges::find_if(m_modifiers, &ZObRefBase::IsKindOf<Modifier>);
    return found == m_modifiers.end() ? nullptr : ZObRef<Modifier>::DynamicCast(*found);
  }
  /// Comes to own the modifier, and applies it if the view is active.
  HBxResult AddModifier(const ZObRef<ZPxDesignViewModifier>& modifier);
  /// Takes the modifier back if the view is active, and deletes it.
  HBxResult RemoveModifier(ZObRef<ZPxDesignViewModifier> modifier);
  /// For migrations: puts these in place of the list, without applying, taking back or deleting any.
  void SetModifiers(const ZObRefVect<ZPxDesignViewModifier>& modifiers);
  /// True when the visitor ended the walk.
  bool Accept(ZPxDesignViewVisitor& visitor) const;

  /// The attributes that the view would put on the scene, for showing it in an occurrence. They are kept until the view
  /// changes.
  SmartPtr<GJxAttributeStack> GetCachedDVAttributes();
  void RemoveCachedDVAttributes() { m_cachedAttributes = nullptr; }

  void PostRestore() override;
  void OnUndoRedo() override { RemoveCachedDVAttributes(); }

 private:
  friend class ZPxDesignViewManager;

  HBxResult Apply(ZPxDesignViewModifier& modifier, ZPxSceneDoc& doc);
  HBxResult Activate(ZPxSceneDoc& doc);
  HBxResult Passivate(ZPxSceneDoc& doc);

  void LoadMigrate(ZObStream& stream, uint32_t revision);
  void PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision);

  ZObField<std::u16string> m_name;
  ZObField<uint32_t> m_flags{kCameraAutoSave | kColorModifiersValid};
  ZObField<ZPxLanguageId> m_language;
  ZObMap<ZPxDesignViewRevision::EType, HBxGUID> m_revisions;
  ZObVector<ZObOwnedRef<ZPxDesignViewModifier>> m_modifiers;
  ZOB_FIELDS(m_name, m_flags, m_language, m_revisions, m_modifiers);

  SmartPtr<ZObCountedObj> m_cachedAttributes;
};

/// News of the modifiers of a view, which is its subject.
class ZPxDesignViewEvent : public ZObEvent {
 public:
  static constexpr uint32_t kModifierAdded = 0;
  static constexpr uint32_t kModifierChanged = 1;
  /// Told before the modifier goes.
  static constexpr uint32_t kModifierRemoved = 2;

  ZPxDesignViewEvent(const ZObRef<ZPxDesignView>& view, uint32_t code, const ZObRef<ZPxDesignViewModifier>& modifier)
      : ZObEvent(view, code), m_modifier(modifier) {}

  /// Null when several have changed.
  const ZObRef<ZPxDesignViewModifier>& GetModifier() const { return m_modifier; }

 private:
  ZObRef<ZPxDesignViewModifier> m_modifier;
};
