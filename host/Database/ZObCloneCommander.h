#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "host/Database/ZObIDed.h"
#include "host/Database/ZObRefIndexedSet.h"

/// Tells the clone rules of classes what a copy is for. Those that care cast it to the kind they know.
class ZObCloneContext {
 public:
  virtual ~ZObCloneContext() = default;
};

/// Copies a set of objects, with all they own, within a database or into another one.
///
/// In the copies, a reference to a copied or mapped object is redirected. Any other stays as it is, unless that would
/// leave a copy in another database pointing back into the one it came from: such a reference is cut.
class ZObCloneCommander {
 public:
  struct Pair {
    ZObRefBase source;
    ZObRefBase clone;
  };

  explicit ZObCloneCommander(ZObCloneContext* context = nullptr) : m_context(context) {}

  ZObCloneContext* Context() const { return m_context; }

  void Add(const ZObRefBase& source);
  /// The source is not copied, and references to it go to `target` instead; a null target cuts them.
  void Map(const ZObRefBase& source, const ZObRefBase& target) { m_map[source] = target; }
  /// Copies go to the segment of their source unless it is mapped.
  void MapSegment(const ZObSegment& source, ZObSegment& target) { m_segments[&source] = &target; }

  /// Copies what was added since the last call, and answers how many objects that made.
  size_t CloneObjects();
  /// In the order of adding; what an object owns comes after all that were added.
  const std::vector<Pair>& Clones() const { return m_clones; }

  /// The copy of an object or what it is mapped to; null when it has neither.
  template <class T>
  ZObRef<T> CloneOf(const ZObRef<T>& source) const {
    return ZObRef<T>::DynamicCast(CloneOf(static_cast<const ZObRefBase&>(source)));
  }
  ZObRefBase CloneOf(const ZObRefBase& source) const;

  /// For a class's own `CloneFrom`: what a reference of the source becomes in the copy.
  template <class T>
  ZObRef<T> CloneRef(const ZObRef<T>& ref) const {
    const ZObRefBase redirected = CloneRef(static_cast<const ZObRefBase&>(ref));
    return redirected == ref ? ref : ZObRef<T>::DynamicCast(redirected);
  }
  ZObRefBase CloneRef(const ZObRefBase& ref) const;

 private:
  class Stream;

  ZObSegment& TargetSegmentOf(const ZObVMeta& source) const;
  void CopyMembers(ZObVMeta& source, ZObVMeta& clone);
  SmartPtr<ZObCountedObj> CloneCounted(ZObCountedObj& source, ZObSegment& segment);

  ZObCloneContext* m_context;
  ZObRefIndexedSet m_added;
  std::unordered_map<ZObRefBase, ZObRefBase> m_map;
  std::map<const ZObSegment*, ZObSegment*> m_segments;
  std::vector<Pair> m_clones;
  IndexedHashMap<ZObCountedObj*, SmartPtr<ZObCountedObj>> m_countedClones;
  /// The database that the object being copied is leaving, or null when it stays in its own.
  const ZObDatabase* m_leaving = nullptr;
};

/// Copies one object, with all it owns, into a segment.
template <class T>
ZObRef<T> ZObClone(const ZObRef<T>& source, ZObSegment& segment) {
  ZObCloneCommander commander;
  commander.MapSegment(ZOb::SegmentOf(source), segment);
  commander.Add(source);
  commander.CloneObjects();
  return commander.CloneOf(source);
}
