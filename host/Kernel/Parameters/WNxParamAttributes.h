#pragma once

#include "host/Kernel/Graph/WNxObject.h"
#include "host/Kernel/Units/WNxUnitDisplaySettings.h"

class WNxStringAttribute : public WNxAttribute {
  ZOB_CLASS(WNxStringAttribute, WNxAttribute);

 public:
  explicit WNxStringAttribute(ZObRef<WNxObject> owner = nullptr, std::u16string text = {})
      : WNxAttribute(owner), m_text(std::move(text)) {}

  const std::u16string& GetString() const { return m_text; }
  void SetString(std::u16string text) { m_text = std::move(text); }

 private:
  ZObField<std::u16string> m_text;
  ZOB_FIELDS(m_text);
};

/// The comment of a parameter of any kind.
class WNxRealCommentAttribute : public WNxStringAttribute {
  ZOB_CLASS(WNxRealCommentAttribute, WNxStringAttribute);

 public:
  using WNxStringAttribute::WNxStringAttribute;
};

/// Marks a parameter that a client program made.
class APICreatedParamAttr : public WNxAttribute {
  ZOB_CLASS(APICreatedParamAttr, WNxAttribute);

 public:
  explicit APICreatedParamAttr(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}
};

/// What the user may not do to an object.
class WNxUserActionRestrictionsAttr : public WNxAttribute {
  ZOB_CLASS(WNxUserActionRestrictionsAttr, WNxAttribute);

 public:
  static constexpr uint32_t kNoDelete = 1;
  static constexpr uint32_t kNoEdit = 2;

  explicit WNxUserActionRestrictionsAttr(ZObRef<WNxObject> owner = nullptr, uint32_t restrictions = 0)
      : WNxAttribute(owner), m_restrictions(restrictions) {}

  uint32_t GetUserActionRestrictions() const { return m_restrictions; }
  void SetUserActionRestrictions(uint32_t restrictions) { m_restrictions = restrictions; }

 private:
  ZObField<uint32_t> m_restrictions;
  ZOB_FIELDS(m_restrictions);
};

/// The internal names of the custom folders that a parameter is in.
class WNxCustomFolderParamAttr : public WNxAttribute {
  ZOB_CLASS(WNxCustomFolderParamAttr, WNxAttribute);

 public:
  explicit WNxCustomFolderParamAttr(ZObRef<WNxObject> owner = nullptr) : WNxAttribute(owner) {}

  bool HasFolderName(std::u16string_view name) const { return m_names.Contains(name); }
  void AddFolderName(std::u16string name) {
    if (!HasFolderName(name)) m_names.push_back(std::move(name));
  }
  /// True when no name is left.
  bool RemoveFolderName(std::u16string_view name) {
    m_names.Remove(name);
    return m_names.empty();
  }

 private:
  ZObVector<std::u16string> m_names;
  ZOB_FIELDS(m_names);
};

/// How an exported parameter is written into its property.
class WNxFormatExportParamAttribute : public WNxAttribute {
  ZOB_CLASS(WNxFormatExportParamAttribute, WNxAttribute);

 public:
  enum class FormatType : int32_t { kText, kNumber, kOwnKind };
  /// A derived parameter has the format of its source until it is given its own.
  enum class LinkedStatus : int32_t { kNone, kLinked, kOverridden };

  struct Format {
    FormatType type = FormatType::kText;
    std::u16string unit;
    bool withUnit = false;
    /// Of these the precisions, the zeros, and the displays of English lengths and of degrees count.
    WNxUnitDisplaySettings settings;
    ZOB_FIELDS(type, unit, withUnit, settings);
  };

  WNxFormatExportParamAttribute(ZObRef<WNxObject> owner, Format format)
      : WNxAttribute(owner), m_format(std::move(format)) {}

  FormatType GetType() const { return m_format->type; }
  const Format& GetFormat() const { return m_format; }
  void SetFormat(Format format) { m_format = std::move(format); }
  LinkedStatus GetLinkedStatus() const { return m_linkedStatus; }
  void SetLinkedStatus(LinkedStatus status) { m_linkedStatus = status; }

 private:
  WNxFormatExportParamAttribute() = default;

  ZObField<Format> m_format;
  ZObField<LinkedStatus> m_linkedStatus;
  ZOB_FIELDS(m_format, m_linkedStatus);
};
