#pragma once

#include <vector>

#include "host/Database/ZObField.h"
#include "host/Foundation/Selection/NZxObject.h"

/// The way from one document down to another through occurrences, by their numbers. It holds no live occurrence, and so
/// outlasts any change to them.
class NZxPath {
 public:
  NZxPath() = default;
  /// Starts and ends in the database of the object that the path will lead to.
  explicit NZxPath(const ZObDatabase* end);

  /// Lets the path come from `start` through these occurrences, outermost first.
  void SetInstances(const ZObDatabase* start, std::vector<uint32_t> instanceIds);

  /// Null when there is no such database, or it has been closed.
  ZObDatabase* Start() const;
  ZObDatabase* End() const;
  const std::vector<uint32_t>& InstanceIds() const { return m_instanceIds; }
  bool IsNull() const { return m_start.IsNull(); }

  /// Paths without occurrences are all equal.
  bool operator==(const NZxPath& other) const;

 private:
  ZObRefBase m_start;
  ZObRefBase m_end;
  std::vector<uint32_t> m_instanceIds;
  ZOB_FIELDS(m_start, m_end, m_instanceIds);
};

/// An object and the path at which it is seen: what a selection is stored as. It is a value, and can be held in a
/// field.
class NZxPathedObject {
 public:
  NZxPathedObject() = default;
  explicit NZxPathedObject(SmartPtr<NZxObject> object) : m_object(std::move(object)) {}
  NZxPathedObject(NZxPath path, SmartPtr<NZxObject> object) : m_path(std::move(path)), m_object(std::move(object)) {}

  bool IsNull() const { return !m_object; }
  const NZxPath& Path() const { return m_path; }
  const SmartPtr<NZxObject>& Object() const { return m_object; }

  /// The database of the object itself; null when it is not known.
  ZObDatabase* Database() const;
  /// The database from which the object is seen: that of the top assembly, or else its own.
  ZObDatabase* TopDatabase() const;

  /// These answer as the object does, and with nothing when there is none.
  NZxObject::EMajorType MajorType() const { return m_object ? m_object->MajorType() : NZxObject::EMajorType::kNone; }
  NZx::ObjectTypeEnum Type() const { return m_object ? m_object->Type() : NZx::kNoObjectType; }
  ZObRefBase Referent() const { return m_object ? m_object->Referent() : ZObRefBase(); }
  const WNxNZxObject* WNxObj() const { return m_object ? m_object->WNxObj() : nullptr; }
  const OQxNZxObject* OQxObj() const { return m_object ? m_object->OQxObj() : nullptr; }
  const QLxNZxObject* QLxObj() const { return m_object ? m_object->QLxObj() : nullptr; }
  const XVxNZxObject* XVxObj() const { return m_object ? m_object->XVxObj() : nullptr; }

  bool operator==(const NZxPathedObject& other) const;

 private:
  friend void ZObExchange(ZObStream& stream, NZxPathedObject& value);

  NZxPath m_path;
  SmartPtr<NZxObject> m_object;
};

using NZxPathedObjects = std::vector<NZxPathedObject>;
