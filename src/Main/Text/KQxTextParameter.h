#pragma once

#include "host/Drawing/OZxDrawUtil.h"
#include "host/Graphics/HWxColor.h"

/// A field of a formatted string whose text is computed: a property, a mass, the number of a sheet, a cell of a bill of
/// materials, or a picture. It belongs to the string that lists it.
class KQxTextParameter : public WNxState {
  ZOB_CLASS(KQxTextParameter, WNxState);

 public:
  using Category = KQxTextParamEnums::ECategory;

  static constexpr uint32_t kObjectType = 0x5015100;
  static constexpr uint32_t kOverridesPathFlag = 0x1000000;
  static constexpr uint32_t kDrawOnTopFlag = 0x2000000;

  /// The formatting that each field had for itself up to revision 2. Loading parks it for the migrator that turns the
  /// sketches of old title blocks into texts, if the host has that.
  struct LegacyFormat {
    static constexpr char16_t kMigrator[] = u"WKxDeleteSketchMigrator";

    std::array<int32_t, 3> settings{};
    double rotation = 0;
    int32_t font = 0;
    ZObRefBase style;
    int32_t lineSpacingType = 0;
    float lineSpacingValue = 1;
    HWxColor color{-1, -1, -1, 1};
  };

  KQxTextParameter() = default;
  KQxTextParameter(ZObRef<WNxFragment> owner, Category category, std::u16string propSetName, int32_t defId,
                   std::u16string primString, std::u16string cachedValue, const OgmPoint3d& origin = {},
                   const OgmPoint3d& upperRight = {});

  /// Goes back to the values of a new field, but for its path and its cell.
  void Initialize();
  /// Gives all its values to `target`, if that is a text parameter.
  void PassValue(const ZObRef<WNxState>& target) const;
  uint32_t GetObjectType() const override { return kObjectType; }

  const WNxTextField& GetField() const { return m_field; }
  Category GetCategory() const { return m_field->category; }
  void SetCategory(Category category) { m_field.Edit().category = category; }
  bool IsExternalModelBasedProperty() const;
  int32_t GetDefinitionID() const { return m_field->defId; }
  void SetDefinitionID(int32_t id) { m_field.Edit().defId = id; }
  int32_t GetUniqueID() const { return m_field->uniqueId; }
  void SetUniqueID(int32_t id) { m_field.Edit().uniqueId = id; }
  const std::u16string& GetPropSetName() const { return m_field->propSetName; }
  void SetPropSetName(std::u16string name) { m_field.Edit().propSetName = std::move(name); }
  const std::u16string& GetPrimString() const { return m_field->primString; }
  const std::u16string& GetCachedValString() const { return m_field->cachedValue; }
  void SetCachedValString(std::u16string value) { m_field.Edit().cachedValue = std::move(value); }
  void ResetCachedValue() { SetCachedValString({}); }

  void SetImage(const WNxTextImageInfo& image) { m_field.Edit().image = image; }
  const OgmPoint3d& GetOrigin() const { return m_field->image.origin; }
  void SetOrigin(const OgmPoint3d& point) { m_field.Edit().image.origin = point; }
  const OgmPoint3d& GetLowerLeft() const { return m_field->image.lowerLeft; }
  void SetLowerLeft(const OgmPoint3d& point) { m_field.Edit().image.lowerLeft = point; }
  const OgmPoint3d& GetUpperRight() const { return m_field->image.upperRight; }
  void SetUpperRight(const OgmPoint3d& point) { m_field.Edit().image.upperRight = point; }
  int32_t GetLinkFlag() const { return m_field->image.linkFlag; }
  void SetLinkFlag(int32_t linked) { m_field.Edit().image.linkFlag = linked; }
  uint32_t GetTransparencyMaskColor() const { return m_field->image.transparentColor; }
  void SetTransparencyMaskColor(uint32_t color) { m_field.Edit().image.transparentColor = color; }
  int32_t GetTransparencyMode() const { return m_field->image.transparencyMode; }
  void SetTransparencyMode(int32_t mode) { m_field.Edit().image.transparencyMode = mode; }
  bool IsDrawOnTop() const { return IsFlagOn(kDrawOnTopFlag); }
  void SetDrawOnTop(bool onTop) { SetFlag(kDrawOnTopFlag, onTop); }
  /// Whether this is a picture, and no other field of its document shows the same container item.
  bool IsLastUserOfImage() const;
  /// Makes a copy of the picture `source` show a container item of its own: a copy of the source's item, or one made
  /// from the file that it names. Without either it keeps its definition.
  void TakeOwnPicture(const KQxTextParameter& source);

  bool HasPathOverride() const { return IsFlagOn(kOverridesPathFlag); }
  const PJDxPassiveOccPath& GetPathOverride() const { return m_field->pathOverride; }
  void SetPathOverride(const PJDxPassiveOccPath& path);
  void ClearPathOverride();

  const WNxLBOMTextPropertyInfo& GetLBOMInfo() const { return m_field->bomCell; }
  void SetLBOMInfo(WNxLBOMTextPropertyInfo cell) { m_field.Edit().bomCell = std::move(cell); }

  // Values: KQxTextParameterValue.cpp.

  /// What the field shows now, as formatted text; empty when something it needs is missing. `sheet` defaults to the
  /// current one; `annotation` answers for the fields of a view.
  std::u16string GetValString(ZPxSceneDoc* doc, PJDxRepPath shown = {}, const OZxDrawUtil::Sheet& sheet = {},
                              const ZObRef<XLxAnnotationInstance>& annotation = {}) const;
  /// What stands for the field while its text is edited.
  std::u16string GetLocalizedPlaceholderStr(bool bracketed) const;
  /// The decimals of a mass or sheet-metal value; 0 for any other.
  int32_t GetPrecision() const;
  bool IsSameProperty(const KQxTextParameter& other) const;
  /// Whether the occurrence that is shown lies at or below the one that the field names.
  bool ResolvePathOverride(PJDxRepPath shown) const;
  /// Turns a property of the model into the one that its document keeps for it.
  static void HandlePropertyMapping(const ZObRef<PJDxRep>& rep, Category& category, int32_t& defId);

  void PostClone(const ZObVMeta& source, ZObCloneCommander& commander) override;

 private:
  void OnDelete() override;
  void Save(ZObStream& stream) const;
  void Load(ZObStream& stream);
  void LoadMigrate(ZObStream& stream, uint32_t revision);
  void PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision);
  void CloneFrom(const KQxTextParameter& source, ZObCloneCommander& commander);
  void Dump_Attributes(ZObStream& dump) const;

  void TellDrawing(ZPxSceneDoc* doc) const;
  std::u16string GetCurrentValueStr(ZPxSceneDoc* doc, const PJDxRepPath& shown, const OZxDrawUtil::Sheet& sheet,
                                    const ZObRef<XLxAnnotationInstance>& annotation) const;

  ZObField<WNxTextField> m_field;
};
