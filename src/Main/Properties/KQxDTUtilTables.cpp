#include <algorithm>

#include "host/Drawing/Tables/XLxTableStyleColumn.h"
#include "src/Main/Properties/KQxDTUtil.h"
#include "src/Main/Properties/KQxPropertyMessages.h"

namespace KQxDTUtil {
namespace {

struct Row {
  int32_t pid;
  HBxMessageId name;
};

constexpr Row kDesignTrackingRows[] = {
    {21, kPropPropertySetRevision},
    {2, kPropTitle},
    {24, kPropSubject},
    {3, kPropAuthor},
    {8, kPropRevisionNumber},
    {26, kPropKeywords},
    {27, kPropComments},
    {14, kPropThumbnail},
    {22, kPropCategory},
    {25, kPropManager},
    {6, kPropCompany},
    {4, kPropCreationDate},
    {5, kPropPartNumber},
    {55, kPropStockNumber},
    {7, kPropProject},
    {9, kPropCostCenter},
    {10, kPropCheckedBy},
    {11, kPropDateChecked},
    {12, kPropDesignApprovedBy},
    {13, kPropDateDesignApproved},
    {17, kPropUserStatus},
    {20, kPropMaterial},
    {23, kPropWebLink},
    {28, kPropIcon},
    {29, kPropDescription},
    {30, kPropVendor},
    {31, kPropSubtype},
    {32, kPropSubtypeName},
    {33, kPropDateRefreshed},
    {34, kPropProductionApprovedBy},
    {35, kPropDateProductionApproved},
    {36, kPropCost},
    {37, kPropStandard},
    {40, kPropDesignState},
    {41, kPropDesigner},
    {42, kPropEngineer},
    {43, kPropAuthority},
    {38, kPropFileName},
    {39, kPropFullPath},
    {46, kPropFileVersion},
    {72, kPropAppearance},
    {74, kPropCorvixCategory},
};
constexpr Row kMassRows[] = {
    {21, kPropPropertySetRevision}, {2, kPropMass}, {3, kPropVolume}, {4, kPropSurfaceArea}, {5, kPropDensity},
};
constexpr Row kSheetMetalRows[] = {
    {38, kPropFlatPatternWidth}, {37, kPropFlatPatternLength}, {39, kPropFlatPatternArea}};

// Stored table styles hold these texts, so their mixed case stays.
constexpr std::u16string_view kSummary = u"{3D38DE39-0588-4c14-BB37-18F4D5DD31C7}";
constexpr std::u16string_view kDocumentSummary = u"{8CF58000-DA66-4ae6-8FF0-7B58406FB049}";
constexpr std::u16string_view kDesignTracking = u"{32853F0F-3444-11d1-9E93-0060B03C1CA6}";
constexpr std::u16string_view kPartsList = u"{BEB6B91C-AF44-4f9b-AD9E-1E0570A168F9}";
constexpr std::u16string_view kRevisionTable = u"{E68C5C9C-7632-4a13-8A2D-9D3623A8A576}";

struct Column {
  std::u16string_view set;
  int32_t number;
  HBxMessageId name;
};

constexpr Column kDocumentColumns[] = {
    {kSummary, 2, kPropTitle},
    {kSummary, 3, kPropSubject},
    {kSummary, 4, kPropAuthor},
    {kDocumentSummary, 14, kPropManager},
    {kDocumentSummary, 15, kPropCompany},
    {kDocumentSummary, 2, kPropCategory},
    {kSummary, 5, kPropKeywords},
    {kSummary, 6, kPropComments},
    {kDesignTracking, 23, kPropWebLink},
    {kDesignTracking, 37, kPropStandard},
    {kDesignTracking, 5, kPropPartNumber},
    {kDesignTracking, 55, kPropStockNumber},
    {kSummary, 9, kPropRevisionNumber},
    {kDesignTracking, 7, kPropProject},
    {kDesignTracking, 9, kPropCostCenter},
    {kDesignTracking, 4, kPropCreationDate},
    {kDesignTracking, 29, kPropDescription},
    {kDesignTracking, 36, kPropCost},
    {kDesignTracking, 30, kPropVendor},
    {kDesignTracking, 17, kPropUserStatus},
    {kDesignTracking, 10, kPropCheckedBy},
    {kDesignTracking, 11, kPropDateChecked},
    {kDesignTracking, 12, kPropDesignApprovedBy},
    {kDesignTracking, 34, kPropProductionApprovedBy},
    {kDesignTracking, 13, kPropDateDesignApproved},
    {kDesignTracking, 35, kPropDateProductionApproved},
    {kDesignTracking, 41, kPropDesigner},
    {kDesignTracking, 40, kPropDesignState},
    {kDesignTracking, 42, kPropEngineer},
    {kDesignTracking, 43, kPropAuthority},
};
constexpr Column kItemColumns[] = {
    {kPartsList, 1, kPropItemNumber},
    {kPartsList, 2, kPropQuantity},
    {kPartsList, 3, kPropItemQuantity},
    {kPartsList, 4, kPropUnitQuantity},
    {kPartsList, 14, kPropBaseQuantity},
    {kPartsList, 5, kPropBaseUnit},
    {kPartsList, 6, kPropItemMass},
    {kPartsList, 7, kPropItemFileName},
    {kPartsList, 8, kPropItemPath},
    {kPartsList, 9, kPropItemMaterial},
    {kDesignTracking, 72, kPropAppearance},
    {kPartsList, 15, kPropItemStructure},
    {kDesignTracking, 74, kPropCorvixCategory},
};
constexpr Column kRevisionColumns[] = {
    {kRevisionTable, 1, kPropRevisionZone},        {kRevisionTable, 2, kPropRevisionMark},
    {kRevisionTable, 3, kPropRevisionDescription}, {kRevisionTable, 4, kPropRevisionDate},
    {kRevisionTable, 5, kPropRevisionApprovedBy},
};

std::vector<Column> PartsListColumns() {
  std::vector columns(std::begin(kDocumentColumns), std::end(kDocumentColumns));
  std::ranges::copy(kItemColumns, std::back_inserter(columns));
  return columns;
}

std::vector<Column> RevisionTableColumns() {
  std::vector<Column> columns;
  std::ranges::remove_copy(kDocumentColumns, std::back_inserter(columns), kPropDesignState, &Column::name);
  std::ranges::copy(kRevisionColumns, std::back_inserter(columns));
  return columns;
}

template <class StyleColumn>
Columns MakeColumns(const std::vector<Column>& table, bool withDefaultFormat) {
  Columns columns;
  for (const auto& [set, number, name] : table) {
    auto column = std::make_shared<StyleColumn>();
    XLxStyleFormatColumnPropertyID& property = column->GetPropertyID();
    property.SetPropertyID(HBxFormat(u"{}", number));
    property.SetPropertySet(set);
    property.SetPropertyExternalName(name.Text());
    if (withDefaultFormat) {
      column->SetHeadingFromDataSource(true);
      column->SetDisplayUnit(false);
    }
    columns.push_back(std::move(column));
  }
  return columns;
}

std::optional<std::u16string> NameOfColumn(const std::vector<Column>& table,
                                           const XLxStyleFormatColumnPropertyID* property) {
  if (!property) return std::nullopt;
  const auto wanted = HBxString::ToInt64(HBxString::Trim(property->GetPropertyID()));
  for (const auto& [set, number, name] : table) {
    if (number == wanted && property->IsPropertySet(set)) return name.Text();
  }
  return std::nullopt;
}

HBxMessageId NameIn(const auto& rows, int32_t wanted) {
  for (const auto& [pid, name] : rows) {
    if (pid == wanted) return name;
  }
  return {};
}

int32_t FindDesignTrackingPid(const auto& matches) {
  const auto row = std::ranges::find_if(kDesignTrackingRows, matches, &Row::name);
  return row == std::end(kDesignTrackingRows) ? kNoPid : row->pid;
}

}  // namespace

const PidNames& GetViewPropertyPIDtoResIdMap() {
  static const PidNames names{{1, kPropViewIdentifier}, {2, kPropViewScale},       {3, kPropViewLabelDelimiter},
                              {4, kPropViewName},       {5, kPropViewRotation},    {6, kPropParentViewSheet},
                              {7, kPropViewSheetName},  {8, kPropViewSheetNumber}, {9, kPropParentViewSheetNumber}};
  return names;
}

const PidNames& GetSheetPropertyPIDtoResIdMap() {
  static const PidNames names{{0, kPropSheetNumber},
                              {1, kPropSheetSize},
                              {2, kPropSheetRevision},
                              {3, kPropSheetName},
                              {4, kPropFirstViewScale}};
  return names;
}

const PidNames& GetDrawingPropertyPIDtoResIdMap() {
  static const PidNames names{{0, kPropNumberOfSheets}};
  return names;
}

const PidNames& GetModelConfigurationPropertyPIDtoResIdMap() {
  static const PidNames names{{1, kPropModelConfiguration}};
  return names;
}

HBxMessageId GetResID(int32_t pid, int32_t category) {
  switch (category) {
    case kDTGeneral:
    case kDTDrawing:
      return NameIn(kDesignTrackingRows, pid);
    case kMassProperty:
      return NameIn(kMassRows, pid);
    case kSheetMetal:
      return NameIn(kSheetMetalRows, pid);
    case kDrawing:
      return NameIn(GetDrawingPropertyPIDtoResIdMap(), pid);
    case kSheet:
      return NameIn(GetSheetPropertyPIDtoResIdMap(), pid);
    case kView:
      return NameIn(GetViewPropertyPIDtoResIdMap(), pid);
    case kModelConfiguration:
      return NameIn(GetModelConfigurationPropertyPIDtoResIdMap(), pid);
    default:
      return {};
  }
}

int32_t GetPropID(HBxMessageId name) {
  return FindDesignTrackingPid([&](HBxMessageId each) { return each == name; });
}

int32_t GetPropIDFromDisplayName(std::u16string_view name) {
  return FindDesignTrackingPid([&](HBxMessageId each) { return each.Text() == name; });
}

std::span<const int32_t> GetGenPropIDs(EDTUsage usage) {
  static constexpr int32_t kForText[] = {2,  24, 3,  8,  26, 27, 22, 25, 6,  4,  5,  55, 7,  9,  10, 11,
                                         12, 13, 17, 23, 29, 30, 34, 35, 36, 40, 41, 42, 43, 38, 39};
  static constexpr int32_t kForTables[] = {2, 24, 3,  25, 6,  22, 26, 27, 23, 37, 5,  55, 8,  7,  9,
                                           4, 29, 36, 30, 17, 10, 11, 12, 34, 13, 35, 41, 42, 43, 74};
  static constexpr int32_t kForModelText[] = {2,  24, 3,  8,  26, 27, 22, 25, 6,  4,  5,  55, 7,  9,  10, 11, 12,
                                              13, 17, 20, 23, 29, 30, 34, 35, 36, 40, 41, 42, 43, 38, 39, 72, 74};
  static constexpr int32_t kForOthers[] = {2,  3,  4,  5,  55, 6,  7,  8,  9,  10, 11, 12, 13, 17,
                                           29, 30, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 46};
  switch (usage) {
    case EDTUsage::kText:
      return kForText;
    case EDTUsage::kTables:
      return kForTables;
    case EDTUsage::kModelText:
      return kForModelText;
    default:
      return kForOthers;
  }
}

std::span<const int32_t> GetDrawPropIDs() {
  static constexpr int32_t kPids[] = {16};
  return kPids;
}

std::span<const int32_t> GetMassPropIDs() {
  static constexpr int32_t kPids[] = {2, 3, 4, 5};
  return kPids;
}

std::span<const int32_t> GetSheetMetalPropIDs() {
  static constexpr int32_t kPids[] = {38, 37, 39};
  return kPids;
}

Columns GetDefaultPartlistProperties(bool withDefaultFormat) {
  return MakeColumns<XLxTableStylePartsListColumn>(PartsListColumns(), withDefaultFormat);
}

Columns GetDefaultRevTableProperties() {
  return MakeColumns<XLxTableStyleRevisionColumn>(RevisionTableColumns(), true);
}

std::optional<std::u16string> GetDefaultPartlistPropertyName(const XLxStyleFormatColumnPropertyID* property) {
  return NameOfColumn(PartsListColumns(), property);
}

std::optional<std::u16string> GetDefaultRevTablePropertyName(const XLxStyleFormatColumnPropertyID* property) {
  return NameOfColumn(RevisionTableColumns(), property);
}

}  // namespace KQxDTUtil
