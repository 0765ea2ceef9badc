/*
 * Keeps the table that turns the word in a reference into the address of its target. Entries are
 * handed out in rising order, can be pointed at another address or at null, and are retired in the
 * end. When a database leaves memory, the entries of its objects stay behind without a target,
 * listed both by reference and by identity. Loading looks them up by identity, so that references
 * held elsewhere work again, while saving uses the identity to write a reference whose target is
 * not loaded.
 */
#include "host/Database/ZObHandles.h"

#include <map>
#include <unordered_map>

#include "host/Database/ZObDatabase.h"

namespace {

constexpr uint64_t kPageSize = 1024;

struct Page {
  ZObIDed* targets[kPageSize]{};
  uint64_t retired = 0;
};

// A word is twice the number of its entry: odd words are those of a file. A page is freed once all of it is retired.
// The table outlives every static object, some of which hold references.
constinit Page** pages = nullptr;
constinit uint64_t pageCapacity = 0;
// Entry 0 is never handed out, because its word would be that of the null reference.
constinit uint64_t nextEntry = 1;

// Word 2050 is entry 1025, which is slot 1 of page 1. The page must still exist; `GetTarget` is
// the lookup that allows for a freed one.
ZObIDed*& TargetOf(ZObRefBase ref) { return pages[ref.Word() / 2 / kPageSize]->targets[ref.Word() / 2 % kPageSize]; }

void EnsurePage(uint64_t index) {
  // Entries rise one by one, so the index can meet the capacity but not skip it. The capacity goes
  // from 0 to 16 and then to 48.
  if (index == pageCapacity) {
    pageCapacity = 2 * pageCapacity + 16;
    Page** const grown = new Page*[pageCapacity]();
    std::copy_n(pages, index, grown);
    delete[] std::exchange(pages, grown);
  }
  if (!pages[index]) pages[index] = new Page;
}

struct Awaited {
  ZObRefBase ref;
  const ZObMetaType* type;
};

struct Unloaded {
  std::unordered_map<ZObRefBase, ZObIdentity> identities;
  std::map<HBxGUID, std::unordered_map<uint64_t, Awaited>> byDatabase;

  static Unloaded& Get() {
    static auto& unloaded = *new Unloaded;
    return unloaded;
  }
};

// The segment fills the upper half, so segment 1 with id 5 gives 0x100000005 and no two identities
// of a database collide.
uint64_t KeyOf(const ZObIdentity& identity) { return uint64_t{identity.segment} << 32 | identity.id; }

}  // namespace

ZObIDed* ZObRefBase::GetTarget() const {
  const Page* const page = m_word ? pages[m_word / 2 / kPageSize] : nullptr;
  return page ? page->targets[m_word / 2 % kPageSize] : nullptr;
}

ZObRefBase ZObHandles::FromWord(uint64_t word) {
  ZObRefBase ref;
  ref.m_word = word;
  return ref;
}

ZObRefBase ZObHandles::Allocate(ZObIDed* object) {
  EnsurePage(nextEntry / kPageSize);
  const ZObRefBase ref = FromWord(2 * nextEntry++);
  TargetOf(ref) = object;
  return ref;
}

void ZObHandles::SetTarget(ZObRefBase ref, ZObIDed* object) { TargetOf(ref) = object; }

// Call it once per entry: a second call would count twice, and the page could be freed while other
// entries in it are in use.
void ZObHandles::Retire(ZObRefBase ref) {
  TargetOf(ref) = nullptr;
  Page*& page = pages[ref.Word() / 2 / kPageSize];
  if (++page->retired == kPageSize) delete std::exchange(page, nullptr);
}

void ZObHandles::Unload(ZObRefBase ref, const ZObIdentity& identity, const ZObMetaType& type) {
  TargetOf(ref) = nullptr;
  Unloaded::Get().identities.emplace(ref, identity);
  Unloaded::Get().byDatabase[identity.database].insert_or_assign(KeyOf(identity), Awaited{ref, &type});
}

ZObRefBase ZObHandles::Await(const ZObIdentity& identity, const ZObMetaType& type) {
  auto& awaited = Unloaded::Get().byDatabase[identity.database];
  if (const auto found = awaited.find(KeyOf(identity)); found != awaited.end()) {
    auto& [ref, knownType] = found->second;
    // Keeps the most derived class asked for so far. A class unrelated to the known one gets null,
    // since no single target could be expected to serve both.
    if (knownType->IsMetaBaseOf(type)) knownType = &type;
    return type.IsMetaBaseOf(*knownType) ? ref : ZObRefBase();
  }
  const ZObRefBase ref = Allocate(nullptr);
  Unload(ref, identity, type);
  return ref;
}

ZObRefBase ZObHandles::Reclaim(const ZObIdentity& identity, const ZObMetaType& type) {
  auto& unloaded = Unloaded::Get();
  const auto database = unloaded.byDatabase.find(identity.database);
  if (database == unloaded.byDatabase.end()) return {};
  // Extracting the entry lets an identity be reclaimed only once.
  const auto entry = database->second.extract(KeyOf(identity));
  if (!entry) return {};

  const auto [ref, awaitedType] = entry.mapped();
  unloaded.identities.erase(ref);
  if (awaitedType->IsMetaBaseOf(type)) return ref;
  Retire(ref);  // The file has changed meanwhile, and the number names something else now.
  return {};
}

std::optional<ZObIdentity> ZObHandles::UnloadedIdentity(ZObRefBase ref) {
  const auto& identities = Unloaded::Get().identities;
  const auto found = identities.find(ref);
  if (found == identities.end()) return std::nullopt;
  return found->second;
}

std::optional<ZObIdentity> ZObHandles::IdentityOf(ZObRefBase ref) {
  const ZObIDed* const object = ref.GetTarget();
  if (!object) return ref.IsNull() ? std::nullopt : UnloadedIdentity(ref);
  if (object->IsTransient()) return std::nullopt;
  const ZObSegment& segment = object->Segment();
  return ZObIdentity{segment.Database()->Guid(), segment.Index(), object->ObjectId()};
}

void ZObHandles::ForgetUnloaded() {
  for (const auto& [ref, identity] : Unloaded::Get().identities) Retire(ref);
  Unloaded::Get() = {};
}
