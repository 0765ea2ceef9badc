#pragma once

#include "host/Framework/Text/QTVxStringUtil.h"

class CRichEditCtrl;
struct RichStringFrag;

/// The library's operations on formatted strings: all those of the host's text services, which it inherits, and those
/// that know about text parameters.
class KQxStringUtil : public QTVxStringUtil {
 public:
  /// Strings that supply the values of fields: a field shows the one whose identifier is its unique identifier.
  using OtherStrings = std::span<const ZObRef<WNxString>>;

  // The paragraph value: KQxStringUtilEvaluate.cpp. Lengths are shown in `unit` when that is a simple length unit.

  /// Fills in every field, text parameters from their cached values unless there are other strings. False when a model
  /// parameter is lost, and without a document, which is the active one unless given.
  static bool EvaluateParaString(ZPxSceneDoc* doc, String string, OtherStrings others = {},
                                 const WNxUnitComplex& unit = {});
  /// The form for editing, which shows the names of text parameters and hyperlinks between angle brackets.
  enum class Placeholders { kPrimaryString, kLocalized };
  static void RebuildParaString(String string, ZPxSceneDoc* doc, const WNxUnitComplex& unit = {},
                                Placeholders placeholders = Placeholders::kPrimaryString);
  /// Fills in only the text parameters.
  static void SubstituteCachedFieldValues(String string, OtherStrings others = {});
  /// The paragraph value, which is rebuilt first unless it is valid.
  static std::u16string GetNoParameterEscapeString(String string, ZPxSceneDoc* doc);

  // Copies and display: KQxStringUtil.cpp.

  /// In `segment`, or else that of the owner. Null for what is no text parameter, and with neither.
  static ZObRef<WNxState> CopyTextParam(const ZObRef<WNxState>& source, const ZObRef<WNxFragment>& owner,
                                        ZObSegment* segment);
  /// The copies replace the target's text parameters. An entry that is none leaves an empty place, so that the tokens
  /// keep their meaning.
  static void CopyTextParams(const ZObRefVect<WNxState>& sources, String target);
  static void CopyTextParams(String source, String target);
  /// Makes a copy of a string show what its source shows, without evaluating anything.
  static void CopyCachedValues(String source, String target);

  /// Parses a line with the default parser context. `fragments` changes only if that is a rich-edit one.
  static void GetDialogLineFrags(String string, std::vector<RichStringFrag>& fragments, std::u16string_view line,
                                 const CRichEditCtrl* control, float zoomFactor, const WNxUnitComplex& unit = {});

  /// Draws a text of any type; false when something is missing or the type is unknown.
  static bool GetTextDisplayList(String string, ZPxSceneDoc* doc, List list);
  /// Where the handle that rotates a text lies. The corners are the eight hot points of its frame, clockwise from the
  /// lower left.
  static OgmPoint3d CalculateRotationPoint(String string, std::span<const OgmPoint3d> corners);
  static constexpr int32_t GetDefaultRotationHotPointIndex() { return 9; }
  /// A sample number with that many decimals, from 0 to 14: "3.123".
  static std::u16string PrecisionString(int32_t precision);
};
