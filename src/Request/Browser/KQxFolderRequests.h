#pragma once

#include "host/Browser/QLxEntry.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

/// A request that makes a folder.
class IKQxFolderRequest : public ZPxChangeRequest {
 public:
  /// Valid once the request has run.
  virtual QLxAbsPath GetNewFolderPath() const = 0;

 protected:
  using ZPxChangeRequest::ZPxChangeRequest;
};

/// Makes a user folder under `parent`. Without a name it gets the next free one.
class KQxQLxFolderRequest : public IKQxFolderRequest {
 public:
  KQxQLxFolderRequest() : KQxQLxFolderRequest({}, {}, QLxPlacement::kAfter, {}) {}
  /// The folder takes the place of the last of `entries`, which are children of the parent, and holds them all.
  KQxQLxFolderRequest(QLxAbsPath parent, QLxEntries entries, std::u16string name, bool apiCreated = false);
  /// An empty folder.
  KQxQLxFolderRequest(QLxAbsPath parent, ZObRef<QLxEntry> sibling, QLxPlacement placement, std::u16string name,
                      bool apiCreated = false);

  QLxAbsPath GetNewFolderPath() const override { return m_parentPath.Child(m_newFolder); }

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<QLxEntry> ParentIn(const ZPxSceneDoc& doc) const;

  ZObRef<QLxEntry> m_newFolder;
  QLxEntries m_entries;
  ZObRef<QLxEntry> m_sibling;
  QLxPlacement m_placement;
  QLxAbsPath m_parentPath;
  std::u16string m_name;
  bool m_apiCreated;
};

/// Deletes user folders. What each holds takes its place.
class KQxQLxDeleteFolderRequest : public ZPxChangeRequest {
 public:
  explicit KQxQLxDeleteFolderRequest(QLxAbsPaths folders = {});

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  QLxAbsPaths m_folders;
};

/// Changes what a user folder allows, or where it is displayed.
class KQxQLxFolderPropertyReq : public ZPxChangeRequest {
 public:
  enum class ChangedProperty : uint32_t {
    kNone = 0,
    kAllowAddRemove = 1,
    kAllowDelete = 2,
    kAllowRename = 3,
    kAllowReorder = 4,
    // These take no value.
    kDisplayInActiveEditContextOnly = 5,
    kDisplayInTopDocumentOnly = 6,
    kAlwaysDisplay = 7,
  };

  explicit KQxQLxFolderPropertyReq(QLxAbsPath folder = {}, ChangedProperty property = ChangedProperty::kNone,
                                   bool value = true);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  QLxAbsPath m_folder;
  ChangedProperty m_property;
  bool m_value;
};
