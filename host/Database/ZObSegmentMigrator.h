#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Utility/HBxResult.h"

class ZObSegment;
class ZObVMeta;

/// The objects of one segment that were queued for one migrator.
class ZObSegmentMigrationContextZObRef {
 public:
  struct Entry {
    ZObRefBase object;
    /// The revision that the file had.
    uint32_t unmigratedVersion;
  };

  explicit ZObSegmentMigrationContextZObRef(ZObSegment& segment) : m_segment(&segment) {}

  ZObSegment& Segment() const { return *m_segment; }
  size_t Objects() const { return m_entries.size(); }
  /// Has no target when an earlier step deleted it.
  ZObRefBase Object(size_t index) const { return m_entries.at(index).object; }
  uint32_t UnmigratedVersion(size_t index) const { return m_entries.at(index).unmigratedVersion; }

  void Add(const ZObRefBase& object, uint32_t unmigratedVersion = 0) {
    m_entries.push_back({object, unmigratedVersion});
  }

 private:
  ZObSegment* m_segment;
  std::vector<Entry> m_entries;
};

/// What the loading of one file remembers until its migrators have run.
class ZObRestoreContext {
 public:
  /// Queues an object for the migrator of this name. Migrators run in the order of their first object.
  void Queue(std::u16string_view migrator, const ZObRefBase& object, uint32_t unmigratedVersion = 0);

  /// A migration packet: a value of an older revision that has no place in its object any more, kept by its type.
  void Park(const ZObVMeta& object, std::any packet) { m_packets.emplace(&object, std::move(packet)); }
  template <class Packet>
  const Packet* Parked(const ZObVMeta& object) const {
    for (auto [entry, end] = m_packets.equal_range(&object); entry != end; ++entry) {
      if (const auto* const packet = std::any_cast<Packet>(&entry->second)) return packet;
    }
    return nullptr;
  }

  HBxResult RunMigrators();

 private:
  struct Job {
    std::u16string migrator;
    ZObSegmentMigrationContextZObRef objects;
  };

  std::vector<Job> m_jobs;
  std::multimap<const ZObVMeta*, std::any> m_packets;
};

/// A named repair of older documents, which runs once their objects are all loaded. Define one at namespace scope.
class ZObSegmentMigrator {
 public:
  explicit ZObSegmentMigrator(std::u16string name);
  ZObSegmentMigrator(const ZObSegmentMigrator&) = delete;
  virtual ~ZObSegmentMigrator();

  static const ZObSegmentMigrator* Find(std::u16string_view name);

  /// A failure keeps the document from opening.
  virtual HBxResult Migrate(const ZObSegmentMigrationContextZObRef& context, ZObRestoreContext& restore) const = 0;

 private:
  std::u16string m_name;
};
