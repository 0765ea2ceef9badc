#pragma once

#include "host/Browser/QLxAbsPath.h"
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
