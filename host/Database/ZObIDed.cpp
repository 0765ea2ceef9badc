/*
 * Ties objects to the memory slots of their segments and carries out their deletion. Construction
 * claims the slot, and an object with an identity is then admitted to its segment. `ZOb::Delete`
 * takes it out of use while its memory may stay for undo; the destructor comes later and settles
 * the entry in `ZObHandles`. Counted objects go by their count and by the pins on their slot
 * instead.
 */
#include "host/Database/ZObIDed.h"

#include <stdexcept>

#include "host/Database/ZObArena.h"
#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObDefine.h"
#include "host/Database/ZObHandles.h"
#include "host/Database/ZObTxnMgr.h"
#include "host/Utility/HBxScope.h"

ZOB_DEFINE(ZObIDed);
ZOB_DEFINE(ZObCountedObj);

const ZObMetaType& ZObVMeta::_GetMeta() {
  static const auto& type = *new ZObMetaType("ZObVMeta", nullptr, true, {}, {});
  return type;
}

void* ZObVMeta::operator new(size_t size, ZObSegment& segment) { return segment.m_arena->Allocate(size); }

void ZObVMeta::operator delete(void* memory) {
  // Only an object whose constructor threw is still pinned here; the last pin then frees the slot.
  if (ZObSlot& slot = *ZObSlot::Of(memory); slot.pins == 0) ZObArena::Free(slot);
}

ZObVMeta::ZObVMeta() {
  ZObSlot* const slot = ZObSlot::Of(this);
  if (!slot || slot->object) return;  // On the stack, or a member of another object.
  slot->object = this;
  slot->birth = ZObTxnMgr::GetTxnId();
}

ZObVMeta::~ZObVMeta() {
  // A member object lies in the slot of its owner and must not clear the owner's claim.
  if (ZObSlot* const slot = ZObSlot::Of(this); slot && slot->object == this) slot->object = nullptr;
}

bool ZObVMeta::IsTransient() const { return !GetMeta().IsStored() || !Segment().IsStored(); }

ZObSegment& ZObVMeta::Segment() const { return ZOb::SegmentOf(this); }

ZObIDed::ZObIDed() {
  const ZObSlot* const slot = ZObSlot::Of(this);
  if (!slot || slot->object != this) throw std::logic_error("an object with an identity must be made by ZObNew");
  slot->Segment()->Admit(*this);
}

ZObIDed::~ZObIDed() {
  if (IsInUse()) Segment().SetAlive(*this, false);
  // The entry of an unloaded object is kept, so that `Reclaim` can give it to the object when it
  // is loaded again.
  if (!m_unloaded) ZObHandles::Retire(m_self);
}

void ZObCountedObj::Release() const {
  if (--m_count > 0) return;
  // A pinned object stays although its count is 0. One on the stack or inside another object does
  // not own a slot and is not deleted here.
  if (ZObSlot* const slot = ZObSlot::Of(this); slot && slot->object == this && slot->pins == 0) delete this;
}

ZObSegment& ZOb::SegmentOf(const void* address) {
  const ZObSlot* const slot = ZObSlot::Of(address);
  ZObSegment* const segment = slot ? slot->Segment() : nullptr;
  return segment ? *segment : TransientSegment();
}

ZObDatabase* ZOb::DatabaseOf(const void* address) { return SegmentOf(address).Database(); }

ZObSegment& ZOb::TransientSegment(ETransacted transacted) {
  // These segments are never destroyed, so static objects can still use them while the program
  // ends.
  static auto& undoable = *new ZObSegment(nullptr, u"Transient", ZObSegment::Kind::kTransient);
  static auto& plain = *new ZObSegment(nullptr, u"Scratch", ZObSegment::Kind::kTransientUntransacted);
  return transacted == ETransacted::kYes ? undoable : plain;
}

ZObSegment& ZOb::TemplateSegment() {
  static auto& segment = *new ZObSegment(nullptr, u"Templates", ZObSegment::Kind::kTransientUntransacted);
  return segment;
}

ZObSegment* ZOb::TransientDocSegmentOf(const ZObRefBase& ref) {
  ZObDatabase* const database = DatabaseOf(ref);
  return database ? &database->TransientSegment() : nullptr;
}

bool ZOb::CanPersist(const ZObRefBase& ref) { return ref && !ref.GetTarget()->IsTransient(); }

void ZOb::Delete(ZObRefBase ref) {
  ZObIDed* const object = ref.GetTarget();
  // The flag ends the recursion when objects own each other in a circle.
  if (!object || object->m_beingDeleted) return;

  ZObSlot& slot = *ZObSlot::Of(object);
  slot.Pin();
  // The pin keeps the object in memory through all the steps below. It is declared before the
  // flag's guard and so released after it, which means the flag is reset while the object still
  // exists.
  const HBxScopeExit unpin([&] { slot.Unpin(); });
  const HBxScopedValue beingDeleted(object->m_beingDeleted, true);

  NotifyOfDelete(ref);
  object->OnDelete();
  // The list is made after `OnDelete`, so what the object let go of there is spared.
  for (const ZObRefBase& owned : OwnedBy(*object)) Delete(owned);
  object->Segment().Expel(*object);
}

void ZOb::NotifyOfDelete(const ZObRefBase& ref) { ZObNotifier::NotifyOfDelete(ref); }

std::vector<ZObRefBase> ZOb::OwnedBy(ZObVMeta& object) {
  std::vector<ZObRefBase> owned;
  for (const ZObMetaType* const level : object.GetMeta().Lineage()) {
    if (level->Ops().collectOwned) level->Ops().collectOwned(object, owned);
  }
  return owned;
}

OZxInterfaceSet& ZOb::StaticInterfaceSet() {
  static auto& set = *new OZxInterfaceSet;
  return set;
}

OZxInterfaceSet* ZOb::InterfaceSet(ZObDatabase* database) { return database ? &database->Interfaces() : nullptr; }
