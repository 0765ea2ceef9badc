#pragma once

#include <filesystem>
#include <memory>

#include "host/Database/ZObFile.h"
#include "host/Foundation/Properties/NZxProperty.h"
#include "host/Utility/HBxScope.h"

/// The properties of one subject, in the order they were added. Their names ignore case.
class NZxPropertySet : public ZObIDed {
  ZOB_CLASS(NZxPropertySet, ZObIDed);

 public:
  /// `NZxPropertyManager` makes them.
  NZxPropertySet(const ZObRef<NZxPropertyManager>& manager, const HBxGUID& fmtid, std::u16string name);

  const HBxGUID& FmTid() const { return m_fmtid; }
  const std::u16string& Name() const { return m_name; }

  const std::vector<ZObOwnedRef<NZxProperty>>& Properties() const { return m_properties; }
  ZObRef<NZxProperty> Property(uint32_t id) const;
  ZObRef<NZxProperty> Property(std::u16string_view name) const;

  /// Gives the property of this number the data, adding it if need be.
  ZObRef<NZxProperty> Put(uint32_t id, NZxProperty::Data data, std::u16string name = {});
  /// Adds a property under the next free number; null when the name is empty or taken.
  ZObRef<NZxProperty> CreateCustomProperty(std::u16string name, NZxProperty::Data data);
  void Remove(ZObRef<NZxProperty> property);

 private:
  NZxPropertySet() = default;

  ZObField<ZObRef<NZxPropertyManager>> m_manager;
  ZObField<HBxGUID> m_fmtid;
  ZObField<std::u16string> m_name;
  ZObVector<ZObOwnedRef<NZxProperty>> m_properties;
  ZOB_FIELDS(m_manager, m_fmtid, m_name, m_properties);
};

/// The property sets of a document. They undo with it, and saving also copies them into the header of its file.
class NZxPropertyManager : public ZObIDed {
  ZOB_CLASS(NZxPropertyManager, ZObIDed);

 public:
  /// Gives a new database its manager, with the standard sets and their properties, all empty.
  static ZObRef<NZxPropertyManager> Install(ZObDatabase& database);

  /// Without any set.
  NZxPropertyManager() = default;

  const std::vector<ZObOwnedRef<NZxPropertySet>>& PropertySets() const { return m_sets; }
  ZObRef<NZxPropertySet> PropertySet(const HBxGUID& fmtid) const;
  ZObRef<NZxPropertySet> PropertySet(std::u16string_view name) const;
  /// The set with this identifier, which is added if there is none.
  ZObRef<NZxPropertySet> AddPropertySet(const HBxGUID& fmtid, std::u16string name);
  void Remove(ZObRef<NZxPropertySet> set);

  /// By number or by name; null when the set or the property is missing.
  ZObRef<NZxProperty> Property(const HBxGUID& fmtid, const auto& key) const {
    const ZObRef<NZxPropertySet> set = PropertySet(fmtid);
    return set ? set->Property(key) : nullptr;
  }

  /// Takes all sets and properties of `source`, keeping those that it lacks.
  void CopyFrom(const NZxPropertyManager& source);
  void WriteTo(ZObFile::Header& header) const;

 private:
  friend class NZxProperty;
  friend class NZxPropertySet;
  friend class NZxPropertySuspendReving;

  /// Renews the revision identifier, by which others tell that some property has changed.
  void Revise(const NZxProperty& changed);

  ZObVector<ZObOwnedRef<NZxPropertySet>> m_sets;
  ZOB_FIELDS(m_sets);
  bool m_revising = true;
};

/// While it lives, changes leave the manager's revision identifier as it is.
class NZxPropertySuspendReving : HBxScopedValue<bool> {
 public:
  explicit NZxPropertySuspendReving(NZxPropertyManager& manager) : HBxScopedValue(manager.m_revising, false) {}
};

/// What is changed while it lives does not make the manager's document want saving.
class NZxPropertySuspendDirty {
 public:
  explicit NZxPropertySuspendDirty(const NZxPropertyManager& manager);
  NZxPropertySuspendDirty(const NZxPropertySuspendDirty&) = delete;
  ~NZxPropertySuspendDirty();

 private:
  ZObDatabase* m_database;
  bool m_wasDirty;
};

/// Holds a copy of the properties of a file, read without loading its model.
class NZxPropertyFilenameSupport {
 public:
  explicit NZxPropertyFilenameSupport(const std::filesystem::path& path);
  ~NZxPropertyFilenameSupport();

  /// Null, and no message, when the file cannot be read.
  const ZObRef<NZxPropertyManager>& PropertyManager() const { return m_manager; }
  const ZObFile::Header& FileHeader() const { return m_header; }

 private:
  ZObFile::Header m_header;
  std::unique_ptr<ZObDatabase> m_database;
  ZObRef<NZxPropertyManager> m_manager;
};
