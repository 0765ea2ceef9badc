#pragma once

#include "host/Browser/QLxAbsPath.h"
#include "host/Foundation/Selection/ZPxSelection.h"
#include "host/Kernel/Geometry/WNxPointCloud.h"
#include "src/Scene/Selections/Browser/KQxBrowserSelectionMessages.h"

/// The browser folder that gathers point clouds, picked in the browser.
class KQxPointCloudFolderSelection : public ZPxSelection {
  ZPX_SELECTION(ZPxSelection, 625, kUserFolderSelectionName);

 public:
  KQxPointCloudFolderSelection(const ZObRef<WNxPointCloudFolder>& folder, QLxAbsPath browserPath)
      : m_browserPath(std::move(browserPath)), m_folder(folder) {}

  const ZObRef<WNxPointCloudFolder>& Folder() const { return m_folder; }

  /// The browser path; nothing for any other kind of path.
  const HBxHierPath* GetHierPath(const std::type_info& type) const override {
    return type == typeid(QLxAbsPath) ? &m_browserPath : nullptr;
  }
  /// A selection of the same folder, wherever in the browser it was picked.
  bool IsEqual(const ZPxSelection& other) const override {
    const auto* const same = SelectionCast<KQxPointCloudFolderSelection>(&other);
    return same && same->m_folder == m_folder;
  }

 private:
  QLxAbsPath m_browserPath;
  ZObRef<WNxPointCloudFolder> m_folder;
};
