#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class WNxCustomParamFolder;

// The requests that manage the user's groups of parameters. `KQxEditParamEqnReq` puts parameters into them.

class KQxCreateCustomFolderReq : public ZPxChangeRequest {
 public:
  KQxCreateCustomFolderReq(std::u16string name, std::u16string internalName, std::u16string clientId, bool deletable);
  explicit KQxCreateCustomFolderReq(std::u16string name = {}, std::u16string internalName = {}, bool deletable = true);

  const ZObRef<WNxCustomParamFolder>& GetCreatedFolder() const { return m_folder; }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  std::u16string m_name, m_internalName, m_clientId;
  bool m_deletable;
  ZObRef<WNxCustomParamFolder> m_folder;
};

class KQxDeleteCustomFolderReq : public ZPxChangeRequest {
 public:
  /// With `deleteParameters`, the user parameters in the folder go too, unless they are in use.
  explicit KQxDeleteCustomFolderReq(ZObRef<WNxCustomParamFolder> folder = {}, bool deleteParameters = false);
  KQxDeleteCustomFolderReq(const ZPxSceneDoc* doc, std::u16string_view internalName, bool deleteParameters);

  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<WNxCustomParamFolder> m_folder;
  bool m_deleteParameters;
};

class KQxEditCustomFolderReq : public ZPxChangeRequest {
 public:
  /// Renaming changes both of the folder's names.
  enum class EEditRequestType : int32_t { kSetDeletable, kRename };

  explicit KQxEditCustomFolderReq(ZObRef<WNxCustomParamFolder> folder = {},
                                  EEditRequestType type = EEditRequestType::kSetDeletable);
  KQxEditCustomFolderReq(const ZPxSceneDoc* doc, std::u16string_view internalName, EEditRequestType type);

  void SetFolderDeletable(bool deletable) { m_deletable = deletable; }
  void SetNewName(std::u16string name) { m_newName = std::move(name); }

  HBxResult Script(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  HBxResult Rename(const ZPxSceneDoc* doc) const;

  EEditRequestType m_type;
  std::u16string m_internalName, m_newName;
  ZObRef<WNxCustomParamFolder> m_folder;
  bool m_deletable = true;
};
