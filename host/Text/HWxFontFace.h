#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

/// A typeface from a font file. Its measures are fractions of the em square.
class HWxFontFace {
 public:
  /// The installed face that stands in best for a family: fixed-pitch, serif, or else sans-serif. It lives as long as
  /// the process. Throws when its file is missing from the folder KESTRALE_FONT_PATH, or from the system's.
  static const HWxFontFace& Find(std::u16string_view family, bool bold, bool italic);

  ~HWxFontFace();

  /// The sum of the advances. There is no kerning, so that a text is as wide as its pieces together.
  double Width(std::u16string_view text) const;
  double CapHeight() const { return m_capHeight; }
  double Ascent() const;
  double Descent() const;
  double LinePitch() const;

 private:
  struct File;

  explicit HWxFontFace(const std::filesystem::path& path);

  std::unique_ptr<File> m_file;
  double m_capHeight;
};
