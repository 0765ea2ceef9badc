#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// A tooltip made of texts and pictures, each under a key.
class QLxExtendedTooltip {
 public:
  struct Item {
    enum Kind { kText, kDirectImage, kXamlImage } kind;
    std::u16string key;
    /// The text, or the name of a drawn picture.
    std::u16string text;
    std::vector<uint8_t> image;
  };

  void AddText(std::u16string key, std::u16string text) {
    m_items.push_back({Item::kText, std::move(key), std::move(text)});
  }
  void AddDirectImage(std::u16string key, std::vector<uint8_t> image) {
    m_items.push_back({Item::kDirectImage, std::move(key), {}, std::move(image)});
  }
  void AddXAMLImage(std::u16string key, std::u16string name) {
    m_items.push_back({Item::kXamlImage, std::move(key), std::move(name)});
  }

  const std::vector<Item>& Items() const { return m_items; }

 private:
  std::vector<Item> m_items;
};

/// The marker of an entry whose values differ among the members of a family, with those values.
struct QLxBlueDot {
  struct Row {
    std::u16string memberName;
    std::vector<std::u16string> values;
    bool isCurrent = false;
  };

  std::u16string header;
  std::vector<Row> rows;
};

/// A button beside an entry.
struct QLxAction {
  uint32_t id = 0;
  bool enabled = false;
};
