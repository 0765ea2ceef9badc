#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NZxXmlElement;

struct ParamExportType {
  std::u16string typeName;
  int32_t typeCode = 0;
};

/// One parameter of an exchange file.
struct ParamExportRecord {
  static constexpr std::u16string_view kTextType = u"String";
  static constexpr std::u16string_view kBooleanType = u"Boolean";

  std::u16string name;
  /// One of the two above, or a unit.
  std::u16string typeCode;
  std::u16string value;
  std::u16string comment;
  bool isKey = false;
  std::vector<std::u16string> multiValues;
  std::u16string tolerance;

  /// A file may also name a type by its number.
  bool IsText() const { return typeCode == kTextType || typeCode == u"1"; }
  bool IsBoolean() const { return typeCode == kBooleanType || typeCode == u"2"; }
};

/// An XML file of parameters, element for element.
struct ParamExportList {
  int32_t version = 20080502;
  std::vector<ParamExportType> types{{u"Kestrale", 0}, {u"String", 1}, {u"Boolean", 2}};
  std::vector<ParamExportRecord> parameters;

  NZxXmlElement ToXml() const;
  /// Takes elements in any order and skips those it does not know. Throws `NZxXmlElement::exception` for another root.
  static ParamExportList FromXml(const NZxXmlElement& root);
};
