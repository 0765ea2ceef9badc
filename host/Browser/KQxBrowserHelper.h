#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Database/ZObInterface.h"
#include "host/Foundation/Selection/HBxSelection.h"
#include "host/Utility/HBxResult.h"

/// Does for the entries of one class what takes selections or commands, of which the browser knows nothing. It serves
/// for as long as it lives: define one at namespace scope. Each operation is given the path of the entry.
class KQxBrowserHelper {
 public:
  explicit KQxBrowserHelper(const ZObMetaType& entryClass);
  KQxBrowserHelper(const KQxBrowserHelper&) = delete;
  virtual ~KQxBrowserHelper();

  /// The helper of the class, or of its nearest base that has one; null when there is none.
  static const KQxBrowserHelper* GetBrowserHelper(const ZObMetaType& entryClass);
  /// Whether the user can work on the entry at the end of the path, in the browser that the path belongs to: the entry
  /// lies in the document of that browser, or in the one that is being edited in place there. A path without an
  /// entry is never functional, one without an arrangement always.
  static bool FunctionalInCurrentContext(const QLxAbsPath& path);

  virtual SmartPtr<HBxSelection> BuildSelection(const QLxAbsPath& path) const = 0;
  /// Answers a double click.
  virtual HBxResult Activate(const QLxAbsPath&) const { return {}; }
  virtual bool IsActionEnabled(const QLxAbsPath&, uint32_t /*action*/) const { return false; }
  virtual void InvokeAction(const QLxAbsPath&, uint32_t /*action*/) const {}

 private:
  const ZObMetaType& m_entryClass;
};

/// The helper of entries whose selection is made from their path alone.
template <class Entry, class Selection>
class KQxBrowserSelectionHelper : public KQxBrowserHelper {
 public:
  KQxBrowserSelectionHelper() : KQxBrowserHelper(Entry::_GetMeta()) {}

  SmartPtr<HBxSelection> BuildSelection(const QLxAbsPath& path) const override { return MakeSmart<Selection>(path); }
};

inline constexpr HBxGUID HBxGuidForOZxBrowserEditContext = HBxGUID::FromName("OZxBrowserEditContext");

/// Says which document is being edited in the window of another. The browser knows nothing of documents, so the
/// framework supplies this; without it only the entries of a browser's own database are being edited there.
class OZxBrowserEditContext : public OZxInterfaceFor<HBxGuidForOZxBrowserEditContext> {
 public:
  /// Whether the objects of `entries` are being edited in the window that shows the browser of `shown`.
  virtual bool IsEditedIn(const ZObDatabase& entries, const ZObDatabase& shown) const = 0;
};
