#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Database/ZObIDed.h"
#include "host/Database/ZObInterface.h"
#include "host/Database/ZObSegment.h"

/// Whatever holds databases: a document, seen from below.
class ZObDatabaseOwner {
 public:
  virtual ~ZObDatabaseOwner() = default;
};

/// The objects of one representation of a document, in their segments, and the services that work on them.
class ZObDatabase {
 public:
  /// An empty database with a new identity.
  ZObDatabase();
  ZObDatabase(const ZObDatabase&) = delete;
  /// Takes its changes out of the history. References to its objects have no target from here on.
  ~ZObDatabase();

  /// The first open database with this identity, or null.
  static ZObDatabase* Find(const HBxGUID& guid);
  const HBxGUID& Guid() const { return m_guid; }
  /// A reference that stands for a database, which may be null: `ZOb::DatabaseOf` gives it back while it is open.
  static ZObRefBase RefTo(const ZObDatabase* database) { return database ? database->MainSegment().Find(0) : nullptr; }

  ZObDatabaseOwner* Owner() const { return m_owner; }
  void SetOwner(ZObDatabaseOwner* owner) { m_owner = owner; }
  ZObDatabaseInterfaces& Interfaces() { return m_interfaces; }

  /// Stored and transacted.
  ZObSegment& MainSegment() const { return *m_stored.front(); }
  ZObSegment& TransientSegment(ZOb::ETransacted transacted = ZOb::ETransacted::kYes);
  /// The segment of this name, which is added if there is none.
  ZObSegment& Segment(std::u16string_view name, ZObSegment::Kind kind = ZObSegment::Kind::kStored);
  const std::vector<std::unique_ptr<ZObSegment>>& StoredSegments() const { return m_stored; }
  const std::vector<std::unique_ptr<ZObSegment>>& TransientSegments() const { return m_transient; }

  /// The one object that was entered for class `T`, or null: how a manager or a top component is found after opening.
  template <class T>
  ZObRef<T> Root() const {
    return ZObRef<T>::DynamicCast(FindRoot(T::_GetMeta()));
  }
  template <class T>
  void SetRoot(const ZObRef<T>& root) {
    EnterRoot(T::_GetMeta(), root);
  }

  /// Whether anything stored has been written since the database was opened or saved.
  bool IsDirty() const { return m_dirty; }
  void SetDirty(bool dirty) { m_dirty = dirty; }

  /// All that saving would keep, as text: an object to a line.
  std::string Dump() const;

 private:
  friend class ZObFileReader;

  /// Without segments, to be filled from a file.
  explicit ZObDatabase(const HBxGUID& guid);

  bool HasRootTable() const;
  ZObRefBase FindRoot(const ZObMetaType& type) const;
  void EnterRoot(const ZObMetaType& type, const ZObRefBase& root);

  HBxGUID m_guid;
  ZObDatabaseOwner* m_owner = nullptr;
  ZObDatabaseInterfaces m_interfaces{*this};
  std::vector<std::unique_ptr<ZObSegment>> m_stored;
  std::vector<std::unique_ptr<ZObSegment>> m_transient;
  bool m_dirty = false;
};
