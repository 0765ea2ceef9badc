/*
 * Turns a parameter list into an XML tree and back. ToXml writes the version, the type table and
 * then the records, while FromXml finds the same elements by name. The two directions spell out
 * the element names separately, so a change to one has to be made in the other. Missing elements
 * become empty text or a default, but a wrong root throws.
 */
#include "src/Request/Parameters/Exchange/ParamExportList.h"

#include "host/Foundation/Xml/NZxXmlElement.h"
#include "host/Utility/HBxString.h"

namespace {

constexpr std::u16string_view kRootName = u"ParamWithValueList";

// The returned child is the one inside the tree, so callers can nest under it. Each is finished
// with before its parent gets another child.
NZxXmlElement& Add(NZxXmlElement& parent, std::u16string_view name, std::u16string_view text = {}) {
  return parent.addChild(NZxXmlElement(name, text));
}

void AddRecord(NZxXmlElement& parameters, const ParamExportRecord& record) {
  NZxXmlElement& element = Add(parameters, u"ParamWithValue");
  Add(element, u"name", record.name);
  Add(element, u"typeCode", record.typeCode);
  Add(element, u"value", record.value);
  Add(element, u"comment", record.comment);
  Add(element, u"isKey", record.isKey ? u"true" : u"false");
  // Both optional elements are left out when empty, and RecordOf reads their absence back as
  // empty.
  if (!record.multiValues.empty()) {
    NZxXmlElement& list = Add(element, u"multiValues");
    for (const auto& value : record.multiValues) Add(list, u"string", value);
  }
  if (!record.tolerance.empty()) Add(element, u"tolerance", record.tolerance);
}

std::u16string TextOf(const NZxXmlElement& parent, std::u16string_view name) {
  const NZxXmlElement* const child = parent.child(name);
  return child ? child->value() : u"";
}

// `otherwise` stands in when ToInt64 finds no number in the text.
int32_t NumberOf(const NZxXmlElement& parent, std::u16string_view name, int32_t otherwise) {
  return static_cast<int32_t>(HBxString::ToInt64(TextOf(parent, name)).value_or(otherwise));
}

/// Visits the elements named `item` in those named `list`.
void ForEachItem(const NZxXmlElement& parent, std::u16string_view list, std::u16string_view item, auto&& visit) {
  // Items come from every list of that name, in document order, and only from its direct children.
  for (const NZxXmlElement& child : parent.children()) {
    if (child.name() != list) continue;
    for (const NZxXmlElement& element : child.children()) {
      if (element.name() == item) visit(element);
    }
  }
}

// isKey is true only for the exact text "true", which is what AddRecord writes; "True" or a
// missing element gives false.
ParamExportRecord RecordOf(const NZxXmlElement& element) {
  ParamExportRecord record{.name = TextOf(element, u"name"),
                           .typeCode = TextOf(element, u"typeCode"),
                           .value = TextOf(element, u"value"),
                           .comment = TextOf(element, u"comment"),
                           .isKey = TextOf(element, u"isKey") == u"true",
                           .tolerance = TextOf(element, u"tolerance")};
  ForEachItem(element, u"multiValues", u"string",
              [&](const NZxXmlElement& value) { record.multiValues.push_back(value.value()); });
  return record;
}

}  // namespace

NZxXmlElement ParamExportList::ToXml() const {
  NZxXmlElement root(kRootName);
  root.setAttribute(u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
  root.setAttribute(u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema");
  Add(root, u"version", HBxFormat(u"{}", version));

  NZxXmlElement& typeList = Add(root, u"parameterTypes");
  for (const ParamExportType& type : types) {
    NZxXmlElement& element = Add(typeList, u"ParamType");
    Add(element, u"typeName", type.typeName);
    Add(element, u"typeCode", HBxFormat(u"{}", type.typeCode));
  }
  NZxXmlElement& parameterList = Add(root, u"parameters");
  for (const ParamExportRecord& record : parameters) AddRecord(parameterList, record);
  return root;
}

ParamExportList ParamExportList::FromXml(const NZxXmlElement& root) {
  if (root.name() != kRootName) {
    throw NZxXmlElement::exception(NZxXmlElement::exception::kInvalidArgument, "it is not a list of parameters");
  }
  ParamExportList list;
  // A new list already holds 20080502, which stays when the file gives no version.
  list.version = NumberOf(root, u"version", list.version);
  // A new list starts with three default types. Without this, a file that names the same three
  // would yield six.
  list.types.clear();
  ForEachItem(root, u"parameterTypes", u"ParamType", [&](const NZxXmlElement& type) {
    list.types.push_back({TextOf(type, u"typeName"), NumberOf(type, u"typeCode", 0)});
  });
  ForEachItem(root, u"parameters", u"ParamWithValue",
              [&](const NZxXmlElement& element) { list.parameters.push_back(RecordOf(element)); });
  return list;
}
