#pragma once

#include <type_traits>

#include "host/Database/ZObEvent.h"
#include "host/Database/ZObField.h"
#include "host/Database/ZObMetaType.h"
#include "host/Database/ZObRef.h"
#include "host/Utility/SmartPtr.h"

class ZObDatabase;
struct ZObAccess;

/// Opens the declaration of a database class; what follows it is private. Its source needs a `ZOB_DEFINE` or a
/// `ZOB_DEFINE_TRANSIENT` (ZObDefine.h).
#define ZOB_CLASS(Class, Base)                                       \
 public:                                                             \
  using ZObBase = Base;                                              \
  static const ZObMetaType& _GetMeta();                              \
  const ZObMetaType& GetMeta() const override { return _GetMeta(); } \
                                                                     \
 private:                                                            \
  friend ::ZObAccess

/// The root of everything that lives in a segment and has a meta type.
///
/// A destructor only frees memory. It runs late, when the history has let go of the object or its document closes, and
/// must not touch other objects: what deletion means for them belongs in `ZObIDed::OnDelete`.
class ZObVMeta {
 public:
  static const ZObMetaType& _GetMeta();
  virtual const ZObMetaType& GetMeta() const { return _GetMeta(); }

  template <class T>
  bool IsKindOf() const {
    return T::_GetMeta().IsMetaBaseOf(GetMeta());
  }
  /// Whether saving leaves the object out, for its class or for its segment.
  bool IsTransient() const;
  ZObSegment& Segment() const;

  /// After all objects of a file have been loaded: the place to rebuild caches and subscriptions.
  virtual void PostRestore() {}
  /// After all objects of a clone operation have been copied; called on the copy.
  virtual void PostClone(const ZObVMeta& /*source*/, ZObCloneCommander&) {}
  /// After an undo, redo or abort that changed this object is complete: the place to drop caches.
  virtual void OnUndoRedo() {}

  static void* operator new(size_t size, ZObSegment& segment);
  static void operator delete(void* memory);
  static void operator delete(void* memory, ZObSegment&) { operator delete(memory); }

 protected:
  ZObVMeta();
  ZObVMeta(const ZObVMeta&) : ZObVMeta() {}
  ZObVMeta& operator=(const ZObVMeta&) { return *this; }
  virtual ~ZObVMeta();

 private:
  friend struct ZObSlot;
  friend class ZObTxnMgr;

  virtual bool IsInUse() const = 0;
};

/// An object with an identity: it is held by `ZObRef`, lives until `ZOb::Delete`, and can be observed.
class ZObIDed : public ZObVMeta, public ZObNotifier {
  ZOB_CLASS(ZObIDed, ZObVMeta);

 public:
  ZObIDed(const ZObIDed&) = delete;

  /// The number of the object within its segment. That of a stored object survives save and open.
  uint32_t ObjectId() const { return m_id; }

 protected:
  ZObIDed();
  ~ZObIDed() override;

  /// Just before deletion, after the observers were told: the place to unlink from other objects. Not called by undo.
  virtual void OnDelete() {}

 private:
  friend class ZOb;
  friend class ZObRefBase;
  friend class ZObSegment;

  bool IsInUse() const final { return m_self.GetTarget() == this; }

  ZObRefBase m_self;
  uint32_t m_id = 0;
  bool m_beingDeleted = false;
  bool m_unloaded = false;
};

/// An object without an identity that lives while a `SmartPtr`, or the history, holds it. Its fields undo like any
/// others, and it is saved with the objects that hold it.
class ZObCountedObj : public ZObVMeta {
  ZOB_CLASS(ZObCountedObj, ZObVMeta);

 public:
  void AddRef() const { ++m_count; }
  void Release() const;
  uint32_t RefCount() const { return m_count; }

 protected:
  ZObCountedObj() = default;
  ZObCountedObj(const ZObCountedObj&) : ZObVMeta() {}
  ZObCountedObj& operator=(const ZObCountedObj&) { return *this; }

 private:
  bool IsInUse() const final { return m_count > 0; }

  mutable uint32_t m_count = 0;
};

/// Creates an object in a segment. Gives a `ZObRef`, or a `SmartPtr` for a counted class.
template <class T, class... Args>
auto ZObNew(ZObSegment& segment, Args&&... args) {
  T* const object = new (segment) T(std::forward<Args>(args)...);
  return std::conditional_t<std::is_base_of_v<ZObIDed, T>, ZObRef<T>, SmartPtr<T>>(object);
}

/// The object as a `T`; null when it is null or of another kind.
template <class T>
T* ZObDynamicCast(ZObVMeta* object) {
  return object && object->IsKindOf<T>() ? static_cast<T*>(object) : nullptr;
}
template <class T>
const T* ZObDynamicCast(const ZObVMeta* object) {
  return ZObDynamicCast<T>(const_cast<ZObVMeta*>(object));
}
template <class T>
auto* ZObCast(auto* object) {
  return ZObDynamicCast<T>(object);
}

class OZxInterfaceSet;

/// The database's own operations on objects and addresses.
class ZOb {
 public:
  enum class ETransacted : bool { kNo, kYes };

  /// The segment that holds any address, also inside a constructor. For the stack, the heap and a reference without a
  /// target it is the untransacted transient segment.
  static ZObSegment& SegmentOf(const void* address);
  static ZObSegment& SegmentOf(const ZObRefBase& ref) { return SegmentOf(ref.GetTarget()); }
  /// Null for what belongs to no database.
  static ZObDatabase* DatabaseOf(const void* address);
  static ZObDatabase* DatabaseOf(const ZObRefBase& ref) { return DatabaseOf(ref.GetTarget()); }

  /// Process-wide segments, for what belongs to no document.
  static ZObSegment& TransientSegment(ETransacted transacted = ETransacted::kNo);
  static ZObSegment& TemplateSegment();
  /// The transacted transient segment of the object's database; null when it has no database.
  static ZObSegment* TransientDocSegmentOf(const ZObRefBase& ref);

  /// Whether saving keeps the target.
  static bool CanPersist(const ZObRefBase& ref);

  /// Tells the observers, calls `OnDelete`, deletes what the object owns, and then the object. Undo brings it back at
  /// the same address. Does nothing without a target.
  static void Delete(ZObRefBase ref);
  /// Sends the deletion event and `Erased` to the observers of an object. `Delete` does this by itself.
  static void NotifyOfDelete(const ZObRefBase& ref);
  /// The targets of the object's `ZObOwnedRef` fields.
  static std::vector<ZObRefBase> OwnedBy(ZObVMeta& object);

  static OZxInterfaceSet& StaticInterfaceSet();
  /// Null for what belongs to no database.
  static OZxInterfaceSet* InterfaceSet(ZObDatabase* database);
  static OZxInterfaceSet* InterfaceSet(const ZObRefBase& ref) { return InterfaceSet(DatabaseOf(ref)); }
};
