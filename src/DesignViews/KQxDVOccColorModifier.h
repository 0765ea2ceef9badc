#pragma once

#include <optional>

#include "host/Foundation/Styles/ZPxRenderingStyle.h"
#include "host/Scene/Components/VYxPartDrawAttr.h"
#include "src/DesignViews/KQxDesignViewOccModifier.h"

/// Gives one occurrence, or the part itself, the colour of a rendering style, through a part draw attribute on the
/// scene root that is aimed at it. Older files named the style, and the name is turned into the style after loading.
class KQxDVOccColorModifier : public KQxDesignViewOccModifier {
  ZOB_CLASS(KQxDVOccColorModifier, KQxDesignViewOccModifier);

 public:
  enum EFlag : uint32_t {
    /// The colour follows the part's material, or that of something within a part follows the part's colour.
    kFollows = 0x1,
    /// The colour is held as a style; while clear, a stored name waits to be resolved.
    kResolved = 0x2,
    kExplicitAssmOverride = 0x4,
    kSurfaceBody = 0x8,
    kAsMeshFeature = 0x10,
  };

  explicit KQxDVOccColorModifier(const WNxPassiveOccPath& path = {});

  /// Takes the style of this name from the document's appearances; none when there is none of it.
  void SetColor(std::u16string_view name);
  /// Empty without a style.
  std::u16string GetColor() const;
  ZObRef<ZPxRenderingStyle> GetStyle() const { return m_style.Get(); }
  void SetStyle(const ZObRef<ZPxRenderingStyle>& style) { m_style = style; }
  uint32_t GetFlags() const { return m_flags; }
  void SetFlag(EFlag flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }
  bool IsFlagOn(EFlag flag) const { return (m_flags & flag) != 0; }
  /// 3 for an explicit override of an assembly, 2 for the colour of something within a part, else 1.
  GJxAttributePriority GetColorPriority() const;
  static bool IsExplicitAssmOverride(GJxAttributePriority priority) { return priority >= 3; }
  /// A new attribute in the storage of `root`, for activation.
  virtual SmartPtr<VYxPartDrawAttr> CreateColorAttribute(const GJxSceneNode& root) const;

  SmartPtr<GJxOccSpecAttribute> GetAttribute() const override { return m_attribute.Get(); }
  uint32_t Type() const override { return kOccurrenceColorType; }
  ZPxDesignViewRevision::EType RevisionType() const override { return ZPxDesignViewRevision::kColor; }
  bool CompareVal(const ZPxDesignViewModifier& other) const override;

  /// Not valid without a style.
  bool IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped = nullptr) override;
  HBxResult Activate(ZPxSceneDoc& doc) override;
  HBxResult Passivate(ZPxSceneDoc& doc) override;
  void CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack) override;
  void MigrateToR16() override;

  /// A copy waits for the same name as its source.
  void CloneFrom(const KQxDVOccColorModifier& source, ZObCloneCommander& commander);
  /// A copy in another document takes the like appearance of that document, made there when it has none.
  void PostClone(const ZObVMeta& source, ZObCloneCommander& commander) override;

 protected:
  /// Gives the attribute the style, the place and the priority of this modifier.
  void Dress(VYxPartDrawAttr& attribute, const GJxScenePath& path, bool docSpecific) const;

 private:
  void LoadMigrate(ZObStream& stream, uint32_t revision);
  void PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision);
  /// The parked name in the language that styles are named in now.
  std::u16string TranslatedName(const std::u16string& name) const;
  void Resolve(const std::u16string& name);

  NZxStyleRef<ZPxRenderingStyle> m_style;
  ZObField<uint32_t> m_flags;
  ZOB_FIELDS(m_style, m_flags);

  ZObField<SmartPtr<VYxPartDrawAttr>> m_attribute;
  /// The name that an older file stored, until it is resolved.
  std::optional<std::u16string> m_parkedName;
};
