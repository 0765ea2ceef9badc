#include "host/Database/ZObArena.h"

#include <cstdlib>
#include <new>

#include <sanitizer/asan_interface.h>

#include "host/Database/ZObIDed.h"

struct alignas(ZObSlot) ZObArena::Chunk {
  ZObArena* arena;
  uint32_t size;
  uint32_t slotSize;
  uint32_t used = 0;

  char* Slots() { return reinterpret_cast<char*>(this + 1); }
  bool IsFull() const { return sizeof(Chunk) + used + slotSize > size; }
};

namespace {

constexpr int kPageBits = 16;
constexpr size_t kPageSize = size_t{1} << kPageBits;

// The chunk of each page of a 48-bit address space, in two levels.
constinit ZObArena::Chunk** directory[kPageSize]{};

ZObArena::Chunk* ChunkOf(const void* address) {
  const uintptr_t page = reinterpret_cast<uintptr_t>(address) >> kPageBits;
  ZObArena::Chunk** const table = directory[page / kPageSize % kPageSize];
  return table ? table[page % kPageSize] : nullptr;
}

void EnterPages(const ZObArena::Chunk& chunk, ZObArena::Chunk* owner) {
  const uintptr_t first = reinterpret_cast<uintptr_t>(&chunk) >> kPageBits;
  for (uintptr_t page = first; page < first + chunk.size / kPageSize; ++page) {
    ZObArena::Chunk**& table = directory[page / kPageSize % kPageSize];
    if (!table) table = new ZObArena::Chunk*[kPageSize]();
    table[page % kPageSize] = owner;
  }
}

size_t RoundUp(size_t size, size_t unit) { return (size + unit - 1) / unit * unit; }

}  // namespace

ZObSlot* ZObSlot::Of(const void* address) {
  ZObArena::Chunk* const chunk = ChunkOf(address);
  if (!chunk) return nullptr;
  const auto offset = static_cast<uint32_t>(static_cast<const char*>(address) - chunk->Slots());
  return reinterpret_cast<ZObSlot*>(chunk->Slots() + offset - offset % chunk->slotSize);
}

ZObSegment* ZObSlot::Segment() const { return ChunkOf(this)->arena->m_segment; }

void ZObSlot::Unpin() {
  if (--pins > 0) return;
  if (!object) {
    ZObArena::Free(*this);
  } else if (!object->IsInUse()) {
    delete object;
  }
}

ZObArena::~ZObArena() {
  for (Chunk* const chunk : m_chunks) {
    EnterPages(*chunk, nullptr);
    std::free(chunk);
  }
}

void* ZObArena::Allocate(size_t size) {
  ZObSlot* const slot = TakeSlot(sizeof(ZObSlot) + RoundUp(size, sizeof(ZObSlot)));
  ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(ZObSlot) + size);
  ++m_slotsInUse;
  return new (slot) ZObSlot + 1;
}

ZObSlot* ZObArena::TakeSlot(size_t slotSize) {
  const size_t index = slotSize / sizeof(ZObSlot);
  if (index >= m_sizeClasses.size()) m_sizeClasses.resize(index + 1);
  auto& [current, free] = m_sizeClasses[index];
  if (!free.empty()) {
    ZObSlot* const slot = free.back();
    free.pop_back();
    return slot;
  }
  if (!current || current->IsFull()) {
    const size_t size = RoundUp(sizeof(Chunk) + slotSize, kPageSize);
    void* const memory = std::aligned_alloc(kPageSize, size);
    if (!memory) throw std::bad_alloc();
    current = new (memory) Chunk{this, static_cast<uint32_t>(size), static_cast<uint32_t>(slotSize)};
    ASAN_POISON_MEMORY_REGION(current->Slots(), size - sizeof(Chunk));
    EnterPages(*current, current);
    m_chunks.push_back(current);
  }
  return reinterpret_cast<ZObSlot*>(current->Slots() + std::exchange(current->used, current->used + slotSize));
}

void ZObArena::Free(ZObSlot& slot) {
  const Chunk& chunk = *ChunkOf(&slot);
  ZObArena* const arena = chunk.arena;
  ASAN_POISON_MEMORY_REGION(&slot, chunk.slotSize);
  if (arena->m_segment) arena->m_sizeClasses[chunk.slotSize / sizeof(ZObSlot)].free.push_back(&slot);
  if (--arena->m_slotsInUse == 0 && !arena->m_segment) delete arena;
}

void ZObArena::Abandon() {
  m_segment = nullptr;
  if (m_slotsInUse == 0) delete this;
}
