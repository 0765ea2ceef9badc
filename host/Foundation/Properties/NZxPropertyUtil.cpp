#include "host/Foundation/Properties/NZxPropertyUtil.h"

#include <span>

#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Utility/HBxString.h"

namespace {

using enum NZxProperty::Type;

struct StandardProperty {
  uint32_t id;
  std::u16string_view name;
  NZxProperty::Type type = kText;
  /// Its number across all sets, where that is not `id`.
  int32_t pid = 0;
};

struct StandardSet {
  HBxGUID fmtid;
  std::u16string_view name;
  std::span<const StandardProperty> properties;
};

constexpr StandardProperty kSummary[] = {
    {2, u"Title"},
    {3, u"Subject", kText, 24},
    {4, u"Author", kText, 3},
    {5, u"Keywords", kText, 26},
    {6, u"Comments", kText, 27},
    {9, u"Revision Number", kText, 8},
    {17, u"Thumbnail", kClip, 14},
};

constexpr StandardProperty kDocumentSummary[] = {
    {2, u"Category", kText, 22}, {14, u"Manager", kText, 25}, {15, u"Company", kText, 6}};

constexpr StandardProperty kDesignTracking[] = {
    {4, u"Creation Date", kDate},
    {5, u"Part Number"},
    {7, u"Project"},
    {9, u"Cost Center"},
    {10, u"Checked By"},
    {11, u"Date Checked", kDate},
    {12, u"Design Approved By"},
    {13, u"Date Design Approved", kDate},
    {17, u"User Status"},
    {20, u"Material"},
    {21, u"Property Set Revision", kClsid},
    {23, u"Web Link"},
    {28, u"Icon", kClip},
    {29, u"Description"},
    {30, u"Vendor"},
    {31, u"Subtype", kClsid},
    {32, u"Subtype Name"},
    {33, u"Date Refreshed", kDate},
    {34, u"Production Approved By"},
    {35, u"Date Production Approved", kDate},
    {36, u"Cost", kReal},
    {37, u"Standard"},
    {40, u"Design State", kInteger},
    {41, u"Designer"},
    {42, u"Engineer"},
    {43, u"Authority"},
    {55, u"Stock Number"},
    {72, u"Appearance"},
    {74, u"Corvix Category", kInteger},
};

constexpr StandardSet kStandardSets[] = {
    {ZObPropertyMgr::SummaryInformationFMTID, u"Kestrale Summary Information", kSummary},
    {ZObPropertyMgr::DocumentSummaryInformationFMTID, u"Kestrale Document Summary Information", kDocumentSummary},
    {ZObPropertyMgr::DesignTrackingPropertiesFMTID, ZObPropertyMgr::kDesignTrackingSetName, kDesignTracking},
    {ZObPropertyMgr::UserDefinedPropertiesFMTID, u"Kestrale User Defined Properties", {}},
};

using Names = std::span<const std::u16string_view>;
constexpr std::u16string_view kDesignStates[] = {u"", u"Work In Progress", u"Pending", u"Released"};
constexpr std::u16string_view kCorvixCategories[] = {u"", u"Equipment", u"Fitting", u"Furniture", u"Structure"};

std::u16string NameAt(Names names, int32_t number) {
  return std::u16string(number >= 0 && number < std::ssize(names) ? names[number] : u"");
}

int32_t NumberOf(Names names, std::u16string_view text) {
  const auto found = std::ranges::find_if(names, [&](auto name) { return HBxString::EqualsNoCase(name, text); });
  return found == names.end() ? 0 : static_cast<int32_t>(found - names.begin());
}

}  // namespace

namespace NZxPropertyUtil {

std::optional<Location> GetDTPropInfo(int32_t pid) {
  for (const StandardSet& set : kStandardSets) {
    for (const StandardProperty& property : set.properties) {
      if (pid == (property.pid ? property.pid : static_cast<int32_t>(property.id)))
        return Location{set.fmtid, property.id};
    }
  }
  return std::nullopt;
}

bool IsStandardSet(const HBxGUID& fmtid) { return std::ranges::count(kStandardSets, fmtid, &StandardSet::fmtid) > 0; }

void AddStandardProperties(NZxPropertyManager& manager) {
  for (const auto& [fmtid, name, properties] : kStandardSets) {
    const ZObRef<NZxPropertySet> set = manager.AddPropertySet(fmtid, std::u16string(name));
    for (const StandardProperty& property : properties) {
      set->Put(property.id, *NZxProperty::Parse(property.type, u""), std::u16string(property.name));
    }
  }
}

std::u16string PropDouble2String(double number) { return HBxFormat(u"{:.15g}", number); }

}  // namespace NZxPropertyUtil

namespace NZxPropertySpecifics {

std::u16string BooleanBoolToString(bool value) { return value ? u"Yes" : u"No"; }

std::optional<bool> BooleanStringToBool(std::u16string_view text) {
  const std::u16string word = HBxString::ToLower(text);
  if (word == u"yes" || word == u"true" || word == u"1") return true;
  if (word == u"no" || word == u"false" || word == u"0") return false;
  return std::nullopt;
}

std::u16string DesignStateIntToString(int32_t state) { return NameAt(kDesignStates, state); }
int32_t DesignStateStringToInt(std::u16string_view text) { return NumberOf(kDesignStates, text); }
std::u16string CorvixCategoryIntToString(int32_t category) { return NameAt(kCorvixCategories, category); }
int32_t CorvixCategoryStringToInt(std::u16string_view text) { return NumberOf(kCorvixCategories, text); }

}  // namespace NZxPropertySpecifics
