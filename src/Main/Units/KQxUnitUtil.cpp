/*
 * Translates between unit type numbers, unit texts and the kernel's unit objects, and tells which
 * unit or precision a document has. One table, kTypeRuns, serves both directions: LoadTypeString
 * goes from a number to its resource text, GetTypeFromString from a parsed unit back to a number.
 * Document questions come through a representation or through a file path, and the path form tries
 * the stored properties before it opens the file. Bill of materials questions end in IndexOf,
 * whose position is cast to an enum. Initialize has to run before the kernel finds managers
 * through LookupFn.
 */
#include "src/Main/Units/KQxUnitUtil.h"

#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Framework/Documents/ZPxDocManager.h"
#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/QHxUtil.h"
#include "host/Kernel/Parameters/PJDxBOMSettings.h"
#include "host/Kernel/Parameters/WNxReal.h"
#include "host/Kernel/Representations/PJDxRep.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Kernel/Units/WNxUnitParserUtil.h"
#include "host/Utility/HBxResultMessageParent.h"
#include "src/Main/Units/KQxBOMValidUnits.h"

namespace {

using enum UnitsTypeEnum;

constexpr std::u16string_view kTextType = u"Text";
constexpr std::u16string_view kBooleanType = u"Boolean";
// Answered when there is no document to ask. Zero could not serve, being a precision in its own
// right.
constexpr int kNoPrecision = -1;
constexpr int kFullPrecision = 9;
// An exponent: 2 to the power of 7 is 128, so fractions go down to 128ths.
constexpr int kFinestPowerOfTwo = 7;

// A resource of 0 means that the unit has no prefix. The magnitude is then 1, which is what an
// unscaled unit must have to match.
struct Prefix {
  double magnitude = 1;
  uint32_t resource = 0;
};
// GetTypeFromString compares these magnitudes with ==, so they must be exactly the doubles that a
// parsed unit carries.
constexpr Prefix kCenti{0.01, 0x60350275}, kMilli{0.001, 0x60350277}, kKilo{1000, 0x6035026C};

/// A run of types. Their registered indexes follow one another, and their resources come in pairs.
struct TypeRun {
  int32_t firstType, lastType;
  int32_t firstIndex;
  uint32_t firstResource;
  Prefix prefix = {};

  constexpr int32_t Length() const { return lastType - firstType + 1; }
};

// A run ends where type, index and resource stop advancing together: 11306 has index 21024, which
// parts it from 11305 at 21005 and 11307 at 21006. No type is in two runs. Runs may share an index
// only if their prefixes differ, as 11268, 11269 and 11270 do at 3002; otherwise the lookup by
// unit would always stop at the first of them.
constexpr TypeRun kTypeRuns[] = {
    {11265, 11265, 26001, 0x603502E4},        {11268, 11268, 3002, 0x603502A8, kCenti},
    {11269, 11269, 3002, 0x603502A8, kMilli}, {11270, 11275, 3002, 0x603502A8},
    {11278, 11279, 6002, 0x603502DA},         {11280, 11280, 6004, 0x603502DF},
    {11283, 11283, 2002, 0x603502BC, kKilo},  {11284, 11287, 2002, 0x603502BC},
    {11290, 11292, 4002, 0x603502C6},         {11295, 11297, 5002, 0x603502D0},
    {11298, 11298, 21022, 0x60350311},        {11299, 11299, 21021, 0x60350313},
    {11300, 11300, 21020, 0x60350315},        {11301, 11305, 21001, 0x603502E9},
    {11306, 11306, 21024, 0x603502F3},        {11307, 11319, 21006, 0x603502F5},
    {11320, 11320, 21023, 0x6035030F},        {11321, 11321, 21019, 0x60350317},
    {11323, 11324, 3008, 0x603502B4},         {11325, 11325, 21026, 0x60350328},
    {11326, 11326, 21025, 0x60350326},        {11327, 11327, 7002, 0x60350324},
    {11328, 11340, 21030, 0x6035032E},        {11341, 11341, 21027, 0x60350348},
    {11342, 11342, 9002, 0x60350322},         {11343, 11344, 21028, 0x6035032A},
    {11345, 11345, 8002, 0x60350320},         {11348, 11353, 10002, 0x6035034A},
};

// Each type takes two resources, the symbol and then the full name. Type 11271 is one step into
// the run that starts at 11270, so its symbol is 0x603502A8 + 2 = 0x603502AA and its name
// 0x603502AB. A number in no run, such as 11276, gives nothing.
std::optional<std::u16string> LoadTypeString(UnitsTypeEnum type, bool alternate) {
  const auto load = [&](uint32_t resource) { return WNxUnitParserUtil::LoadUnitString({resource + alternate}); };
  const auto number = static_cast<int32_t>(type);
  for (const TypeRun& run : kTypeRuns) {
    if (number < run.firstType || number > run.lastType) continue;
    const std::u16string base = load(run.firstResource + 2 * (number - run.firstType));
    // The prefix is loaded with the same `alternate`, so a symbol is joined to a symbol and a name
    // to a name.
    return run.prefix.resource ? load(run.prefix.resource) + base : base;
  }
  return std::nullopt;
}

std::optional<WNxUnitSimple> UnitOf(const ZPxSceneDoc* doc, WNxUnitIndex baseIndex) {
  return doc ? doc->GetUnitMgr()->CurrentUnitSystem().Lookup(baseIndex) : std::nullopt;
}

int PrecisionOf(const ZPxSceneDoc* doc) {
  return doc ? doc->GetUnitMgr()->DisplaySettings().GetGeneralPrecision() : kNoPrecision;
}

// A null passes on through UnitOf and PrecisionOf, which turn it into no unit or kNoPrecision.
const ZPxSceneDoc* DocumentOf(const PJDxRep* rep) { return rep ? rep->SceneDoc() : nullptr; }

/// What `read` finds in the properties of a file. Nothing if its document is open, which may have changed since.
auto ReadFromClosed(const std::filesystem::path& file, const auto& read)
    -> decltype(read(std::declval<NZxPropertyManager&>())) {
  // Finding nothing sends the callers on to Open, so an open document answers for itself and not
  // through its file.
  if (QHxUtil::GetDocManager().FindDocument(file)) return std::nullopt;
  const NZxPropertyFilenameSupport closed(file);
  // `read` has to return an optional, because both branches must give the type that the signature
  // deduces from it.
  return closed.PropertyManager() ? read(*closed.PropertyManager()) : std::nullopt;
}

const ZPxSceneDoc* Open(const std::filesystem::path& file) {
  // Must live until the function returns, so that it covers the opening. A failure shows only as
  // the null result.
  const HBxResultSuspendUserMessages quiet;
  ZPxSceneDoc* doc = nullptr;
  return QHxUtil::GetDocManager().OpenDocument(file, doc).Failed() ? nullptr : doc;
}

}  // namespace

void KQxUnitUtil::Initialize() { WNxUnitManager::OverrideLookupFunction(LookupFn); }

ZObRef<WNxUnitManager> KQxUnitUtil::LookupFn(const ZObRef<WNxObject>& object) {
  // Segments are told apart by address. This comes first, so a template object never gets as far
  // as the search for a document.
  if (&ZOb::SegmentOf(object) == &ZOb::TemplateSegment()) return nullptr;
  const ZPxSceneDoc* const doc = ZPxSceneDoc::Of(object);
  return doc ? doc->GetUnitMgr() : nullptr;
}

std::optional<UnitsTypeEnum> KQxUnitUtil::GetTypeFromString(std::u16string_view text) {
  // These two words are no units, so they are matched before the parser sees the text, and case
  // counts.
  if (text == kTextType) return kText;
  if (text == kBooleanType) return kBoolean;
  const std::optional<WNxUnitSimple> unit = WNxUnitParserUtil::IsValidUnitStr(text);
  if (!unit) return std::nullopt;
  for (const TypeRun& run : kTypeRuns) {
    const int32_t step = static_cast<int32_t>(unit->RegisteredIndex()) - run.firstIndex;
    // The index alone is not enough. Index 3002 fits three runs, and the magnitude decides: 0.01
    // gives 11268, 0.001 gives 11269 and 1 gives 11270. Index 3004 is step 2, too far for the runs
    // of length one, and gives 11272 when the magnitude is 1.
    if (step >= 0 && step < run.Length() && unit->Magnitude() == run.prefix.magnitude) {
      return static_cast<UnitsTypeEnum>(run.firstType + step);
    }
  }
  return std::nullopt;
}

std::optional<std::u16string> KQxUnitUtil::GetStringFromType(const ZObRef<WNxUnitManager>& manager, UnitsTypeEnum type,
                                                             bool alternate) {
  const WNxUnitContext context = manager;
  const WNxUnitSystem& system = context.CurrentUnitSystem();
  // `alternate` matters only in the cases that end in LoadTypeString; the two words and the
  // document's units ignore it.
  switch (type) {
    case kText:
      return std::u16string(kTextType);
    case kBoolean:
      return std::u16string(kBooleanType);
    case kDocumentLength:
      return system.InstanceLength().UnitStr(context);
    case kDocumentMass:
      return system.InstanceMass().UnitStr(context);
    case kDocumentAngle:
      return system.Angle().UnitStr(false);
    case kDocumentTime:
      return system.Time().UnitStr(false);
    case kDocumentTemperature:
      return system.Temperature().UnitStr(false);
    case kInternalLength:
    case kInternalAngle:
    case kInternalMass:
    case kInternalTime:
    case kInternalTemperature:
      // Each is another name for the type after it.
      return LoadTypeString(static_cast<UnitsTypeEnum>(static_cast<int32_t>(type) + 1), alternate);
    default:
      return LoadTypeString(type, alternate);
  }
}

std::optional<WNxUnitSimple> KQxUnitUtil::GetDefaultDocLengthUnit(const PJDxRep* rep) {
  return UnitOf(DocumentOf(rep), WNxUnitIndex::kLength);
}

std::optional<WNxUnitSimple> KQxUnitUtil::GetDefaultDocAngleUnit(const PJDxRep* rep) {
  return UnitOf(DocumentOf(rep), WNxUnitIndex::kAngle);
}

std::optional<WNxUnitSimple> KQxUnitUtil::GetDefaultDocMassUnit(const PJDxRep* rep) {
  return UnitOf(DocumentOf(rep), WNxUnitIndex::kMass);
}

int KQxUnitUtil::GetDefaultDocPrecision(const PJDxRep* rep) { return PrecisionOf(DocumentOf(rep)); }

std::optional<WNxUnitSimple> KQxUnitUtil::GetDefaultDocUnit(const std::filesystem::path& file, WNxUnitIndex baseIndex) {
  const auto stored =
      ReadFromClosed(file, [&](auto& properties) { return WNxUnitManager::ReadUnit(properties, baseIndex); });
  // Open is evaluated only when nothing was stored. If it fails, its null makes UnitOf return
  // nothing.
  return stored ? stored : UnitOf(Open(file), baseIndex);
}

int KQxUnitUtil::GetDefaultDocPrecision(const std::filesystem::path& file) {
  const auto stored = ReadFromClosed(file, WNxUnitManager::ReadGeneralPrecision);
  // Tests whether a value was found, not what it is, so a stored precision of 0 is returned and
  // the file stays unopened.
  return stored ? *stored : PrecisionOf(Open(file));
}

std::u16string KQxUnitUtil::ConvertValueFormat(WNxUnitContext& context, double value,
                                               WNxUnit::EnglishLengthDisplay display) {
  WNxUnitDisplaySettings& settings = context.DisplaySettings();
  // All settings must be in place before ReconstructString, which takes them from the context.
  // Each branch sets only what its own display needs: decimals drop trailing zeros, so 2.5 is not
  // padded to nine places, and the fractional branch leaves the general precision as it was.
  settings.SetEnglishLengthDisplay(display);
  if (display == WNxUnit::EnglishLengthDisplay::kDecimal) {
    settings.SetGeneralPrecision(kFullPrecision);
    settings.SetTrailingZero(false);
  } else {
    settings.SetFractionalPowerOfTwo(kFinestPowerOfTwo);
  }
  return context.CurrentUnitSystem().Length().ReconstructString(context, value);
}

bool KQxUnitUtil::IsImperialCurrentUnitSystem(const WNxUnitContext& context) {
  return context.CurrentUnitSystem().Length().IsEnglishLength();
}

bool KQxUnitUtil::IsImperialUnit(const WNxUnitContext& context, const WNxUnitComplex& unit) {
  const std::optional<WNxUnitSimple> simple = unit.IsSimpleUnit();
  // A compound unit such as an area is not simple and fails here. The base index drops the scale,
  // so a millimetre passes as a length and the context alone decides whether it is imperial.
  return simple && simple->BaseRegisteredIndex() == WNxUnitSimpleLength::StaticRegisteredIndex() &&
         IsImperialCurrentUnitSystem(context);
}

size_t KQxBOMValidUnits::IndexOf(const ZObRef<WNxReal>& parameter) const {
  if (!parameter) return m_units.size();
  // Comparing base types makes the scale of the parameter's unit irrelevant. When nothing matches,
  // the distance to the end is 3, the same answer as for a null parameter.
  return std::ranges::find(m_units, parameter->GetUnitType().BaseType()) - m_units.begin();
}

uint32_t KQxUnitUtil::GetValidUnitIndex(const KQxBOMValidUnits& units, const ZObRef<WNxReal>& parameter) {
  return static_cast<uint32_t>(units.IndexOf(parameter));
}

KQxUnitUtil::BOMUnitType KQxUnitUtil::GetUnitType(const ZObRef<WNxReal>& parameter) {
  // The cast holds only while BOMUnitType lists its values in the order of m_units, with kNone
  // right after them: a mass is at position 2, kMass, and a miss gives 3, kNone.
  return static_cast<BOMUnitType>(GetValidUnitIndex({}, parameter));
}

KQxUnitUtil::BOMUnitType KQxUnitUtil::GetUnitType(const PJDxBOMSettings* settings) {
  // Discrete settings count as having no unit, so no parameter is looked up for them.
  if (!settings || settings->IsDiscrete()) return BOMUnitType::kNone;
  return GetUnitType(WNxBOMParamCacheUpdater::FindParameter(*settings));
}
