#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Graphics/HWxColor.h"
#include "host/Utility/HBxResult.h"

/// Pixels of four bytes, in rows from the top.
class HWxImage {
 public:
  HWxImage() = default;
  HWxImage(int width, int height, const HWxColor& fill);

  struct Size {
    int32_t width;
    int32_t height;
  };
  /// In pixels, as an encoded image (PNG, JPEG, BMP and the like) declares it; nothing for what is no image, or an
  /// empty one.
  static std::optional<Size> SizeOf(std::string_view encoded);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  HWxColor At(int x, int y) const;
  void Set(int x, int y, const HWxColor& color);

  HBxResult SavePng(const std::filesystem::path& path) const;
  /// The bytes of a PNG file; empty when the image cannot be encoded.
  std::string EncodePng() const;
  /// Nothing when the bytes are no picture.
  static std::optional<HWxImage> DecodePng(std::string_view bytes);

 private:
  static constexpr int kChannels = 4;

  size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * m_width + x) * kChannels; }

  int m_width = 0;
  int m_height = 0;
  std::vector<uint8_t> m_bytes;
};
