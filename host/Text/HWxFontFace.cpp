/*
 * Measures text with FreeType, using a small set of installed faces in place of whatever family is
 * asked for. Find() maps the family name and the bold and italic flags to one of twelve files and
 * opens it at first use. The measures are read unscaled in font units and divided by the em size,
 * so callers multiply them by an em size of their own. Advances are cached per character, because
 * the same letters are measured again and again.
 */
#include "host/Text/HWxFontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "host/Utility/HBxFile.h"
#include "host/Utility/HBxUtil.h"

namespace {

constexpr std::u16string_view kSystemFolder = u"/usr/share/fonts/truetype/liberation";
constexpr std::array kFamilyFiles{"LiberationSans", "LiberationSerif", "LiberationMono"};
constexpr std::array kVariantSuffixes{"-Regular.ttf", "-Bold.ttf", "-Italic.ttf", "-BoldItalic.ttf"};
// The values index kFamilyFiles, so both must keep the same order.
enum Family { kSans, kSerif, kMono };

Family FamilyOf(std::u16string_view name) {
  // The first hint found wins, so the order matters: "Sans Mono" is fixed-pitch and "Sans Serif"
  // is sans-serif, although each contains a later hint too.
  static constexpr std::pair<std::u16string_view, Family> kHints[] = {
      {u"mono", kMono},   {u"courier", kMono}, {u"consol", kMono}, {u"sans", kSans},
      {u"serif", kSerif}, {u"times", kSerif},  {u"roman", kSerif}, {u"georgia", kSerif}};
  const std::u16string lower = HBxString::ToLower(name);
  for (const auto& [hint, family] : kHints) {
    if (lower.find(hint) != lower.npos) return family;
  }
  return kSans;
}

/// Takes the next code point off a text; a lone surrogate stands for itself.
char32_t TakeCodePoint(std::u16string_view& text) {
  constexpr char32_t kHigh = 0xD800, kLow = 0xDC00, kTagMask = 0xFC00, kFirstSupplementary = 0x10000;
  const char32_t first = text.front();
  text.remove_prefix(1);
  // Only a high surrogate followed directly by a low one is joined; otherwise one unit is taken,
  // so the text always gets shorter.
  if ((first & kTagMask) != kHigh || text.empty() || (text.front() & kTagMask) != kLow) return first;
  const char32_t second = text.front();
  text.remove_prefix(1);
  // Each surrogate carries ten bits: D83D DE00 gives 10000 + F400 + 200 = 1F600, in hexadecimal.
  return kFirstSupplementary + ((first - kHigh) << 10) + (second - kLow);
}

}  // namespace

struct HWxFontFace::File {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::unordered_map<char32_t, double> advances;

  // This releases the face as well, since FreeType destroys a library's faces along with it.
  ~File() { FT_Done_FreeType(library); }

  double InEms(FT_Pos length) const { return static_cast<double>(length) / face->units_per_EM; }

  /// A character that the face lacks has the metrics of its replacement box.
  FT_Glyph_Metrics MetricsOf(char32_t character) const {
    // A nonzero result means failure; the character then counts as having no width instead of
    // stopping the measurement.
    return FT_Load_Char(face, character, FT_LOAD_NO_SCALE) ? FT_Glyph_Metrics{} : face->glyph->metrics;
  }

  double AdvanceOf(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) entry->second = InEms(MetricsOf(character).horiAdvance);
    return entry->second;
  }
};

HWxFontFace::HWxFontFace(const std::filesystem::path& path) : m_file(std::make_unique<File>()) {
  // The library must exist before the face is opened. If either step fails, m_file is already
  // constructed, so its destructor still runs when the exception leaves here.
  if (FT_Init_FreeType(&m_file->library) || FT_New_Face(m_file->library, path.c_str(), 0, &m_file->face)) {
    throw std::runtime_error("cannot open the font " + path.string());
  }
  // The top of a capital H above the baseline serves as the height of capitals.
  m_capHeight = m_file->InEms(m_file->MetricsOf(U'H').horiBearingY);
}

HWxFontFace::~HWxFontFace() = default;

const HWxFontFace& HWxFontFace::Find(std::u16string_view family, bool bold, bool italic) {
  static std::unique_ptr<HWxFontFace> faces[kFamilyFiles.size()][kVariantSuffixes.size()];
  const Family standIn = FamilyOf(family);
  // Indexes kVariantSuffixes: bold adds 1 and italic adds 2, so bold italic is 3.
  const size_t variant = (bold ? 1 : 0) + (italic ? 2 : 0);
  auto& face = faces[standIn][variant];
  if (!face) {
    // Read only when a face is opened, so a later change of the variable does not affect faces
    // already loaded.
    const auto folder = HBxUtil::GetEnvVar(u"KESTRALE_FONT_PATH").value_or(std::u16string(kSystemFolder));
    const std::string file = std::string(kFamilyFiles[standIn]) + kVariantSuffixes[variant];
    face.reset(new HWxFontFace(HBxFile::PathOf(folder) / file));
  }
  return *face;
}

double HWxFontFace::Width(std::u16string_view text) const {
  double width = 0;
  while (!text.empty()) width += m_file->AdvanceOf(TakeCodePoint(text));
  return width;
}

double HWxFontFace::Ascent() const { return m_file->InEms(m_file->face->ascender); }

// FreeType counts the descender as negative below the baseline; the sign is turned to make the
// descent positive.
double HWxFontFace::Descent() const { return m_file->InEms(-m_file->face->descender); }

double HWxFontFace::LinePitch() const { return m_file->InEms(m_file->face->height); }
