#include "host/Database/ZObSegment.h"

#include "host/Database/ZObArena.h"
#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObHandles.h"
#include "host/Database/ZObTxnMgr.h"

/// The creation or the deletion of an object.
class ZObSegment::LifeChange final : public ZObChange {
 public:
  LifeChange(ZObIDed& object, bool created) : m_object(object), m_created(created) {}

  void Undo() override {
    ZObSegment& segment = m_object.Segment();
    segment.SetAlive(m_object, !m_created);
    if (m_created) segment.m_nextId = std::min(segment.m_nextId, m_object.m_id);
  }

  void Redo() override {
    ZObSegment& segment = m_object.Segment();
    segment.SetAlive(m_object, m_created);
    if (m_created) segment.m_nextId = std::max(segment.m_nextId, m_object.m_id + 1);
  }

 private:
  ZObIDed& m_object;
  bool m_created;
};

ZObSegment::ZObSegment(ZObDatabase* database, std::u16string name, Kind kind, uint32_t index)
    : m_database(database), m_name(std::move(name)), m_kind(kind), m_index(index), m_arena(new ZObArena(*this)) {}

ZObSegment::~ZObSegment() { m_arena->Abandon(); }

std::vector<ZObRefBase> ZObSegment::Objects() const {
  std::vector<ZObRefBase> objects;
  for (const ZObIDed* const object : m_objects) {
    if (object) objects.emplace_back(object);
  }
  return objects;
}

void ZObSegment::MarkChanged() {
  if (IsStored()) m_database->SetDirty(true);
}

void ZObSegment::Admit(ZObIDed& object) {
  const auto restoring = std::exchange(m_restoring, std::nullopt);
  object.m_self = restoring && !restoring->ref.IsNull() ? restoring->ref : ZObHandles::Allocate(nullptr);
  object.m_id = restoring ? restoring->id : TakeId();
  m_objects[object.m_id] = &object;
  ZObHandles::SetTarget(object.m_self, &object);
  RecordLife(object, true);
}

void ZObSegment::Expel(ZObIDed& object) {
  SetAlive(object, false);
  RecordLife(object, false);
}

void ZObSegment::SetAlive(ZObIDed& object, bool alive) {
  if (object.IsInUse() == alive) return;
  // A stored number is taken meanwhile only by an object that was made outside the history.
  if (alive && (!IsStored() || Find(object.m_id))) object.m_id = TakeId();
  if (!alive && !IsStored()) m_freeIds.push_back(object.m_id);
  m_objects[object.m_id] = alive ? &object : nullptr;
  ZObHandles::SetTarget(object.m_self, alive ? &object : nullptr);
}

uint32_t ZObSegment::TakeId() {
  if (!m_freeIds.empty()) {
    const uint32_t id = m_freeIds.back();
    m_freeIds.pop_back();
    return id;
  }
  if (!IsStored()) m_nextId = m_objects.size();
  while (Find(m_nextId)) ++m_nextId;
  if (m_nextId == m_objects.size()) m_objects.emplace_back();
  return m_nextId++;
}

void ZObSegment::RecordLife(ZObIDed& object, bool created) {
  MarkChanged();
  if (IsTransacted() && ZObTxnMgr::IsOpen()) ZObChange::Record(*ZObSlot::Of(&object), new LifeChange(object, created));
}

void ZObSegment::CutOffObjects(bool mayReturn) {
  for (ZObIDed* const object : m_objects) {
    if (!object) continue;
    ZObSlot::Of(object)->Pin();
    object->m_unloaded = mayReturn && !object->IsTransient();
    if (object->m_unloaded) {
      ZObHandles::Unload(object->m_self, {m_database->Guid(), m_index, object->m_id}, object->GetMeta());
    } else {
      ZObHandles::SetTarget(object->m_self, nullptr);
    }
  }
}

void ZObSegment::DestroyObjects() {
  for (ZObIDed* const object : std::exchange(m_objects, {})) {
    if (object) ZObSlot::Of(object)->Unpin();
  }
}
