#pragma once

#include <optional>

#include "host/Database/ZObRef.h"
#include "host/Utility/HBxGUID.h"

/// What names a stored object from outside its database, whether or not that is open.
struct ZObIdentity {
  HBxGUID database;
  uint32_t segment = 0;
  uint32_t id = 0;
};

/// The process-wide table behind references. An entry is never used again, so a stale reference cannot meet a stranger.
/// Internal to the database.
class ZObHandles {
 public:
  static ZObRefBase Allocate(ZObIDed* object);
  /// With null, marks the target as deleted.
  static void SetTarget(ZObRefBase ref, ZObIDed* object);
  /// The target is gone for good.
  static void Retire(ZObRefBase ref);

  /// The target leaves memory with its database; `Reclaim` hands the same reference to it when it comes back.
  static void Unload(ZObRefBase ref, const ZObIdentity& identity, const ZObMetaType& type);
  /// The reference to an object, of `type` or derived from it, whose database is not open.
  static ZObRefBase Await(const ZObIdentity& identity, const ZObMetaType& type);
  /// The reference that awaits an object being loaded; null when there is none.
  static ZObRefBase Reclaim(const ZObIdentity& identity, const ZObMetaType& type);
  static std::optional<ZObIdentity> UnloadedIdentity(ZObRefBase ref);
  /// Nothing for a reference that saving would turn into null.
  static std::optional<ZObIdentity> IdentityOf(ZObRefBase ref);
  /// For when no database is open, and so nothing stored can still refer to an unloaded object.
  static void ForgetUnloaded();

  static ZObRefBase FromWord(uint64_t word);
};
