#pragma once

#include <map>

#include "host/Framework/Documents/ZPxSceneDoc.h"

class GJxSceneNode;
class GJxTextStyleManager;

/// The base of part and assembly documents: what this library adds to the framework's.
// TODO(KQxSetToMemberRequest): OnFinalInitializeFactoryMember sets up a new member of a family from its factory's
// table.
// TODO(KQxLODUtil): OnPostOpen settles the active level of detail; OnPostOpenTemplate may remove the model states.
class KQxSceneDoc : public ZPxSceneDoc {
 public:
  /// Remembers graphics that were put into the scene outside a transaction, so that all can be taken out at once.
  /// Closing the document forgets them.
  void RegisterNonTransactedGraphics(const ZObRef<GJxSceneNode>& node, const ZObRef<GJxGroupNode>& group) override;
  /// However often the pair was registered.
  void UnRegisterNonTransactedGraphics(const ZObRef<GJxSceneNode>& node, const ZObRef<GJxGroupNode>& group) override;
  void RemoveAllNonTransactedGraphics() override;

  HBxResult AddDefaultModifiers(const ZObRef<ZPxDesignView>& view) override;
  /// That of the process.
  GJxTextStyleManager& GetTextStyleManager() const;

 private:
  std::multimap<ZObRef<GJxSceneNode>, ZObRef<GJxGroupNode>> m_nonTransactedGraphics;
};

/// Locks or unlocks the target of an associative mirror until the end of the scope. Other documents are left alone.
class [[nodiscard]] KQxMirrorTargetDocLocker {
 public:
  KQxMirrorTargetDocLocker(ZPxSceneDoc* doc, bool keepLocked);
  KQxMirrorTargetDocLocker(const KQxMirrorTargetDocLocker&) = delete;
  ~KQxMirrorTargetDocLocker();

  /// Gives `target` the lock information of `source`: locked, or unlocked if that is a mirror's target. False without
  /// both documents.
  static bool SyncLockInfo(const ZPxSceneDoc* source, ZPxSceneDoc* target, bool keepLocked);
  static void Unlock(ZPxSceneDoc* doc);

 private:
  /// Null unless it is a mirror's target.
  ZPxSceneDoc* m_doc;
  uint32_t m_savedLockInfo = 0;
};
