/*
 * Keeps a document's unit system and display settings, finds the manager for an object, and
 * exchanges the main units with a property set. Install makes the manager a root of its database,
 * which is where LookupUnitManager finds it unless an override is set. WriteTo and the two readers
 * share one property table and one list of common units, so both directions agree on the numbers.
 */
#include "host/Kernel/Units/WNxUnitManager.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Foundation/Properties/NZxPropertyManager.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "host/Kernel/Units/UnitsTypeEnum.h"

ZOB_DEFINE(WNxUnitManager);

namespace {

using ZObPropertyMgr::PrivateModelInformationFMTID;

// Shared by the whole process, not kept per database; null means the database's root decides.
constinit WNxUnitManager::LookupFunction lookupOverride = nullptr;

constexpr std::pair<WNxUnitIndex, uint32_t> kUnitProperties[] = {{WNxUnitIndex::kLength, NZxPropertyId::kLengthUnit},
                                                                 {WNxUnitIndex::kAngle, NZxPropertyId::kAngleUnit},
                                                                 {WNxUnitIndex::kMass, NZxPropertyId::kMassUnit}};

// Serves for writing and for reading. A unit that is not listed, such as the yard, has no number
// and cannot be stored as a property.
std::vector<std::pair<UnitsTypeEnum, WNxUnitSimple>> CommonUnits() {
  using enum UnitsTypeEnum;
  return {{kCentimeter, WNxUnitMeter(0.01)},
          {kMillimeter, WNxUnitMeter(0.001)},
          {kMeter, WNxUnitMeter()},
          {kMicron, WNxUnitMicron()},
          {kInch, WNxUnitInch()},
          {kFoot, WNxUnitFoot()},
          {kRadian, WNxUnitRadian()},
          {kDegree, WNxUnitDegree()},
          {kKilogram, WNxUnitGram(1000)},
          {kGram, WNxUnitGram()},
          {kSlug, WNxUnitSlug()},
          {kLbMass, WNxUnitLbMass()}};
}

// Gives nothing when the property is absent or yields no 32-bit integer.
std::optional<int32_t> ReadInteger(const NZxPropertyManager& properties, uint32_t id) {
  const ZObRef<NZxProperty> property = properties.Property(PrivateModelInformationFMTID, id);
  const int32_t* const number = property ? property->RawDataAs<int32_t>() : nullptr;
  return number ? std::optional(*number) : std::nullopt;
}

}  // namespace

ZObRef<WNxUnitManager> WNxUnitManager::Install(ZObDatabase& database, const WNxUnitSystem& system) {
  const auto manager = ZObNew<WNxUnitManager>(database.Segment(u"Units"));
  // Set before the manager becomes the root, so a lookup through the root finds the chosen system.
  manager->SetCurrentUnitSystem(system);
  database.SetRoot(manager);
  return manager;
}

ZObRef<WNxUnitManager> WNxUnitManager::LookupUnitManager(const ZObRef<WNxObject>& object) {
  // An override decides alone: even its null result is final, and the database is not asked.
  if (lookupOverride) return lookupOverride(object);
  const ZObDatabase* const database = ZOb::DatabaseOf(object);
  return database ? database->Root<WNxUnitManager>() : nullptr;
}

void WNxUnitManager::OverrideLookupFunction(LookupFunction function) { lookupOverride = function; }

void WNxUnitManager::WriteTo(NZxPropertyManager& properties) const {
  // A named local, so that it lasts until every write below is done.
  const NZxPropertySuspendReving unrevised(properties);
  const auto set = properties.AddPropertySet(PrivateModelInformationFMTID, u"_Private Model Information");
  set->Put(NZxPropertyId::kGeneralPrecision, m_settings->GetGeneralPrecision());
  for (const auto& [baseIndex, id] : kUnitProperties) {
    // Removed first because the loop may find no match. After a change from inches to yards, the
    // old number for inches would otherwise remain.
    set->Remove(set->Property(id));
    for (const auto& [type, unit] : CommonUnits()) {
      if (unit == m_system->Lookup(baseIndex)) set->Put(id, static_cast<int32_t>(type));
    }
  }
}

std::optional<WNxUnitSimple> WNxUnitManager::ReadUnit(const NZxPropertyManager& properties, WNxUnitIndex baseIndex) {
  for (const auto& [quantity, id] : kUnitProperties) {
    if (quantity != baseIndex) continue;
    for (const auto& [type, unit] : CommonUnits()) {
      // The quantity is compared as well as the number, so the number for kilograms under the
      // length property gives no unit. A missing property equals no number either.
      if (unit.BaseRegisteredIndex() == baseIndex && ReadInteger(properties, id) == static_cast<int32_t>(type))
        return unit;
    }
  }
  return std::nullopt;
}

std::optional<int> WNxUnitManager::ReadGeneralPrecision(const NZxPropertyManager& properties) {
  return ReadInteger(properties, NZxPropertyId::kGeneralPrecision);
}

WNxUnitContext::WNxUnitContext(const ZObRef<WNxUnitManager>& manager) {
  // A null manager leaves the context in its default state.
  if (manager) *this = WNxUnitContext(manager->CurrentUnitSystem(), manager->DisplaySettings());
}
