#include "host/Database/ZObChange.h"

#include <algorithm>
#include <string>

#include "host/Database/ZObArena.h"
#include "host/Database/ZObDatabase.h"
#include "host/Database/ZObTxnMgr.h"

namespace {

class BytesChange final : public ZObChange {
 public:
  BytesChange(void* address, size_t size) : m_address(static_cast<char*>(address)), m_other(m_address, size) {}

  void Undo() override { std::swap_ranges(m_other.begin(), m_other.end(), m_address); }
  void Redo() override { Undo(); }

 private:
  char* m_address;
  std::string m_other;
};

}  // namespace

ZObChange::~ZObChange() {
  if (m_slot) m_slot->Unpin();
}

ZObSlot* ZObChange::SlotToRecord(const void* address) {
  ZObSlot* const slot = ZObSlot::Of(address);
  ZObSegment* const segment = slot ? slot->Segment() : nullptr;
  if (!segment) return nullptr;
  segment->MarkChanged();

  // Undoing the creation of an object is enough for what the same transaction then wrote into it.
  const uint32_t transaction = ZObTxnMgr::GetTxnId();
  if (transaction == 0 || !segment->IsTransacted() || slot->birth == transaction) return nullptr;
  slot->birth = 0;
  return slot;
}

void ZObChange::Record(ZObSlot& slot, ZObChange* change) {
  slot.Pin();
  change->m_slot = &slot;
  change->m_database = slot.Segment()->Database();
  ZObTxnMgr::Append(std::unique_ptr<ZObChange>(change));
}

void ZObChange::RememberBytes(void* address, size_t size) {
  if (ZObSlot* const slot = SlotToRecord(address)) Record(*slot, new BytesChange(address, size));
}
