#pragma once

#include <cstdint>

namespace KQxTextParamEnums {

/// Where a property, and so the text of a field, comes from.
enum ECategory : int32_t {
  kDTGeneral,
  kDTDrawing,
  kDTCustom,
  kDrawing,
  kSheet,
  kView,
  kStatic,
  kPrompted,
  kGraphicImage,
  kExternal,
  kMassProperty,
  kSheetMetal,
  kModelConfiguration,
  kLocalBOM,
  kDisplayList,

  /// Added to a category for a property of the model that is shown, not of the document that shows it.
  kModelBased = 1000,
  kModelGeneral = kModelBased + kDTGeneral,
  kModelDrawing = kModelBased + kDTDrawing,
  kModelCustom = kModelBased + kDTCustom,
};

/// A bit for each category that the user can insert.
constexpr uint32_t AllTextParamTypesMask() { return (1u << kDisplayList) - 1; }

}  // namespace KQxTextParamEnums
