#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An XML element with all that lies below it, as a value. Document types and entity declarations are skipped: no
/// entity is ever fetched or expanded.
class NZxXmlElement {
 public:
  /// What reading and writing throw.
  class exception : public std::runtime_error {
   public:
    static constexpr uint32_t kFailed = 0x80004005;
    /// Well-formed XML that is not what its reader expects.
    static constexpr uint32_t kInvalidArgument = 0x80070057;

    explicit exception(uint32_t code, const std::string& description, int line = 0);

    uint32_t code() const { return m_code; }
    /// Counts from 1; 0 when the fault lies in no line.
    int line() const { return m_line; }

   private:
    uint32_t m_code;
    int m_line;
  };

  using Attribute = std::pair<std::u16string, std::u16string>;

  NZxXmlElement() = default;
  explicit NZxXmlElement(std::u16string_view name, std::u16string_view value = {}) : m_name(name), m_value(value) {}

  const std::u16string& name() const { return m_name; }
  /// The text directly inside the element.
  const std::u16string& value() const { return m_value; }
  std::u16string& value() { return m_value; }

  const std::vector<Attribute>& attributes() const { return m_attributes; }
  std::optional<std::u16string> attribute(std::u16string_view name) const;
  NZxXmlElement& setAttribute(std::u16string_view name, std::u16string_view value);

  const std::vector<NZxXmlElement>& children() const { return m_children; }
  /// The first child of that name, or null.
  const NZxXmlElement* child(std::u16string_view name) const;
  /// Returns the new child, which stays in place until the next is added.
  NZxXmlElement& addChild(NZxXmlElement child) { return m_children.emplace_back(std::move(child)); }

  /// The element as XML text, without a declaration or indentation.
  std::u16string xml() const;
  /// Becomes the root element of the text. When this throws, the element holds what stood before the fault.
  void xml(std::u16string_view text);
  void load(const std::filesystem::path& file);
  /// Writes an indented document in UTF-8.
  void save(const std::filesystem::path& file) const;

  bool operator==(const NZxXmlElement&) const = default;

 private:
  void Parse(std::string_view bytes, bool isUtf8);

  std::u16string m_name;
  std::u16string m_value;
  std::vector<Attribute> m_attributes;
  std::vector<NZxXmlElement> m_children;
};
