#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/Database/ZObRef.h"
#include "host/Utility/HBxGUID.h"

class ZObCloneCommander;
class ZObRestoreContext;
class ZObSegment;
class ZObStream;
class ZObVMeta;

/// What the database knows of a class. There is one for each, made by `ZOB_DEFINE`; they compare by address.
class ZObMetaType {
 public:
  /// What a class may say about its stored form.
  struct Options {
    uint32_t revision = 0;
    /// What names the class in a file; by default it follows from the name.
    HBxGUID guid;
  };

  /// How to handle the members that a class itself adds to its base. Those it does not need are null.
  struct Operations {
    ZObVMeta* (*create)(ZObSegment&) = nullptr;
    void (*exchangeFields)(ZObVMeta&, ZObStream&) = nullptr;
    void (*collectOwned)(ZObVMeta&, std::vector<ZObRefBase>&) = nullptr;
    void (*save)(const ZObVMeta&, ZObStream&) = nullptr;
    void (*load)(ZObVMeta&, ZObStream&) = nullptr;
    void (*loadMigrate)(ZObVMeta&, ZObStream&, uint32_t) = nullptr;
    void (*postRestoreMigrate)(ZObVMeta&, ZObRestoreContext&, uint32_t) = nullptr;
    void (*cloneFrom)(ZObVMeta&, const ZObVMeta&, ZObCloneCommander&) = nullptr;
  };

  ZObMetaType(std::string_view name, const ZObMetaType* base, bool stored, Options options, Operations operations);
  ZObMetaType(const ZObMetaType&) = delete;

  static const std::vector<const ZObMetaType*>& All();
  static const ZObMetaType* Find(const HBxGUID& guid);

  std::string_view GetName() const { return m_name; }
  const HBxGUID& GetID() const { return m_options.guid; }
  uint32_t GetRevID() const { return m_options.revision; }
  /// False for a class whose objects never reach a file.
  bool IsStored() const { return m_stored; }
  const Operations& Ops() const { return m_operations; }

  /// The root class first, this one last.
  const std::vector<const ZObMetaType*>& Lineage() const { return m_lineage; }
  /// Whether `other` is this type or derives from it.
  bool IsMetaBaseOf(const ZObMetaType& other) const {
    return m_depth <= other.m_depth && other.m_bases[m_depth] == this;
  }

  bool operator==(const ZObMetaType& other) const { return this == &other; }

 private:
  std::string_view m_name;
  bool m_stored;
  Options m_options;
  Operations m_operations;
  std::vector<const ZObMetaType*> m_lineage;
  const ZObMetaType* const* m_bases;
  size_t m_depth;
};
