#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include "host/Foundation/Properties/KQxTextParamEnums.h"
#include "host/Foundation/Properties/NZxProperty.h"
#include "host/Utility/HBxMessageId.h"

class NZxPropertyFilenameSupport;
class PJDxRep;
class XLxStyleFormatColumnPropertyID;
class XLxTableStyleColumn;
class ZPxSceneDoc;

/// The properties of documents. A standard one is addressed by its category and its PID, a number that runs across the
/// standard sets; a custom one by its name. Readers give a neutral value for what is missing.
namespace KQxDTUtil {

using enum KQxTextParamEnums::ECategory;
enum class ValueType { kNone, kText, kInteger, kReal, kBoolean, kDate };
/// What a list of properties is offered for.
enum class EDTUsage { kOther, kText, kTables, kModelText };
/// As client programs get it.
enum class Status : uint32_t { kOk = 0, kFailed = 0x80004005, kInvalidArgument = 0x80070057 };

inline constexpr int32_t kNoPid = -1;
/// These three tell of the document's file, and lie in no set.
inline constexpr int32_t kFileNamePid = 38, kFullPathPid = 39, kVersionPid = 46;

// The vocabulary.

using PidNames = std::map<int32_t, HBxMessageId>;
using Columns = std::vector<std::shared_ptr<XLxTableStyleColumn>>;

/// The display name; 0 for an unknown property.
HBxMessageId GetResID(int32_t pid, int32_t category);
/// These know the general category only, and give `kNoPid` for any other name.
int32_t GetPropID(HBxMessageId name);
int32_t GetPropIDFromDisplayName(std::u16string_view name);

std::span<const int32_t> GetGenPropIDs(EDTUsage usage);
std::span<const int32_t> GetDrawPropIDs();
std::span<const int32_t> GetMassPropIDs();
std::span<const int32_t> GetSheetMetalPropIDs();

const PidNames& GetViewPropertyPIDtoResIdMap();
const PidNames& GetSheetPropertyPIDtoResIdMap();
const PidNames& GetDrawingPropertyPIDtoResIdMap();
const PidNames& GetModelConfigurationPropertyPIDtoResIdMap();

/// The default format takes the heading from the property and shows no unit. Revision columns always have it.
Columns GetDefaultPartlistProperties(bool withDefaultFormat);
Columns GetDefaultRevTableProperties();
std::optional<std::u16string> GetDefaultPartlistPropertyName(const XLxStyleFormatColumnPropertyID* property);
std::optional<std::u16string> GetDefaultRevTablePropertyName(const XLxStyleFormatColumnPropertyID* property);

/// Where properties are read from. Pass a manager, a document, a representation or the path of a file; any may be null.
class Source {
 public:
  /// What is known of the file, which a bare manager knows nothing of.
  struct File {
    std::filesystem::path path;
    uint32_t version;
  };

  Source(const ZObRef<NZxPropertyManager>& manager) : m_manager(manager) {}
  Source(const ZPxSceneDoc* doc);
  Source(const PJDxRep* rep);
  /// The open document of that file, or else what the file itself holds.
  Source(const std::filesystem::path& path);

  const ZObRef<NZxPropertyManager>& Manager() const { return m_manager; }
  const std::optional<File>& GetFile() const { return m_file; }

 private:
  ZObRef<NZxPropertyManager> m_manager;
  std::optional<File> m_file;
  std::shared_ptr<NZxPropertyFilenameSupport> m_closedFile;
};

// Custom properties. The typed readers answer only for a property of that very type, and the typed writers give the
// property their type. Writing needs the category `kDTCustom`, and creates what is missing.

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

bool HasProperty(const Source& source, std::u16string_view name);
/// In another category than the custom one, `name` is the display name of a standard property.
ValueType GetValueTypeS(const Source& source, int32_t category, std::u16string_view name);
std::u16string GetValueStringS(const Source& source, std::u16string_view name);
bool GetBoolValueS(const Source& source, std::u16string_view name);
int32_t GetIntValueS(const Source& source, std::u16string_view name);
double GetDoubleValueS(const Source& source, std::u16string_view name);
std::optional<LocalTime> GetDateValueS(const Source& source, std::u16string_view name);

/// A property keeps its type if the text is a value of it, and otherwise becomes a text.
Status SetStringValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, std::u16string_view text);
Status SetBoolValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, bool value);
Status SetIntValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, int32_t value);
Status SetDoubleValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, double value);
Status SetDateValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, std::optional<LocalTime> value);
/// Succeeds also when there is no such property.
Status DeleteValueS(ZPxSceneDoc* doc, std::u16string_view name);

// Standard properties, by PID or by display name.

bool HasProperty(const Source& source, int32_t category, int32_t pid);
bool HasProperty(const Source& source, HBxMessageId name);
ValueType GetValueType(const Source& source, int32_t category, int32_t pid);
std::u16string GetValueString(const Source& source, int32_t category, int32_t pid);
std::u16string GetValueString(const Source& source, HBxMessageId name);
/// None when the property is empty.
std::optional<NZxClipData> GetClipDataValue(const Source& source, int32_t pid);
std::optional<NZxClipData> GetClipDataValue(const Source& source, HBxMessageId name);
/// Fails for a text that is no value of the property's type.
Status SetValueString(ZPxSceneDoc* doc, int32_t category, int32_t pid, std::u16string_view text);

/// An identifier that changes whenever a property does.
HBxGUID GetCategoryRevID(const Source& source, int32_t category);
constexpr HBxGUID DT_GUID_NOT_FOUND() { return "83F15D14-11D1-FCC6-6000-378A806BCEB0"; }
bool HasPropSetUpdated(const Source& source, const HBxGUID& revision);

// Listing and copying.

struct NamedSet {
  std::u16string name;
  HBxGUID fmtid;
};

/// None without a custom set.
std::optional<std::vector<std::u16string>> GetCustPropIDs(const Source& source);
/// Appends the sets that users may see, unless `sets` has one of the name.
void GetExternalPropIDs(const Source& source, std::vector<NamedSet>& sets);
std::u16string GetExternalValueStringS(const Source& source, std::u16string_view setName, std::u16string_view name);

/// What the source lacks is passed over. It is an invalid argument when that leaves nothing to copy.
Status CopyCustomProperties(ZPxSceneDoc* doc, const std::filesystem::path& sourcePath,
                            const std::vector<std::u16string>& names);
/// Copies all that it can, and fails if the document lacks any property that the source has.
Status CopyGenProperties(ZPxSceneDoc* doc, const std::filesystem::path& sourcePath, const std::vector<int32_t>& pids);

}  // namespace KQxDTUtil
