/*
 * Keeps a process-wide list of open databases and gives each one its segments and a table of root
 * objects. The table is object 0 of the first stored segment, so that segment must exist before a
 * root is looked up or entered. Roots are keyed by class identifier. Construction enters the
 * database in the list, and destruction takes it out before the objects go.
 */
#include "host/Database/ZObDatabase.h"

#include <algorithm>

#include "host/Database/ZObDefine.h"
#include "host/Database/ZObHandles.h"
#include "host/Database/ZObMap.h"
#include "host/Database/ZObTxnMgr.h"

namespace {

/// The first object of every database.
class ZObRootTable : public ZObIDed {
  ZOB_CLASS(ZObRootTable, ZObIDed);

 public:
  /// By the identifier of the class.
  ZObMap<HBxGUID, ZObRefBase> roots;
  /// Kept apart, so that entering one changes nothing that is saved.
  ZObMap<HBxGUID, ZObRefBase> transientRoots;
  ZOB_FIELDS(roots);
};

ZOB_DEFINE(ZObRootTable);

// Allocated once and not freed, so a database destroyed during static destruction can still take
// itself out.
std::vector<ZObDatabase*>& OpenDatabases() {
  static auto& databases = *new std::vector<ZObDatabase*>;
  return databases;
}

ZObRootTable* RootTableOf(const ZObDatabase& database) {
  return ZObDynamicCast<ZObRootTable>(database.MainSegment().Find(0));
}

}  // namespace

ZObDatabase::ZObDatabase(const HBxGUID& guid) : m_guid(guid) { OpenDatabases().push_back(this); }

ZObDatabase::ZObDatabase() : ZObDatabase(HBxGUID::Random()) {
  const ZObSeparateHistory noEdit;
  // This must be the first segment and the first object in it, since `MainSegment` takes the front
  // of the list and `RootTableOf` looks up index 0.
  ZObNew<ZObRootTable>(Segment(u"Main"));
  m_dirty = false;
}

ZObDatabase::~ZObDatabase() {
  const ZObSeparateHistory noEdit;
  m_interfaces.Clear();
  // Leaves the list before the `Find` below, which then sees only another open database with the
  // same identity.
  std::erase(OpenDatabases(), this);
  ZObTxnMgr::Forget(*this);

  // Only another database can hold a reference that should find its target again when this one is reopened.
  const bool mayReturn = !OpenDatabases().empty() && !Find(m_guid);
  std::vector<ZObSegment*> segments;
  for (const auto* const list : {&m_transient, &m_stored}) {
    for (const auto& segment : *list) segments.push_back(segment.get());
  }
  // Every segment is cut off before the first one destroys its objects, so no destructor runs
  // while another segment is still attached.
  for (ZObSegment* const segment : segments) segment->CutOffObjects(mayReturn);
  for (ZObSegment* const segment : segments) segment->DestroyObjects();
  if (OpenDatabases().empty()) ZObHandles::ForgetUnloaded();
}

ZObDatabase* ZObDatabase::Find(const HBxGUID& guid) {
  const auto found = std::ranges::find(OpenDatabases(), guid, &ZObDatabase::Guid);
  return found == OpenDatabases().end() ? nullptr : *found;
}

ZObSegment& ZObDatabase::TransientSegment(ZOb::ETransacted transacted) {
  return transacted == ZOb::ETransacted::kYes ? Segment(u"Transient", ZObSegment::Kind::kTransient)
                                              : Segment(u"Scratch", ZObSegment::Kind::kTransientUntransacted);
}

// Stored and transient segments are searched apart, so one name can exist in both lists. For a
// name already there, `kind` only picks the list. A new segment is given its position: the third
// stored one gets 2.
ZObSegment& ZObDatabase::Segment(std::u16string_view name, ZObSegment::Kind kind) {
  const bool stored = kind == ZObSegment::Kind::kStored || kind == ZObSegment::Kind::kStoredUntransacted;
  auto& segments = stored ? m_stored : m_transient;
  for (const auto& segment : segments) {
    if (segment->Name() == name) return *segment;
  }
  return *segments.emplace_back(std::make_unique<ZObSegment>(this, std::u16string(name), kind, segments.size()));
}

// The test for emptiness comes first because `MainSegment` takes the front of the list, which a
// database made from an identity alone does not have yet.
bool ZObDatabase::HasRootTable() const { return !m_stored.empty() && RootTableOf(*this); }

ZObRefBase ZObDatabase::FindRoot(const ZObMetaType& type) const {
  const ZObRootTable* const table = RootTableOf(*this);
  if (!table) return {};
  const ZObRefBase* const transient = table->transientRoots.Find(type.GetID());
  return transient ? *transient : table->roots.ValueOf(type.GetID());
}

// Both entries go first, so a class has at most one root even when the new one belongs in the
// other map. A null root just removes the entry.
void ZObDatabase::EnterRoot(const ZObMetaType& type, const ZObRefBase& root) {
  ZObRootTable& table = *RootTableOf(*this);
  table.roots.Erase(type.GetID());
  table.transientRoots.Erase(type.GetID());
  if (root) (ZOb::CanPersist(root) ? table.roots : table.transientRoots).Set(type.GetID(), root);
}
