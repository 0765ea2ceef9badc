#pragma once

#include "host/Database/ZObEvent.h"

class ZPxOleClientItem;

/// News of one of a document's container items, sent from the document.
class ZPxCntrItemEvent : public ZObEvent {
 public:
  /// The item is about to be deleted, and can still be read.
  static constexpr uint32_t kItemDeleted = 1;
  /// Something has happened to the item; its kind says what.
  static constexpr uint32_t kItemChanged = 2;

  enum EKind : uint32_t {
    kNone = 0,
    /// The item has just been added to the document.
    kAdded = 7,
    /// The item has been read with its document.
    kLoaded = 10,
    /// The item no longer stands for its file.
    kClosed = 11,
  };

  ZPxCntrItemEvent(ZObSubject document, uint32_t code, EKind kind, const ZObRef<ZPxOleClientItem>& item)
      : ZObEvent(document, code), m_kind(kind), m_item(item) {}

  EKind Kind() const { return m_kind; }
  const ZObRef<ZPxOleClientItem>& GetItem() const { return m_item; }

 private:
  EKind m_kind;
  ZObRef<ZPxOleClientItem> m_item;
};
