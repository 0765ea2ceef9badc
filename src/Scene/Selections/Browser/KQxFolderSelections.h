#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Scene/GJxSelection.h"
#include "src/Scene/Selections/Browser/KQxBrowserSelectionMessages.h"

/// A selection of something that may be put into a user folder.
class IKQxCanBeInUserFolderSelection {
 public:
  virtual ~IKQxCanBeInUserFolderSelection() = default;

  virtual bool CanBeInUserFolder() const = 0;
};

/// A folder of the browser. It acts through the selections of the entries that the folder had when it was made.
class KQxFolderSelectionBase : public GJxSelection {
 public:
  const HBxHierPath* GetHierPath(const std::type_info& type) const override;
  NZxPathedObject OnTarget() const override;
  /// Only to a folder selection of the same class.
  bool IsEqual(const ZPxSelection& other) const override;
  bool IsComponentOf(const ZPxSelection&) const override { return false; }

  bool CanRename() const override;
  HBxResult Rename(const std::u16string& name, SmartPtr<ZPxChangeRequest>& request) const override;

  void Draw(GJxGraphicsContext& context, bool highlight) override;
  BBox BoundingBox() const override;

  /// Adds what the folder holds in the order of the browser, with the folders of its own class opened.
  void BuildNonFolderSelectionSetRecursively(ZPxSelectionSet& set) const;
  /// The selections of the entries the folder held when it was made, in the order of the browser.
  const std::vector<SmartPtr<ZPxSelection>>& GetChildSelections() const { return m_children; }

 protected:
  explicit KQxFolderSelectionBase(QLxAbsPath folder);

  const QLxAbsPath& FolderPath() const { return m_folder; }

 private:
  QLxAbsPath m_folder;
  std::vector<SmartPtr<ZPxSelection>> m_children;
};

class KQxUserBrowserFolderSelection : public KQxFolderSelectionBase, public IKQxCanBeInUserFolderSelection {
  ZPX_SELECTION(GJxSelection, 650, kUserFolderSelectionName);

 public:
  explicit KQxUserBrowserFolderSelection(QLxAbsPath folder) : KQxFolderSelectionBase(std::move(folder)) {}
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);

  /// Only a folder that a client program made; the user's own have a command of their own.
  bool CanDelete() const override;
  bool CanBeInUserFolder() const override { return true; }
};

/// A folder of an export for building design.
class KQxCorvixBrowserFolderSelection : public KQxFolderSelectionBase {
  ZPX_SELECTION(GJxSelection, 666, kExportFolderSelectionName);

 public:
  explicit KQxCorvixBrowserFolderSelection(QLxAbsPath folder) : KQxFolderSelectionBase(std::move(folder)) {}
  static SmartPtr<HBxSelection> GenerateFromTarget(const NZxPathedObject& target);
};
