#pragma once

#include "host/Browser/QLxEntry.h"
#include "host/Utility/HBxScope.h"

/// An entry that is renamed by itself, and not through what it stands for.
class IQLxRenameableEntry {
 public:
  virtual void RenameEntry(const std::u16string& name) = 0;
  virtual ZObRef<QLxEntry> GetThisEntry() const = 0;

 protected:
  ~IQLxRenameableEntry() = default;
};

/// An entry that the user may be able to put into a folder.
class IQLxCanBeInFolderEntry {
 public:
  virtual bool AllowInFolder() const = 0;

 protected:
  ~IQLxCanBeInFolderEntry() = default;
};

/// A folder that only groups entries: the model knows nothing of it.
class IQLxFolderEntry : public IQLxRenameableEntry, public IQLxCanBeInFolderEntry {
 public:
  virtual bool AllowAddRemove() const = 0;
  virtual void SetAllowAddRemove(bool allow) = 0;
  virtual bool AllowDelete() const = 0;
  virtual void SetAllowDelete(bool allow) = 0;
  virtual bool AllowRename() const = 0;
  virtual void SetAllowRename(bool allow) = 0;
  virtual bool AllowReorder() const = 0;
  virtual void SetAllowReorder(bool allow) = 0;

 protected:
  ~IQLxFolderEntry() = default;
};

/// The entry, or the last of a path, as one of the interfaces above; null when there is no such entry.
template <class Interface>
Interface* QLxEntryCast(const ZObRef<QLxEntry>& entry) {
  return dynamic_cast<Interface*>(entry.Get());
}
template <class Interface>
Interface* QLxEntryCast(const QLxAbsPath& path) {
  return QLxEntryCast<Interface>(path.Entry());
}

/// Says, until the end of its scope, whether a drop has to respect what folders allow.
class [[nodiscard]] DraggingFolderContext {
 public:
  explicit DraggingFolderContext(bool checkFolderRestriction) : m_scope(c_check, checkFolderRestriction) {}

  static bool GetCheckFolderRestriction() { return c_check; }

 private:
  static inline bool c_check = true;

  HBxScopedValue<bool> m_scope;
};
