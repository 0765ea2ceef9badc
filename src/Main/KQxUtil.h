#pragma once

#include <optional>
#include <string>

#include "host/Database/ZObDirtyKind.h"
#include "host/Foundation/OZxDocument.h"
#include "host/Utility/HBxMessageId.h"
#include "host/Utility/HBxString.h"

class ZPxSceneDoc;
class ZPxSelection;

/// Small questions about documents and their objects. None raises an error: what does not apply gives false, null or
/// an empty value. The sources are named by subject.
class KQxUtil {
 public:
  // Documents: KQxUtilDocuments.cpp.

  /// The type of what is no document.
  static constexpr auto kNoDocType = static_cast<OZxDocument::EType>(0x8000);
  static OZxDocument::EType GetDocType(const ZPxSceneDoc* doc);

  /// The user's preference that an update which nobody asked for should not make a document want saving.
  static bool TreatImplicitUpdateAsSmudge();
  /// Marks a document as changed, by default as an implicit update does. The application hears of it first.
  static void DirtyDatabase(ZPxSceneDoc* doc, std::optional<ZObDirtyKind> kind = {});

  // Names and texts: KQxUtilNames.cpp.

  enum class AssemblyFeatureType : uint32_t {
    kExtrude = 3,
    kRevolve,
    kHole,
    kFilletWeld,
    kCosmeticWeld,
    kChamfer,
    kFillet,
    kSweep,
    kMoveFace,
    kRectangularPattern,
    kCircularPattern,
    kMirror,
    kGrooveWeld,
    kThread,
    kEndFill,
    kCut,
    kPreparation,
    kMachining,
    kSketchDrivenPattern,
  };
  /// "Hole 3". A type without a label gives only the blank and the number.
  static std::u16string GetAssemblyFeatureLocalLabel(AssemblyFeatureType type, uint32_t number);

  /// A number with the decimal separator of the process's locale, unless it has that already.
  static CString Localize(const CString& number);
  static bool IsMatchedSelectionType(const ZPxSelection* selection, HBxResTypeBase typeName);
  /// False when either name is one that the groups of the parameter dialog keep for themselves.
  static bool CheckParametersGroupReservedNames(std::u16string_view name, std::u16string_view otherName);
};
