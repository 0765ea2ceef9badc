#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/Framework/Transcript/KQxTranscriptDataExchange.h"
#include "host/Kernel/Text/WNxColor.h"

class OgmPlane;
class WNxComponent;
class WNxOccurrencePath;
class WNxPassiveString;
class WNxString;
class WNxTemplate;
class XLxDimensionStyle;
struct OgmPoint3d;
struct WNxEmbeddedParameterInfo;
struct WNxHyperlinkInfo;
struct WNxTextPropertyInfo;

/// Exchanges the composite fields of a request with its record, in either direction. Each operation keeps the rules of
/// `KQxTranscriptDataExchange::Exchange` and returns the exchange's result as it then stands. The parts of a field have
/// its key followed by a suffix.
namespace WKxTDXUtil {

using Exchange = KQxTranscriptDataExchange;
using Key = std::u16string_view;

// Values: WKxTDXUtil.cpp.

HBxResult Transcript(Exchange& exchange, Key key, int32_t& value, bool required = true);
HBxResult Transcript(Exchange& exchange, Key key, bool& value, bool required = true);
HBxResult Transcript(Exchange& exchange, Key key, OgmPoint3d& point, bool required = true);
HBxResult Transcript(Exchange& exchange, Key key, OgmPlane& plane, bool required = true);
/// A colour is written even when it is not required.
HBxResult Transcript(Exchange& exchange, Key key, WNxColor& color, bool required = true);
/// A path from `component` down. An empty one is not written, and leaves `path` as it is when read.
HBxResult Transcript(Exchange& exchange, Key key, WNxOccurrencePath& path, const ZObRef<WNxComponent>& component);
/// By its name; a name that is absent, or that the document lacks, reads as null.
HBxResult Transcript(Exchange& exchange, Key key, ZObRef<XLxDimensionStyle>& style, bool required = true);

enum eTranscriptRequestVersion : int32_t { kOriginalVersion = 0, kCurrentVersion = 1 };
/// An arrowhead, by the name of its template; null is not written.
HBxResult TranscriptArrowHeadService(Exchange& exchange, Key key, ZObRef<WNxTemplate>& arrowhead, bool required,
                                     eTranscriptRequestVersion version);

// Texts: WKxTDXUtilText.cpp.

/// Leaves only letters and digits as they are; any other character becomes its number in braces. With a document, each
/// font switch becomes a description of the font in square brackets, since font numbers differ between documents.
std::u16string EscapeString(std::u16string_view text, const ZPxSceneDoc* doc);
/// The reverse, of a whole text: each description builds on the one before. Fonts are added to the document as needed.
std::u16string UnescapeString(std::u16string_view escaped, const ZPxSceneDoc* doc);

/// A font that was unknown when it was written leaves `font` as it is.
HBxResult TranscriptFontId(Exchange& exchange, Key key, int32_t& font, bool required = true);
/// Escaped. An absent text reads as an empty one.
HBxResult Transcript(Exchange& exchange, Key key, std::u16string& text, bool required = true);
/// Escaped. Reading appends.
HBxResult Transcript(Exchange& exchange, Key key, std::vector<std::u16string>& texts);

/// Replaces the switches to the two fonts of a symbol by markers that name no number, and back.
void EncodeSymbolStringFontTokens(std::u16string& text, int32_t textFont, int32_t symbolFont);
void DecodeSymbolStringFontTokens(std::u16string& text, int32_t textFont, int32_t symbolFont);

// Formatted strings: WKxTDXUtilStrings.cpp.

/// With all its fields. Reading into a null reference makes a transient string, which the caller must delete.
HBxResult TDX_WNxString(Exchange& exchange, Key key, ZObRef<WNxString>& string);
HBxResult Transcript(Exchange& exchange, Key key, WNxPassiveString& string);

/// Reading appends.
HBxResult TDX_WNxEmbeddedParameterInfoVec(Exchange& exchange, Key key, std::vector<WNxEmbeddedParameterInfo>& records);
HBxResult TDX_WNxHyperlinkInfoVec(Exchange& exchange, Key key, std::vector<WNxHyperlinkInfo>& records);
HBxResult TDX_WNxTextPropertyInfoVec(Exchange& exchange, Key key, std::vector<WNxTextPropertyInfo>& records);

/// The key of a part of a field.
inline std::u16string SubKey(Key key, Key suffix) { return std::u16string(key).append(suffix); }
/// Whether a record that is being read lacks the key.
inline bool IsAbsent(const Exchange& exchange, Key key) {
  return !exchange.IsWriting() && !exchange.Manager().ArgumentExists(exchange.Line(), key);
}
/// Whether a record is being read, and all has gone well so far.
inline bool HasRead(const Exchange& exchange) { return !exchange.IsWriting() && !exchange.Result().Failed(); }

}  // namespace WKxTDXUtil
