#include "host/Foundation/Selection/NZxPathedObject.h"

#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObStream.h"

namespace {

SmartPtr<NZxObject> CreateObject(const std::string& className) {
  if (className.empty()) return {};
  const CRuntimeClass* const runtimeClass = CRuntimeClass::Find(className);
  std::unique_ptr<CObject> object(runtimeClass ? runtimeClass->CreateObject() : nullptr);
  if (!dynamic_cast<NZxObject*>(object.get())) ZObStream::ThrowError("a target is of an unknown kind");
  return static_cast<NZxObject*>(object.release());
}

}  // namespace

NZxPath::NZxPath(const ZObDatabase* end) : m_start(ZObDatabase::RefTo(end)), m_end(m_start) {}

void NZxPath::SetInstances(const ZObDatabase* start, std::vector<uint32_t> instanceIds) {
  m_start = ZObDatabase::RefTo(start);
  m_instanceIds = std::move(instanceIds);
}

ZObDatabase* NZxPath::Start() const { return ZOb::DatabaseOf(m_start); }

ZObDatabase* NZxPath::End() const { return ZOb::DatabaseOf(m_end.IsNull() && m_instanceIds.empty() ? m_start : m_end); }

bool NZxPath::operator==(const NZxPath& other) const {
  return m_instanceIds == other.m_instanceIds && (m_instanceIds.empty() || m_start == other.m_start);
}

ZObDatabase* NZxPathedObject::Database() const {
  ZObDatabase* const database = ZOb::DatabaseOf(Referent());
  return database ? database : m_path.End();
}

ZObDatabase* NZxPathedObject::TopDatabase() const { return m_path.IsNull() ? Database() : m_path.Start(); }

bool NZxPathedObject::operator==(const NZxPathedObject& other) const {
  if (!m_object || !other.m_object) return m_object == other.m_object;
  return m_path == other.m_path && *m_object == *other.m_object;
}

void ZObExchange(ZObStream& stream, NZxPathedObject& value) {
  const CRuntimeClass* const runtimeClass = value.m_object ? value.m_object->GetRuntimeClass() : nullptr;
  std::string className = runtimeClass ? runtimeClass->Name() : "";
  stream.Values(value.m_path, className);
  if (stream.IsReading()) value.m_object = CreateObject(className);
  if (!className.empty()) value.m_object->Exchange(stream);
}
