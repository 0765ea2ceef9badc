#include "src/Main/Properties/KQxDTUtil.h"

#include <ctime>

#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Representations/PJDxRep.h"

namespace KQxDTUtil {
namespace {

using namespace std::chrono;

constexpr size_t kBracedGuidLength = 38;

bool IsStandard(int32_t category) { return category == kDTGeneral || category == kDTDrawing; }

bool IsAboutTheFile(int32_t pid) { return pid == kFileNamePid || pid == kFullPathPid || pid == kVersionPid; }

ZObRef<NZxPropertySet> CustomSet(const Source& source) {
  return source.Manager() ? source.Manager()->PropertySet(ZObPropertyMgr::UserDefinedPropertiesFMTID) : nullptr;
}

ZObRef<NZxProperty> Custom(const Source& source, std::u16string_view name) {
  const ZObRef<NZxPropertySet> set = CustomSet(source);
  return set ? set->Property(name) : nullptr;
}

ZObRef<NZxProperty> Standard(const Source& source, int32_t pid) {
  const auto location = NZxPropertyUtil::GetDTPropInfo(pid);
  return source.Manager() && location ? source.Manager()->Property(location->fmtid, location->id) : nullptr;
}

template <class T>
T ValueOr(const ZObRef<NZxProperty>& property, T otherwise = {}) {
  const T* const value = property ? property->RawDataAs<T>() : nullptr;
  return value ? *value : otherwise;
}

std::u16string TextOf(const ZObRef<NZxProperty>& property) { return property ? property->Value() : std::u16string(); }

ValueType TypeOf(const ZObRef<NZxProperty>& property) {
  if (!property) return ValueType::kNone;
  switch (property->PropertyValueType()) {
    case NZxProperty::Type::kText:
      return ValueType::kText;
    case NZxProperty::Type::kInteger:
      return ValueType::kInteger;
    case NZxProperty::Type::kReal:
      return ValueType::kReal;
    case NZxProperty::Type::kBoolean:
      return ValueType::kBoolean;
    case NZxProperty::Type::kDate:
      return ValueType::kDate;
    default:
      return ValueType::kNone;
  }
}

Status StatusOf(bool succeeded) { return succeeded ? Status::kOk : Status::kFailed; }

Status WriteCustom(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, NZxProperty::Data data) {
  const ZObRef<NZxPropertySet> set = CustomSet(doc);
  if (category != kDTCustom || !set) return Status::kFailed;
  const ZObRef<NZxProperty> property = set->Property(name);
  if (!property) return StatusOf(set->CreateCustomProperty(std::u16string(name), std::move(data)).IsLoaded());
  property->SetRawData(std::move(data));
  return Status::kOk;
}

/// How far the local clock is ahead of UTC at a moment.
seconds ZoneOffsetAt(NZxFileTime::TimePoint moment) {
  const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
  std::tm local{};
  localtime_r(&time, &local);
  return seconds(local.tm_gmtoff);
}

NZxFileTime::TimePoint ToUtc(LocalTime time) {
  // The offset belongs to the moment that is sought, so a first guess at that has to serve.
  const NZxFileTime::TimePoint reading(time.time_since_epoch());
  return reading - ZoneOffsetAt(reading - ZoneOffsetAt(reading));
}

std::u16string DescribeFile(const Source::File& file, int32_t pid) {
  if (pid == kVersionPid) return HBxFormat(u"V{}", file.version);
  return ToUtf16((pid == kFileNamePid ? file.path.filename() : file.path).string());
}

bool IsHiddenSet(std::u16string_view name) {
  return name.starts_with(u'_') || (name.starts_with(u'{') && HBxGUID::FromString(name.substr(0, kBracedGuidLength)));
}

}  // namespace

Source::Source(const ZPxSceneDoc* doc) {
  if (!doc) return;
  m_manager = doc->GetNZxPropertyManager();
  m_file = {doc->GetPathName().empty() ? ToUtf8(doc->GetName()) : doc->GetPathName().string(),
            doc->CurrentVersionNum()};
}

Source::Source(const PJDxRep* rep) : Source(rep ? rep->SceneDoc() : nullptr) {
  if (rep) m_manager = rep->GetNZxPropertyManager();
}

Source::Source(const std::filesystem::path& path) {
  if (path.empty()) return;
  if (const ZPxSceneDoc* const doc = QHxUtil::GetDocManager().FindDocument(path)) {
    *this = doc;
    return;
  }
  m_closedFile = std::make_shared<NZxPropertyFilenameSupport>(path);
  m_manager = m_closedFile->PropertyManager();
  m_file = {path, ZPxDocManager::VersionIn(m_closedFile->FileHeader())};
}

bool HasProperty(const Source& source, std::u16string_view name) { return Custom(source, name).IsLoaded(); }

ValueType GetValueTypeS(const Source& source, int32_t category, std::u16string_view name) {
  return TypeOf(category == kDTCustom ? Custom(source, name) : Standard(source, GetPropIDFromDisplayName(name)));
}

std::u16string GetValueStringS(const Source& source, std::u16string_view name) { return TextOf(Custom(source, name)); }

bool GetBoolValueS(const Source& source, std::u16string_view name) { return ValueOr<bool>(Custom(source, name)); }

int32_t GetIntValueS(const Source& source, std::u16string_view name) { return ValueOr<int32_t>(Custom(source, name)); }

double GetDoubleValueS(const Source& source, std::u16string_view name) { return ValueOr<double>(Custom(source, name)); }

std::optional<LocalTime> GetDateValueS(const Source& source, std::u16string_view name) {
  const auto time = ValueOr<NZxFileTime>(Custom(source, name));
  if (!time.IsSet()) return std::nullopt;
  return LocalTime(time.ToTimePoint().time_since_epoch() + ZoneOffsetAt(time.ToTimePoint()));
}

Status SetStringValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, std::u16string_view text) {
  const ZObRef<NZxProperty> property = Custom(doc, name);
  const auto typed = property ? NZxProperty::Parse(property->PropertyValueType(), text) : std::nullopt;
  return WriteCustom(doc, category, name, typed.value_or(std::u16string(text)));
}

Status SetBoolValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, bool value) {
  return WriteCustom(doc, category, name, value);
}

Status SetIntValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, int32_t value) {
  return WriteCustom(doc, category, name, value);
}

Status SetDoubleValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, double value) {
  return WriteCustom(doc, category, name, value);
}

Status SetDateValueS(ZPxSceneDoc* doc, int32_t category, std::u16string_view name, std::optional<LocalTime> value) {
  return WriteCustom(doc, category, name, value ? NZxFileTime::From(ToUtc(*value)) : NZxFileTime());
}

Status DeleteValueS(ZPxSceneDoc* doc, std::u16string_view name) {
  const ZObRef<NZxPropertySet> set = CustomSet(doc);
  if (set) set->Remove(set->Property(name));
  return StatusOf(set.IsLoaded());
}

bool HasProperty(const Source& source, int32_t category, int32_t pid) {
  return source.Manager() && IsStandard(category) && (IsAboutTheFile(pid) || Standard(source, pid));
}

bool HasProperty(const Source& source, HBxMessageId name) { return HasProperty(source, kDTGeneral, GetPropID(name)); }

ValueType GetValueType(const Source& source, int32_t category, int32_t pid) {
  return TypeOf(category == kDTCustom ? Custom(source, GetResID(pid, kDTGeneral).Text()) : Standard(source, pid));
}

std::u16string GetValueString(const Source& source, int32_t category, int32_t pid) {
  if (!source.Manager() || !IsStandard(category)) return {};
  if (IsAboutTheFile(pid)) return source.GetFile() ? DescribeFile(*source.GetFile(), pid) : std::u16string();
  const ZObRef<NZxProperty> property = Standard(source, pid);
  switch (pid) {
    case NZxPropertyId::kDesignState:
      return NZxPropertySpecifics::DesignStateIntToString(ValueOr<int32_t>(property));
    case NZxPropertyId::kCorvixCategory:
      return NZxPropertySpecifics::CorvixCategoryIntToString(ValueOr<int32_t>(property));
    default:
      return TextOf(property);
  }
}

std::u16string GetValueString(const Source& source, HBxMessageId name) {
  return GetValueString(source, kDTGeneral, GetPropID(name));
}

std::optional<NZxClipData> GetClipDataValue(const Source& source, int32_t pid) {
  auto data = ValueOr<NZxClipData>(Standard(source, pid));
  return data.bytes.empty() ? std::nullopt : std::optional(std::move(data));
}

std::optional<NZxClipData> GetClipDataValue(const Source& source, HBxMessageId name) {
  return GetClipDataValue(source, GetPropID(name));
}

Status SetValueString(ZPxSceneDoc* doc, int32_t category, int32_t pid, std::u16string_view text) {
  const ZObRef<NZxProperty> property = Standard(doc, pid);
  if (!IsStandard(category) || !property) return Status::kFailed;
  switch (pid) {
    case NZxPropertyId::kDesignState:
      property->SetRawData(NZxPropertySpecifics::DesignStateStringToInt(text));
      return Status::kOk;
    case NZxPropertyId::kCorvixCategory:
      property->SetRawData(NZxPropertySpecifics::CorvixCategoryStringToInt(text));
      return Status::kOk;
    default:
      return StatusOf(property->SetValue(text));
  }
}

HBxGUID GetCategoryRevID(const Source& source, int32_t category) {
  if (!IsStandard(category) && category != kDTCustom && category != kExternal) return DT_GUID_NOT_FOUND();
  return ValueOr(Standard(source, NZxPropertyId::kRevision), DT_GUID_NOT_FOUND());
}

bool HasPropSetUpdated(const Source& source, const HBxGUID& revision) {
  return source.Manager() && GetCategoryRevID(source, kDTGeneral) != revision;
}

std::optional<std::vector<std::u16string>> GetCustPropIDs(const Source& source) {
  const ZObRef<NZxPropertySet> set = CustomSet(source);
  if (!set) return std::nullopt;
  std::vector<std::u16string> names;
  for (const auto& property : set->Properties()) names.push_back(property->Name());
  return names;
}

void GetExternalPropIDs(const Source& source, std::vector<NamedSet>& sets) {
  if (!source.Manager()) return;
  for (const auto& set : source.Manager()->PropertySets()) {
    if (NZxPropertyUtil::IsStandardSet(set->FmTid()) || IsHiddenSet(set->Name())) continue;
    if (std::ranges::count(sets, set->Name(), &NamedSet::name) == 0) sets.push_back({set->Name(), set->FmTid()});
  }
}

std::u16string GetExternalValueStringS(const Source& source, std::u16string_view setName, std::u16string_view name) {
  const ZObRef<NZxPropertySet> set = source.Manager() ? source.Manager()->PropertySet(setName) : nullptr;
  return set ? TextOf(set->Property(name)) : std::u16string();
}

Status CopyCustomProperties(ZPxSceneDoc* doc, const std::filesystem::path& sourcePath,
                            const std::vector<std::u16string>& names) {
  if (!CustomSet(doc)) return Status::kInvalidArgument;
  const Source source(sourcePath);
  Status status = Status::kInvalidArgument;
  for (const std::u16string& name : names) {
    const ZObRef<NZxProperty> original = Custom(source, name);
    if (!original) continue;
    const Status copied = WriteCustom(doc, kDTCustom, original->Name(), original->RawData());
    if (status != Status::kFailed) status = copied;
  }
  return status;
}

Status CopyGenProperties(ZPxSceneDoc* doc, const std::filesystem::path& sourcePath, const std::vector<int32_t>& pids) {
  if (!Source(doc).Manager()) return Status::kOk;
  const Source source(sourcePath);
  bool copiedAll = true;
  for (const int32_t pid : pids) {
    const ZObRef<NZxProperty> original = Standard(source, pid), copy = Standard(doc, pid);
    if (original && copy) copy->SetRawData(original->RawData());
    if (original && !copy) copiedAll = false;
  }
  return StatusOf(copiedAll);
}

}  // namespace KQxDTUtil
