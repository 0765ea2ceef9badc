// The layout of a file:
//
//   signature, checksum of all that follows
//   header
//   classes:   identifier, name and revision of each
//   databases: identity, and for each stored segment its name, kind, next number and the class of every number
//   the members of every object, base class first
//
// A reference is a 32-bit word: 0, an odd word that holds the position of its target among all the numbers of the file,
// or `kExternalRef` followed by an identity. A counted object stands where it is first held.
#include "host/Database/ZObFile.h"

#include <bit>
#include <cstring>
#include <unordered_map>

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObHandles.h"
#include "host/Database/ZObMessages.h"
#include "host/Database/ZObSegmentMigrator.h"
#include "host/Database/ZObStream.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Utility/HBxFile.h"

namespace {

constexpr std::string_view kSignature = "KESTRAL1";
constexpr size_t kContentStart = kSignature.size() + sizeof(uint64_t);
constexpr uint32_t kExternalRef = 2;

/// The position of a class in the file's table, from 1.
using ClassNumber = uint16_t;
// Classes are numbered from 1, which leaves 0 to mark a number whose object is gone or not stored.
constexpr ClassNumber kNoObject = 0;

struct StoredClass {
  HBxGUID guid;
  std::string name;
  uint32_t revision = 0;
  ZOB_FIELDS(guid, name, revision);
};

// Every step can be inverted, so a change of any one word always changes the sum.
uint64_t ChecksumOf(std::string_view bytes) {
  // Starting from the length tells apart contents that differ only in zero bytes at the end,
  // because a short last word is filled up with zeros.
  uint64_t sum = bytes.size();
  for (size_t at = 0; at < bytes.size(); at += sizeof sum) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
    sum = std::rotl((sum ^ word) * 0x9E3779B97F4A7C15, 29);
  }
  return sum;
}

constinit const ZObOldRevision* newestOldRevision = nullptr;

}  // namespace

// Gathers the table of classes while it writes, so `Classes` is complete only after
// `WriteDatabases`. `ZObFileReader` must read in exactly the order used here.
class ZObFileWriter : public ZObStream {
 public:
  void WriteDatabases(const std::vector<ZObDatabase*>& databases) {
    std::vector<ZObIDed*> objects;
    Write<uint32_t>(databases.size());
    for (const ZObDatabase* const database : databases) {
      Write(database->Guid());
      Write<uint32_t>(database->StoredSegments().size());
      for (const auto& segment : database->StoredSegments()) WriteSegment(*segment, objects);
    }
    // Members come only now, when `m_firstPositions` knows the segments of all databases: an
    // object may refer to one that stands later in the file, even in another database.
    for (ZObIDed* const object : objects) {
      if (object) WriteMembers(*object);
    }
  }

  const std::vector<StoredClass>& Classes() const { return m_classes; }

 private:
  void WriteSegment(const ZObSegment& segment, std::vector<ZObIDed*>& objects) {
    // Positions run on through all segments: after a first segment with 3 numbers, the second
    // starts at 3.
    m_firstPositions[&segment] = objects.size();
    Write(segment.Name());
    Write(segment.IsTransacted());
    Write<uint32_t>(segment.m_objects.size());
    Write(segment.m_nextId);
    for (ZObIDed* const object : segment.m_objects) {
      const bool stored = object && object->GetMeta().IsStored();
      Write(stored ? NumberOf(object->GetMeta()) : kNoObject);
      // A number without a stored object still takes a place, or the positions of all later
      // objects would differ from those the reader counts.
      objects.push_back(stored ? object : nullptr);
    }
  }

  ClassNumber NumberOf(const ZObMetaType& type) {
    if (const auto found = m_classNumbers.find(&type); found != m_classNumbers.end()) return found->second;
    // Each class of the lineage gets its own entry, because each has its own revision and the
    // reader decides level by level whether to migrate.
    for (const ZObMetaType* const level : type.Lineage()) {
      if (!m_classNumbers.try_emplace(level, m_classes.size() + 1).second) continue;
      const ZObOldRevision* const old = ZObOldRevision::Find(*level);
      m_classes.push_back({level->GetID(), std::string(level->GetName()), old ? old->m_revision : level->GetRevID()});
    }
    return m_classNumbers[&type];
  }

  // For each class a living `ZObOldRevision` goes before `save`, and `save` before
  // `exchangeFields`; a class with none of them adds no bytes. The order must agree with
  // `ZObFileReader::ReadMembers`.
  void WriteMembers(ZObVMeta& object) {
    for (const ZObMetaType* const level : object.GetMeta().Lineage()) {
      if (const ZObOldRevision* const old = ZObOldRevision::Find(*level)) {
        old->m_write(object, *this);
      } else if (level->Ops().save) {
        level->Ops().save(object, *this);
      } else if (level->Ops().exchangeFields) {
        level->Ops().exchangeFields(object, *this);
      }
    }
  }

  void ExchangeRef(ZObRefBase& ref, const ZObMetaType&) override {
    auto identity = ZObHandles::IdentityOf(ref);
    // `IdentityOf` also gives nothing for a deleted or transient target, so such references are
    // saved as null.
    if (!identity) return Write<uint32_t>(0);
    if (const auto first = m_firstPositions.find(&ZOb::SegmentOf(ref)); first != m_firstPositions.end()) {
      // If the segment starts at position 3, id 2 has position 5 and is written as 5 * 2 + 1 = 11.
      // The low bit keeps it apart from 0 and `kExternalRef`.
      return Write<uint32_t>((first->second + identity->id) << 1 | 1);
    }
    Write(kExternalRef);
    Values(identity->database, identity->segment, identity->id);
  }

  void ExchangeCounted(SmartPtr<ZObCountedObj>& object, const ZObMetaType&) override {
    if (!object || object->IsTransient()) return Write<uint32_t>(0);
    // The number is taken before the members are written, so an object that reaches itself through
    // them is written as a mere number and the recursion ends.
    const auto [entry, isNew] = m_countedNumbers.try_emplace(object.Get(), m_countedNumbers.size() + 1);
    Write(entry->second);
    if (!isNew) return;
    Write(NumberOf(object->GetMeta()));
    BeginGroup('{');
    WriteMembers(*object);
    EndGroup('}');
  }

  std::vector<StoredClass> m_classes;
  std::unordered_map<const ZObMetaType*, ClassNumber> m_classNumbers;
  std::unordered_map<const ZObSegment*, uint32_t> m_firstPositions;
  std::unordered_map<const ZObCountedObj*, uint32_t> m_countedNumbers;
};

class ZObFileReader : public ZObStream {
 public:
  using ZObStream::ZObStream;

  std::vector<std::unique_ptr<ZObDatabase>> ReadDatabases() {
    ReadClasses();
    std::vector<std::unique_ptr<ZObDatabase>> databases;
    for (uint32_t left = ReadCount(); left > 0; --left) {
      auto& database = *databases.emplace_back(new ZObDatabase(Read<HBxGUID>()));
      for (uint32_t segments = ReadCount(); segments > 0; --segments) ReadSegment(database);
      if (!database.HasRootTable()) ThrowError("a database has no root");
    }
    // The objects of all databases exist by now, so a reference resolves at once wherever its
    // target stands. `m_segment` is set each time because counted objects are created in the
    // segment of the object that first holds them.
    for (const ZObRefBase& ref : m_addresses) {
      if (!ref) continue;
      m_segment = &ZOb::SegmentOf(ref);
      ReadMembers(*ref.GetTarget());
    }
    if (databases.empty() || Remaining() > 0) ThrowError("its length is wrong");
    for (const auto& database : databases) database->SetDirty(false);
    return databases;
  }

  HBxResult Restore() {
    for (const auto& object : m_counted) Restore(*object);
    for (const ZObRefBase& ref : m_addresses) {
      if (ref) Restore(*ref.GetTarget());
    }
    // Migrators run last, when `PostRestore` has been called on the counted objects and on those
    // with an identity.
    return m_context.RunMigrators();
  }

  ZObRestoreContext& RestoreContext() override { return m_context; }

 private:
  uint32_t ReadCount() {
    uint32_t count = 0;
    ExchangeCount(count);
    return count;
  }

  void ReadClasses() {
    for (const StoredClass& stored : Read<std::vector<StoredClass>>()) {
      const ZObMetaType* const type = ZObMetaType::Find(stored.guid);
      if (!type) ThrowError("it holds the unknown class " + stored.name);
      if (stored.revision > type->GetRevID()) ThrowError("its " + stored.name + " is of a later release");
      // Only classes that the file holds in an earlier revision are entered. If the program has
      // revision 3, a stored 2 is entered, a stored 3 is not, and a stored 4 has been refused
      // above.
      if (stored.revision < type->GetRevID()) m_oldRevisions[type] = stored.revision;
      m_classes.push_back(type);
    }
  }

  // Checks the file's claim before anything is created: the number must lie within the table, and
  // the class must be stored, creatable and derived from `base`.
  const ZObMetaType& ClassOf(ClassNumber number, const ZObMetaType& base) const {
    const ZObMetaType* const type = number > 0 && number <= m_classes.size() ? m_classes[number - 1] : nullptr;
    if (!type || !type->IsStored() || !type->Ops().create || !base.IsMetaBaseOf(*type)) {
      ThrowError("an object has the wrong class");
    }
    return *type;
  }

  void ReadSegment(ZObDatabase& database) {
    const auto name = Read<std::u16string>();
    const auto kind = Read<bool>() ? ZObSegment::Kind::kStored : ZObSegment::Kind::kStoredUntransacted;
    ZObSegment& segment = database.Segment(name, kind);
    const uint32_t count = ReadCount();
    const auto nextId = Read<uint32_t>();
    if (!segment.m_objects.empty() || nextId > count) ThrowError("a segment is malformed");

    segment.m_objects.resize(count);
    // While the objects are made, the next number stays above every id being placed; the stored
    // value is put in after the loop.
    segment.m_nextId = count;
    for (uint32_t id = 0; id < count; ++id) {
      if (const auto number = Read<ClassNumber>(); number != kNoObject) {
        const ZObMetaType& type = ClassOf(number, ZObIDed::_GetMeta());
        // Must be set before `create`, as the constructor of `ZObIDed` enters the object through
        // `Admit`. `Reclaim` supplies the reference already held elsewhere to this identity, if
        // there is one, so that its holders find the object again.
        segment.m_restoring = {id, ZObHandles::Reclaim({database.Guid(), segment.Index(), id}, type)};
        type.Ops().create(segment);
      }
      // Stands outside the test so that numbers without an object get an entry too, as they do in
      // the writer's list.
      m_addresses.emplace_back(segment.Find(id));
    }
    segment.m_nextId = nextId;
  }

  std::optional<uint32_t> OldRevisionOf(const ZObMetaType* level) const {
    const auto found = m_oldRevisions.find(level);
    return found == m_oldRevisions.end() ? std::nullopt : std::optional(found->second);
  }

  // The counterpart of `WriteMembers`. Revisions are looked up per class, so a base can be
  // migrated while the class derived from it loads normally. An older class without `loadMigrate`
  // is read like a current one.
  void ReadMembers(ZObVMeta& object) {
    for (const ZObMetaType* const level : object.GetMeta().Lineage()) {
      const ZObMetaType::Operations& operations = level->Ops();
      if (const auto revision = OldRevisionOf(level); revision && operations.loadMigrate) {
        operations.loadMigrate(object, *this, *revision);
      } else if (operations.load) {
        operations.load(object, *this);
      } else if (operations.exchangeFields) {
        operations.exchangeFields(object, *this);
      }
    }
  }

  void Restore(ZObVMeta& object) {
    object.PostRestore();
    if (m_oldRevisions.empty()) return;
    for (const ZObMetaType* const level : object.GetMeta().Lineage()) {
      if (const auto revision = OldRevisionOf(level); revision && level->Ops().postRestoreMigrate) {
        level->Ops().postRestoreMigrate(object, m_context, *revision);
      }
    }
  }

  void ExchangeRef(ZObRefBase& ref, const ZObMetaType& type) override {
    uint64_t word = Read<uint32_t>();
    if (word == kExternalRef) {
      ref = ReadExternalRef(type);
      return;
    }
    // Even words belong to the table of the running process, so a file may hold none besides 0 and
    // `kExternalRef`. An 11 passes and stands for entry 5 of `m_addresses`.
    if (word != 0 && word % 2 == 0) ThrowError("a reference is malformed");
    ZObFixPtr(word, m_addresses);
    ref = ZObHandles::FromWord(word);
    if (ref && !type.IsMetaBaseOf(ref.GetTarget()->GetMeta())) ThrowError("a reference has the wrong class");
  }

  // If the other database is not open, the result is a reference that waits for its target. If it
  // is open, the target is looked up now, and a missing one or one of the wrong class gives null
  // instead of failing the load.
  ZObRefBase ReadExternalRef(const ZObMetaType& type) {
    ZObIdentity identity;
    Values(identity.database, identity.segment, identity.id);
    const ZObDatabase* const database = ZObDatabase::Find(identity.database);
    if (!database) return ZObHandles::Await(identity, type);
    const auto& segments = database->StoredSegments();
    const ZObIDed* const target =
        identity.segment < segments.size() ? segments[identity.segment]->Find(identity.id) : nullptr;
    return target && type.IsMetaBaseOf(target->GetMeta()) ? target : nullptr;
  }

  void ExchangeCounted(SmartPtr<ZObCountedObj>& object, const ZObMetaType& type) override {
    const auto number = Read<uint32_t>();
    // A number one above those known announces a new object. With two read so far, 3 is followed
    // by a class and members, 1 and 2 share an earlier object, and 4 is refused.
    if (number == m_counted.size() + 1) {
      ZObVMeta* const created = ClassOf(Read<ClassNumber>(), type).Ops().create(*m_segment);
      // Entered before its members are read, so that they can refer back to it and objects nested
      // in them get the numbers the writer gave.
      m_counted.emplace_back(static_cast<ZObCountedObj*>(created));
      BeginGroup('{');
      ReadMembers(*created);
      EndGroup('}');
    }
    if (number > m_counted.size()) ThrowError("a counted object is missing");
    object = number ? m_counted[number - 1] : nullptr;
    if (object && !type.IsMetaBaseOf(object->GetMeta())) ThrowError("a counted object has the wrong class");
  }

  std::vector<const ZObMetaType*> m_classes;
  std::map<const ZObMetaType*, uint32_t> m_oldRevisions;
  ZObAddrVector m_addresses;
  std::vector<SmartPtr<ZObCountedObj>> m_counted;
  ZObSegment* m_segment = nullptr;
  ZObRestoreContext m_context;
};

ZObFile::ZObFile() = default;

ZObFile::~ZObFile() = default;

HBxResult ZObFile::Save(const std::filesystem::path& path, const Header& header,
                        const std::vector<ZObDatabase*>& databases) {
  return HBxCatch([&] {
    // The body is written first because only that fills the table of classes, which stands before
    // it in the file.
    ZObFileWriter body;
    body.WriteDatabases(databases);
    ZObStream head;
    head.Write(header);
    head.Write(body.Classes());

    std::string bytes(kSignature);
    // Leaves room for the checksum, which `Seal` can compute only once the content is in place.
    bytes.resize(kContentStart);
    bytes.append(head.Bytes()).append(body.Bytes());
    Seal(bytes);
    return HBxFile::Write(path, bytes);
  });
}

void ZObFile::Seal(std::string& bytes) {
  if (bytes.size() < kContentStart) return;
  const uint64_t checksum = ChecksumOf(std::string_view(bytes).substr(kContentStart));
  std::memcpy(bytes.data() + kSignature.size(), &checksum, sizeof checksum);
}

HBxResult ZObFile::Open(const std::filesystem::path& path) {
  m_name = ToUtf16(path.native());
  HBX_TRY(HBxFile::Read(path, m_bytes));
  if (!m_bytes.starts_with(kSignature)) return HBxError(kNotADocument, m_name);
  m_reader = std::make_unique<ZObFileReader>(std::string_view(m_bytes).substr(kSignature.size()));
  return Guarded([&] {
    const auto checksum = m_reader->Read<uint64_t>();
    // If fewer than 16 bytes are there, `substr` throws at the latest, and `Guarded` reports that
    // as damage too.
    if (checksum != ChecksumOf(std::string_view(m_bytes).substr(kContentStart))) {
      ZObStream::ThrowError("it is cut short or damaged");
    }
    m_reader->Read(m_header);
    return HBxResult();
  });
}

// Needs a successful `Open`, which makes the reader. `databases` is assigned only when all has
// been read, so an exception leaves it as it was.
HBxResult ZObFile::Load(std::vector<std::unique_ptr<ZObDatabase>>& databases) {
  return Guarded([&] {
    databases = m_reader->ReadDatabases();
    return HBxResult();
  });
}

HBxResult ZObFile::Restore() {
  return Guarded([&] { return m_reader->Restore(); });
}

// Turns exceptions from the reading code into one error that names the file and the reason; an
// error that `step` returns passes through unchanged.
HBxResult ZObFile::Guarded(const std::function<HBxResult()>& step) {
  const ZObSeparateHistory noEdit;
  try {
    return step();
  } catch (const std::exception& error) {
    return HBxError(kDocumentDamaged, m_name, ToUtf16(error.what()));
  }
}

ZObOldRevision::ZObOldRevision(const ZObMetaType& type, uint32_t revision, Writer write)
    : m_type(type), m_revision(revision), m_write(std::move(write)), m_outer(std::exchange(newestOldRevision, this)) {}

// Objects must be destroyed in the reverse order of their creation, as the head simply goes back
// to the one before.
ZObOldRevision::~ZObOldRevision() { newestOldRevision = m_outer; }

// Searches from the newest, so of two living entries for one class the later one counts.
const ZObOldRevision* ZObOldRevision::Find(const ZObMetaType& type) {
  const ZObOldRevision* old = newestOldRevision;
  while (old && &old->m_type != &type) old = old->m_outer;
  return old;
}
