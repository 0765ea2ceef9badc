/*
 * Converts between XML text and a tree of elements with names, attributes, a value and children.
 * Parse lets pugixml build a document and Read copies it into this element; ToText goes the other
 * way through Write. The xml functions work on strings, load and save on files, and faults in
 * parsing or file access end as exceptions. Text between children is gathered in one value, so its
 * place among them is not kept.
 */
#include "host/Foundation/Xml/NZxXmlElement.h"

#include <algorithm>

#include <pugixml.hpp>

#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxResultMessageParent.h"

namespace {

using Exception = NZxXmlElement::exception;

// Elements are copied and destroyed recursively, so a file must not choose the depth.
constexpr int kMaxDepth = 256;
// Whitespace alone is kept only where it is an element's sole content, so indentation between
// children stays out of the values.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

int LineAt(std::string_view text, ptrdiff_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, static_cast<size_t>(offset)), '\n'));
}

void Read(pugi::xml_node node, NZxXmlElement& element, std::string_view text, int depth) {
  // The root has depth 0, so 257 levels pass and the next one throws.
  if (depth > kMaxDepth) {
    throw Exception(Exception::kFailed, "Elements are nested too deeply", LineAt(text, node.offset_debug()));
  }
  // Replaces what the element held, so earlier attributes and children do not mix with the new
  // ones.
  element = NZxXmlElement(ToUtf16(node.name()));
  for (const auto attribute : node.attributes()) {
    element.setAttribute(ToUtf16(attribute.name()), ToUtf16(attribute.value()));
  }
  for (const auto child : node.children()) {
    if (child.type() == pugi::node_element) {
      Read(child, element.addChild({}), text, depth + 1);
    } else {
      // Pieces of text join: x, a child, then y give the value xy, which Write puts before the
      // child.
      element.value() += ToUtf16(child.value());
    }
  }
}

void Write(const NZxXmlElement& element, pugi::xml_node parent) {
  auto node = parent.append_child(ToUtf8(element.name()).c_str());
  for (const auto& [name, value] : element.attributes()) {
    node.append_attribute(ToUtf8(name).c_str()) = ToUtf8(value).c_str();
  }
  if (!element.value().empty()) node.text() = ToUtf8(element.value()).c_str();
  for (const auto& child : element.children()) Write(child, node);
}

class TextWriter : public pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override {
    // A bare carriage return would be read back as a line feed.
    for (const char c : std::string_view(static_cast<const char*>(data), size)) {
      c == '\r' ? text += "&#13;" : text += c;
    }
  }

  std::string text;
};

std::string ToText(const NZxXmlElement& element, unsigned format) {
  // With no name there is no root to write, so xml() gives an empty text.
  if (element.name().empty()) return {};
  pugi::xml_document document;
  Write(element, document);
  TextWriter writer;
  document.save(writer, "  ", format | pugi::format_no_declaration, pugi::encoding_utf8);
  // Moved explicitly, since returning a member of a local object would otherwise copy the text.
  return std::move(writer.text);
}

void ThrowOnFailure(auto&& fileOperation) {
  HBxResultMessageParent messages;
  const HBxResult result = fileOperation();
  if (result.Failed()) throw Exception(Exception::kFailed, ToUtf8(messages.Describe(result)));
}

}  // namespace

NZxXmlElement::exception::exception(uint32_t code, const std::string& description, int line)
    : std::runtime_error(line ? "Line " + std::to_string(line) + ": " + description : description),
      m_code(code),
      m_line(line) {}

std::optional<std::u16string> NZxXmlElement::attribute(std::u16string_view name) const {
  const auto found = std::ranges::find(m_attributes, name, &Attribute::first);
  return found == m_attributes.end() ? std::nullopt : std::optional(found->second);
}

NZxXmlElement& NZxXmlElement::setAttribute(std::u16string_view name, std::u16string_view value) {
  const auto found = std::ranges::find(m_attributes, name, &Attribute::first);
  if (found == m_attributes.end()) {
    m_attributes.emplace_back(name, value);
  } else {
    found->second = value;
  }
  return *this;
}

const NZxXmlElement* NZxXmlElement::child(std::u16string_view name) const {
  const auto found = std::ranges::find(m_children, name, &NZxXmlElement::name);
  return found == m_children.end() ? nullptr : &*found;
}

std::u16string NZxXmlElement::xml() const { return ToUtf16(ToText(*this, pugi::format_raw)); }

// ToUtf8 fixes the encoding, so the parser is told it rather than left to detect one.
void NZxXmlElement::xml(std::u16string_view text) { Parse(ToUtf8(text), true); }

void NZxXmlElement::load(const std::filesystem::path& file) {
  std::string bytes;
  ThrowOnFailure([&] { return HBxFile::Read(file, bytes); });
  // The byte order mark of little-endian UTF-16; other files go to the parser, which detects their
  // encoding.
  if (!bytes.starts_with("\xFF\xFE")) return Parse(bytes, false);

  // The parser would convert this too, but then place a fault in a text that we do not have.
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  bytes.copy(reinterpret_cast<char*>(text.data()), text.size() * sizeof(char16_t));
  xml(text);
}

void NZxXmlElement::save(const std::filesystem::path& file) const {
  if (m_name.empty()) throw exception(exception::kInvalidArgument, "The document has no root element");
  // ToText leaves the declaration out, so it is written here.
  const std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + ToText(*this, pugi::format_indent);
  ThrowOnFailure([&] { return HBxFile::Write(file, text); });
}

void NZxXmlElement::Parse(std::string_view bytes, bool isUtf8) {
  pugi::xml_document document;
  // load_buffer copies its input, which leaves `bytes` unchanged for LineAt.
  const auto parsed = document.load_buffer(bytes.data(), bytes.size(), kParseOptions,
                                           isUtf8 ? pugi::encoding_utf8 : pugi::encoding_auto);
  // Comes before the check, so after a syntax fault the element holds what was parsed up to it.
  Read(document.document_element(), *this, bytes, 0);
  if (!parsed) throw exception(exception::kFailed, parsed.description(), LineAt(bytes, parsed.offset));
}
