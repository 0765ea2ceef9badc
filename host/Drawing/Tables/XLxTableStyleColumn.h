#pragma once

#include <string>
#include <string_view>

#include "host/Utility/HBxString.h"

/// Names the document property that a table column shows. The set and the number are held as texts.
class XLxStyleFormatColumnPropertyID {
 public:
  const std::u16string& GetPropertySet() const { return m_propertySet; }
  void SetPropertySet(std::u16string_view set) { m_propertySet = set; }
  bool IsPropertySet(std::u16string_view set) const { return HBxString::EqualsNoCase(set, m_propertySet); }

  const std::u16string& GetPropertyID() const { return m_propertyId; }
  void SetPropertyID(std::u16string_view id) { m_propertyId = id; }

  /// The member of a family whose value is shown; empty for the active one.
  const std::u16string& GetMemberID() const { return m_memberId; }
  void SetMemberID(std::u16string_view id) { m_memberId = id; }

  /// What the user reads.
  const std::u16string& GetPropertyExternalName() const { return m_externalName; }
  void SetPropertyExternalName(std::u16string_view name) { m_externalName = name; }

 private:
  std::u16string m_propertySet;
  std::u16string m_propertyId;
  std::u16string m_memberId;
  std::u16string m_externalName;
};

/// How one column of a parts list or revision table is laid out.
class XLxTableStyleColumn {
 public:
  virtual ~XLxTableStyleColumn() = default;

  bool GetHeadingFromDataSource() const { return m_headingFromDataSource; }
  void SetHeadingFromDataSource(bool on) { m_headingFromDataSource = on; }
  /// Whether values are followed by their unit.
  bool GetDisplayUnit() const { return m_displayUnit; }
  void SetDisplayUnit(bool on) { m_displayUnit = on; }

 private:
  bool m_headingFromDataSource = false;
  bool m_displayUnit = true;
};

class XLxTableStylePropBasedColumn : public XLxTableStyleColumn {
 public:
  XLxStyleFormatColumnPropertyID& GetPropertyID() { return m_property; }
  const XLxStyleFormatColumnPropertyID& GetPropertyID() const { return m_property; }

 private:
  XLxStyleFormatColumnPropertyID m_property;
};

class XLxTableStylePartsListColumn : public XLxTableStylePropBasedColumn {};
class XLxTableStyleRevisionColumn : public XLxTableStylePropBasedColumn {};
