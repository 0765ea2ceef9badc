#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/Utility/HBxGUID.h"

class NZxPropertyManager;

/// The identifiers of the standard property sets.
namespace ZObPropertyMgr {
inline constexpr HBxGUID SummaryInformationFMTID{"3D38DE39-0588-4C14-BB37-18F4D5DD31C7"};
inline constexpr HBxGUID DocumentSummaryInformationFMTID{"8CF58000-DA66-4AE6-8FF0-7B58406FB049"};
inline constexpr HBxGUID DesignTrackingPropertiesFMTID{"32853F0F-3444-11D1-9E93-0060B03C1CA6"};
inline constexpr HBxGUID UserDefinedPropertiesFMTID{"9929ADB8-6407-413E-B3DC-CB9AD2F564B7"};
inline constexpr HBxGUID PrivateModelInformationFMTID{"BB586990-AF3E-11D3-95A9-00A0C9B6E37A"};
inline constexpr HBxGUID ContentPartPropertiesFMTID{"B9600981-DEE8-4547-8D7C-E525B3A1727A"};
inline constexpr HBxGUID ContentLibraryPropertiesFMTID = HBxGUID::FromName("Content Library Properties");

inline constexpr std::u16string_view kDesignTrackingSetName = u"Design Tracking Properties";
}  // namespace ZObPropertyMgr

/// The numbers of the properties that code asks for.
namespace NZxPropertyId {
// In the design-tracking set.
inline constexpr uint32_t kPartNumber = 5;
inline constexpr uint32_t kMaterial = 20;
inline constexpr uint32_t kRevision = 21;
inline constexpr uint32_t kDesignState = 40;
inline constexpr uint32_t kLibraryCategory = 50;
inline constexpr uint32_t kAppearance = 72;
inline constexpr uint32_t kCorvixCategory = 74;
// In the private model information.
inline constexpr uint32_t kLengthUnit = 8;
inline constexpr uint32_t kAngleUnit = 9;
inline constexpr uint32_t kMassUnit = 11;
inline constexpr uint32_t kGeneralPrecision = 12;
inline constexpr uint32_t kModelList = 15;
}  // namespace NZxPropertyId

namespace NZxPropertyUtil {

struct Location {
  HBxGUID fmtid;
  uint32_t id;
};

/// Where the standard property lies that has this number across all sets.
std::optional<Location> GetDTPropInfo(int32_t pid);
bool IsStandardSet(const HBxGUID& fmtid);
void AddStandardProperties(NZxPropertyManager& manager);
std::u16string PropDouble2String(double number);

}  // namespace NZxPropertyUtil

/// The texts of the properties that are stored as numbers. An unknown text is 0, and an unknown number has no text.
namespace NZxPropertySpecifics {

std::u16string BooleanBoolToString(bool value);
std::optional<bool> BooleanStringToBool(std::u16string_view text);
std::u16string DesignStateIntToString(int32_t state);
int32_t DesignStateStringToInt(std::u16string_view text);
std::u16string CorvixCategoryIntToString(int32_t category);
int32_t CorvixCategoryStringToInt(std::u16string_view text);

}  // namespace NZxPropertySpecifics
