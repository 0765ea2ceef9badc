/*
 * Stores pixels as red, green, blue and alpha bytes, and uses stb to pack them into PNG and back.
 * `Offset(0, height)`, one past the last row, doubles as the size of the whole buffer. `At` and
 * `Set` expect positions inside the image.
 */
#include "host/Graphics/HWxImage.h"

#include <algorithm>
#include <limits>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "host/Utility/HBxFile.h"

namespace {
constexpr float kFullByte = 255;
}

HWxImage::HWxImage(int width, int height, const HWxColor& fill)
    : m_width(width), m_height(height), m_bytes(Offset(0, height)) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Set(x, y, fill);
  }
}

std::optional<HWxImage::Size> HWxImage::SizeOf(std::string_view encoded) {
  // stb takes lengths as int, so a longer buffer could not be described to it.
  if (encoded.empty() || encoded.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
  int width = 0;
  int height = 0;
  int channels = 0;
  // Reads only the header, without decoding pixels.
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()), static_cast<int>(encoded.size()), &width,
                             &height, &channels) ||
      width <= 0 || height <= 0) {
    return std::nullopt;
  }
  return Size{width, height};
}

HWxColor HWxImage::At(int x, int y) const {
  const uint8_t* pixel = &m_bytes[Offset(x, y)];
  return {pixel[0] / kFullByte, pixel[1] / kFullByte, pixel[2] / kFullByte, pixel[3] / kFullByte};
}

void HWxImage::Set(int x, int y, const HWxColor& color) {
  uint8_t* byte = &m_bytes[Offset(x, y)];
  // Clamping keeps the value within a byte, and adding a half rounds to nearest: 0.5 gives 127.5 +
  // 0.5 = 128.
  for (const float component : {color.red, color.green, color.blue, color.alpha}) {
    *byte++ = static_cast<uint8_t>(std::clamp(component, 0.0f, 1.0f) * kFullByte + 0.5f);
  }
}

std::string HWxImage::EncodePng() const {
  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(append, &png, m_width, m_height, kChannels, m_bytes.data(), m_width * kChannels)) {
    // An empty string is how `SavePng` learns of the failure.
    png.clear();
  }
  return png;
}

std::optional<HWxImage> HWxImage::DecodePng(std::string_view bytes) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // Asking for `kChannels` makes stb expand grey or RGB pictures to four bytes, while `channels`
  // receives the file's own count.
  stbi_uc* const pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &width, &height, &channels, kChannels);
  if (!pixels) return std::nullopt;
  HWxImage image;
  image.m_width = width;
  image.m_height = height;
  // The width must be set by now, since `Offset` multiplies by it.
  image.m_bytes.assign(pixels, pixels + image.Offset(0, height));
  stbi_image_free(pixels);
  return image;
}

HBxResult HWxImage::SavePng(const std::filesystem::path& path) const {
  const std::string png = EncodePng();
  // Returning here leaves a file already at `path` untouched.
  if (png.empty()) return HBxError(kCannotWriteFile, path.u16string(), u"the image could not be encoded");
  return HBxFile::Write(path, png);
}
