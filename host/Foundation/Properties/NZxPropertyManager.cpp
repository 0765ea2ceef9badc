/*
 * Stores the properties of a document in sets and keeps a revision identifier that changes with
 * them. Changes to a property come together in Revise, unless a NZxPropertySuspendReving is alive.
 * Copying between managers, writing to a file header and reading from one share the same records:
 * RecordsOf takes them from a manager and Enter merges them into another.
 */
#include "host/Foundation/Properties/NZxPropertyManager.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Foundation/Properties/NZxPropertyUtil.h"
#include "host/Utility/HBxResultMessageParent.h"

ZOB_DEFINE(NZxPropertySet);
ZOB_DEFINE(NZxPropertyManager);

namespace {

constexpr uint32_t kFirstCustomId = 2;
constexpr char16_t kHeaderKey[] = u"Properties";

// The form that the properties have in the header of a file.
struct PropertyRecord {
  // The header holds these fields as a stream, so RecordsOf and the reader of the header must
  // agree on them and their order.
  uint32_t id = 0;
  std::u16string name;
  NZxProperty::Data data;
  ZOB_FIELDS(id, name, data);
};

struct SetRecord {
  HBxGUID fmtid;
  std::u16string name;
  std::vector<PropertyRecord> properties;
  ZOB_FIELDS(fmtid, name, properties);
};

std::vector<SetRecord> RecordsOf(const NZxPropertyManager& manager) {
  std::vector<SetRecord> records;
  for (const auto& set : manager.PropertySets()) {
    auto& properties = records.emplace_back(SetRecord{set->FmTid(), set->Name(), {}}).properties;
    for (const auto& each : set->Properties()) properties.push_back({each->PropID(), each->Name(), each->RawData()});
  }
  return records;
}

void Enter(const std::vector<SetRecord>& records, NZxPropertyManager& manager) {
  // The records may carry the source's revision identifier. Were revising on, the properties
  // entered after it would replace it at once.
  const NZxPropertySuspendReving keepsItsRevision(manager);
  for (const SetRecord& record : records) {
    const ZObRef<NZxPropertySet> set = manager.AddPropertySet(record.fmtid, record.name);
    for (const auto& [id, name, data] : record.properties) {
      // Two documents give their own numbers to the properties that users add.
      const ZObRef<NZxProperty> namesake = set->Property(name);
      // The name decides first and the target keeps its own number. If source number 2 is "Colour"
      // and the target has "Size" at 2 and nothing higher, "Colour" is added as 3. A property
      // without a name is matched by number alone.
      if (namesake) {
        namesake->SetRawData(data);
      } else if (!name.empty() && set->Property(id)) {
        set->CreateCustomProperty(name, data);
      } else {
        set->Put(id, data, name);
      }
    }
  }
}

template <class T>
ZObRef<T> FirstOf(const ZObVector<ZObOwnedRef<T>>& objects, const auto& matches) {
  const auto found = std::ranges::find_if(objects, [&](const ZObRef<T>& each) { return matches(*each); });
  return found == objects.end() ? nullptr : ZObRef<T>(*found);
}

template <class T>
ZObRef<T> Named(const ZObVector<ZObOwnedRef<T>>& objects, std::u16string_view name) {
  // Many properties may have no name, so an empty one must not match the first of them.
  if (name.empty()) return nullptr;
  return FirstOf(objects, [&](const T& each) { return HBxString::EqualsNoCase(each.Name(), name); });
}

}  // namespace

NZxPropertySet::NZxPropertySet(const ZObRef<NZxPropertyManager>& manager, const HBxGUID& fmtid, std::u16string name)
    : m_manager(manager), m_fmtid(fmtid), m_name(std::move(name)) {}

ZObRef<NZxProperty> NZxPropertySet::Property(uint32_t id) const {
  return FirstOf(m_properties, [&](const NZxProperty& each) { return each.PropID() == id; });
}

ZObRef<NZxProperty> NZxPropertySet::Property(std::u16string_view name) const { return Named(m_properties, name); }

ZObRef<NZxProperty> NZxPropertySet::Put(uint32_t id, NZxProperty::Data data, std::u16string name) {
  ZObRef<NZxProperty> property = Property(id);
  if (property) {
    // The name argument is ignored here: a property that exists keeps its name. SetRawData calls
    // Revise itself, while a new property needs the call below.
    property->SetRawData(std::move(data));
  } else {
    property = ZObNew<NZxProperty>(Segment(), m_manager, id, std::move(name), std::move(data));
    m_properties.push_back(property);
    m_manager->Revise(*property);
  }
  return property;
}

ZObRef<NZxProperty> NZxPropertySet::CreateCustomProperty(std::u16string name, NZxProperty::Data data) {
  if (name.empty() || Property(name)) return nullptr;
  uint32_t id = kFirstCustomId;
  // Goes one above the highest number and does not fill gaps: 2, 3 and 7 give 8, and an empty set
  // gives 2.
  for (const auto& property : m_properties) id = std::max(id, property->PropID() + 1);
  return Put(id, std::move(data), std::move(name));
}

void NZxPropertySet::Remove(ZObRef<NZxProperty> property) {
  if (!m_properties.Remove(property)) return;
  // Comes before the deletion, because Revise reads the number, name and value of the property.
  m_manager->Revise(*property);
  ZOb::Delete(property);
}

ZObRef<NZxPropertyManager> NZxPropertyManager::Install(ZObDatabase& database) {
  const auto manager = ZObNew<NZxPropertyManager>(database.Segment(u"Properties"));
  database.SetRoot(manager);
  // Filling in the standard properties is not a change by the user, so it must not renew the
  // identifier.
  const NZxPropertySuspendReving unrevised(*manager);
  NZxPropertyUtil::AddStandardProperties(*manager);
  return manager;
}

ZObRef<NZxPropertySet> NZxPropertyManager::PropertySet(const HBxGUID& fmtid) const {
  return FirstOf(m_sets, [&](const NZxPropertySet& set) { return set.FmTid() == fmtid; });
}

ZObRef<NZxPropertySet> NZxPropertyManager::PropertySet(std::u16string_view name) const { return Named(m_sets, name); }

ZObRef<NZxPropertySet> NZxPropertyManager::AddPropertySet(const HBxGUID& fmtid, std::u16string name) {
  // A set that exists is returned under its old name, whatever name is passed.
  if (const ZObRef<NZxPropertySet> set = PropertySet(fmtid)) return set;
  m_sets.push_back(ZObNew<NZxPropertySet>(Segment(), this, fmtid, std::move(name)));
  return m_sets.back();
}

void NZxPropertyManager::Remove(ZObRef<NZxPropertySet> set) {
  if (m_sets.Remove(set)) ZOb::Delete(set);
}

void NZxPropertyManager::CopyFrom(const NZxPropertyManager& source) { Enter(RecordsOf(source), *this); }

void NZxPropertyManager::WriteTo(ZObFile::Header& header) const {
  ZObStream stream;
  stream.Write(RecordsOf(*this));
  std::u16string& text = header[kHeaderKey] = {};
  // Each byte becomes one character from 0 to 255. It is read as unsigned because a signed 0xE9
  // would widen to 0xFFE9.
  for (const unsigned char byte : stream.Bytes()) text += byte;
}

void NZxPropertyManager::Revise(const NZxProperty& changed) {
  if (!m_revising) return;
  const auto revision = Property(ZObPropertyMgr::DesignTrackingPropertiesFMTID, NZxPropertyId::kRevision);
  // Setting the revision below calls Revise again with the revision itself, and this test ends
  // that recursion. It also lets a revision that is set directly stand.
  if (!revision || revision.Get() == &changed) return;
  // Derived from the history of changes and not drawn at random, so that a replay ends with the same identifier.
  revision->SetRawData(HBxGUID::FromName(
      ToUtf8(HBxFormat(u"{} {} {} {}", revision->Value(), changed.PropID(), changed.Name(), changed.Value()))));
}

NZxPropertySuspendDirty::NZxPropertySuspendDirty(const NZxPropertyManager& manager)
    : m_database(manager.Segment().Database()), m_wasDirty(m_database && m_database->IsDirty()) {}

NZxPropertySuspendDirty::~NZxPropertySuspendDirty() {
  // Puts back the earlier state and does not just clear it, so a document that already wanted
  // saving still does.
  if (m_database) m_database->SetDirty(m_wasDirty);
}

NZxPropertyFilenameSupport::NZxPropertyFilenameSupport(const std::filesystem::path& path)
    : m_database(std::make_unique<ZObDatabase>()) {
  const HBxResultSuspendUserMessages quiet;
  ZObFile file;
  if (file.Open(path).Failed() || !file.GetHeader().contains(kHeaderKey)) return;

  m_header = file.GetHeader();
  const std::u16string& text = m_header.at(kHeaderKey);
  // Undoes WriteTo by narrowing each character to the byte it came from.
  const std::string bytes(text.begin(), text.end());
  HBxCatch([&] {
    // Read before the manager is made, so that records that cannot be read leave m_manager null.
    const auto records = ZObStream(bytes).Read<std::vector<SetRecord>>();
    m_manager = ZObNew<NZxPropertyManager>(m_database->TransientSegment(ZOb::ETransacted::kNo));
    Enter(records, *m_manager);
    return HBxResult();
  }).Ignore();
}

// Defined here, where ZObDatabase is complete, as unique_ptr needs for deleting it. Members go in
// reverse order, so m_manager lets go of its object before the database that holds it is
// destroyed.
NZxPropertyFilenameSupport::~NZxPropertyFilenameSupport() = default;
