#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/Database/ZObRef.h"

class ZObArena;
class ZObDatabase;
class ZObVMeta;

/// A part of a database, or of the process, that holds objects. It decides whether they are saved and whether changes
/// to them can be undone.
class ZObSegment {
 public:
  enum class Kind : uint8_t { kStored, kStoredUntransacted, kTransient, kTransientUntransacted };

  ZObSegment(ZObDatabase* database, std::u16string name, Kind kind, uint32_t index = 0);
  ZObSegment(const ZObSegment&) = delete;
  ~ZObSegment();

  /// Null for a process-wide segment.
  ZObDatabase* Database() const { return m_database; }
  const std::u16string& Name() const { return m_name; }
  Kind GetKind() const { return m_kind; }
  bool IsStored() const { return m_kind == Kind::kStored || m_kind == Kind::kStoredUntransacted; }
  bool IsTransacted() const { return m_kind == Kind::kStored || m_kind == Kind::kTransient; }
  /// The position among the stored segments of the database, or among its transient ones.
  uint32_t Index() const { return m_index; }

  /// The living object with this number, or null.
  ZObIDed* Find(uint32_t id) const { return id < m_objects.size() ? m_objects[id] : nullptr; }
  /// All living objects, in the order of their numbers.
  std::vector<ZObRefBase> Objects() const;

  void MarkChanged();

 private:
  friend class ZOb;
  friend class ZObDatabase;
  friend class ZObFileReader;
  friend class ZObFileWriter;
  friend class ZObIDed;
  friend class ZObVMeta;

  class LifeChange;

  /// The next object to be constructed is one that a file had.
  struct Restoring {
    uint32_t id;
    ZObRefBase ref;
  };

  void Admit(ZObIDed& object);
  void Expel(ZObIDed& object);
  void SetAlive(ZObIDed& object, bool alive);
  uint32_t TakeId();
  void RecordLife(ZObIDed& object, bool created);

  void CutOffObjects(bool mayReturn);
  void DestroyObjects();

  ZObDatabase* m_database;
  std::u16string m_name;
  Kind m_kind;
  uint32_t m_index;
  ZObArena* m_arena;

  /// By number. A stored segment counts on from `m_nextId`, which undo winds back, so that the same edits always give
  /// the same numbers and a transcript can name objects by them. A transient one uses freed numbers again.
  std::vector<ZObIDed*> m_objects;
  uint32_t m_nextId = 0;
  std::vector<uint32_t> m_freeIds;
  std::optional<Restoring> m_restoring;
};
