#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ZObSegment;
class ZObVMeta;

/// The header in front of every database object. It is found from any address inside the object, which is how a field
/// learns whether to record a change without knowing its owner.
struct alignas(16) ZObSlot {
  /// Null for an address outside all segments.
  static ZObSlot* Of(const void* address);
  /// Null once the segment is gone.
  ZObSegment* Segment() const;

  /// A pinned object stays in memory although it is deleted or released: the history still needs it.
  void Pin() { ++pins; }
  void Unpin();

  /// Null before construction and after destruction.
  ZObVMeta* object = nullptr;
  uint32_t pins = 0;
  /// The transaction that created the object, for as long as its fields need no undoing; else 0.
  uint32_t birth = 0;
};

/// The memory of one segment, in chunks that each hold slots of one size. Internal to the database.
class ZObArena {
 public:
  explicit ZObArena(ZObSegment& segment) : m_segment(&segment) {}
  ZObArena(const ZObArena&) = delete;

  void* Allocate(size_t size);
  static void Free(ZObSlot& slot);
  /// The segment is going. The arena destroys itself when the last counted object in it has been released.
  void Abandon();

  struct Chunk;

 private:
  friend ZObSlot;

  struct SizeClass {
    Chunk* current = nullptr;
    std::vector<ZObSlot*> free;
  };

  ~ZObArena();
  ZObSlot* TakeSlot(size_t slotSize);

  ZObSegment* m_segment;
  std::vector<SizeClass> m_sizeClasses;
  std::vector<Chunk*> m_chunks;
  size_t m_slotsInUse = 0;
};
