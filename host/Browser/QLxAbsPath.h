#pragma once

#include "host/Database/ZObField.h"
#include "host/Foundation/Selection/HBxHierPath.h"
#include "host/Foundation/Selection/NZxObject.h"

class QLxArrangement;
class QLxEntry;

using QLxEntries = ZObRefVect<QLxEntry>;

/// One place in a browser tree: the entries from the root down to it. An entry with several parents has several paths.
class QLxAbsPath : public HBxHierPath {
 public:
  QLxAbsPath() = default;
  explicit QLxAbsPath(const ZObRef<QLxArrangement>& arrangement, QLxEntries entries = {})
      : m_arrangement(arrangement), m_entries(std::move(entries)) {}

  const ZObRef<QLxArrangement>& Arrangement() const { return m_arrangement; }
  void SetArrangement(const ZObRef<QLxArrangement>& arrangement) { m_arrangement = arrangement; }
  /// The root first.
  const QLxEntries& RelPath() const { return m_entries; }
  /// The last entry; null for an empty path.
  ZObRef<QLxEntry> Entry() const { return IsEmpty() ? nullptr : m_entries.back(); }

  bool IsEmpty() const { return m_entries.empty(); }
  /// Whether there is an arrangement and at least one entry, and none of them has been deleted.
  bool IsValid() const;

  void Push(const ZObRef<QLxEntry>& entry) { m_entries.push_back(entry); }
  /// An empty path stays empty.
  void Pop();
  QLxAbsPath Child(const ZObRef<QLxEntry>& entry) const;
  QLxAbsPath Parent() const;

  bool operator==(const QLxAbsPath&) const = default;

 private:
  friend void ZObExchange(ZObStream& stream, QLxAbsPath& path);

  ZObRef<QLxArrangement> m_arrangement;
  QLxEntries m_entries;
};

using QLxAbsPaths = std::vector<QLxAbsPath>;

/// Where an entry is being looked at from: the path of its parent.
class QLxContext {
 public:
  QLxContext() = default;
  explicit QLxContext(QLxAbsPath path) : m_path(std::move(path)) {}

  const QLxAbsPath& Path() const { return m_path; }

 private:
  QLxAbsPath m_path;
};

/// Names a place in the browser.
class QLxNZxObject : public NZxObject {
 public:
  explicit QLxNZxObject(QLxAbsPath path = {}, NZx::ObjectTypeEnum type = NZx::kGenericObjectType)
      : NZxObject(type), m_path(std::move(path)) {}

  const QLxAbsPath& AbsPath() const { return m_path; }

  EMajorType MajorType() const override { return EMajorType::kBrowser; }
  ZObRefBase Referent() const override { return m_path.Entry(); }
  const QLxNZxObject* QLxObj() const override { return this; }
  void Exchange(ZObStream& stream) override;

 private:
  bool HasSameDetails(const NZxObject& other) const override { return m_path == other.QLxObj()->m_path; }

  QLxAbsPath m_path;
};
