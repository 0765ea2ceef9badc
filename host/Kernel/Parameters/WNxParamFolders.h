#pragma once

#include "host/Kernel/Parameters/WNxScalar.h"

/// A group of parameters that the user made. Its members are those whose `WNxCustomFolderParamAttr` has its private
/// name.
class WNxCustomParamFolder : public WNxObject {
  ZOB_CLASS(WNxCustomParamFolder, WNxObject);

 public:
  WNxCustomParamFolder(std::u16string displayName, std::u16string privateName, std::u16string clientId, bool deletable);

  const std::u16string& GetDisplayName() const { return m_displayName; }
  void SetDisplayName(std::u16string name) { m_displayName = std::move(name); }
  const std::u16string& GetPrivateName() const { return m_privateName; }
  void SetPrivateName(std::u16string name) { m_privateName = std::move(name); }
  const std::u16string& GetClientId() const { return m_clientId; }
  /// By the user.
  bool IsDeletable() const { return m_deletable; }
  void SetDeletable(bool deletable) { m_deletable = deletable; }

  WNxScalars GetWNxParameters(const WNxFragment& fragment) const;
  void AddParam(WNxScalar& parameter) const;
  /// Takes a parameter out of the folder of this private name, whether or not there still is one.
  static void RemoveParam(WNxScalar& parameter, std::u16string_view privateName);

 private:
  WNxCustomParamFolder() = default;

  ZObField<std::u16string> m_displayName;
  ZObField<std::u16string> m_privateName;
  ZObField<std::u16string> m_clientId;
  ZObField<bool> m_deletable;
  ZOB_FIELDS(m_displayName, m_privateName, m_clientId, m_deletable);
};

class WNxCustomParamMgr : public ZObIDed {
  ZOB_CLASS(WNxCustomParamMgr, ZObIDed);

 public:
  const std::vector<ZObOwnedRef<WNxCustomParamFolder>>& GetFolders() const { return m_folders; }
  ZObRef<WNxCustomParamFolder> FindFolderWithInternalName(std::u16string_view name) const;
  ZObRef<WNxCustomParamFolder> FindFolderWithDisplayName(std::u16string_view name) const;
  void AddFolder(ZObRef<WNxCustomParamFolder> folder) { m_folders.push_back(folder); }
  /// Deletes it too.
  void RemoveFolder(ZObRef<WNxCustomParamFolder> folder);

 private:
  ZObVector<ZObOwnedRef<WNxCustomParamFolder>> m_folders;
  ZOB_FIELDS(m_folders);
};

/// The parameters that come from one linked spreadsheet.
class WNxExternalParamFolder : public WNxObject {
  ZOB_CLASS(WNxExternalParamFolder, WNxObject);

 public:
  WNxExternalParamFolder(uint32_t containerHandle, std::u16string startCell, std::u16string name);

  /// The number of the document's container item that holds the spreadsheet.
  uint32_t GetZPxContainerHandle() const { return m_containerHandle; }
  const std::u16string& GetName() const { return m_name; }
  const std::u16string& GetStartCell() const { return m_startCell; }
  void SetStartCell(std::u16string cell) { m_startCell = std::move(cell); }

  /// Without those that have been deleted.
  WNxScalars GetWNxParameters() const;
  bool Contains(ZObRef<WNxScalar> parameter) const { return m_parameters.Contains(parameter); }
  void AddParam(ZObRef<WNxScalar> parameter) {
    if (!Contains(parameter)) m_parameters.push_back(parameter);
  }
  void RemoveParam(ZObRef<WNxScalar> parameter) { m_parameters.Remove(parameter); }

 private:
  WNxExternalParamFolder() = default;

  ZObField<uint32_t> m_containerHandle;
  ZObField<std::u16string> m_startCell;
  ZObField<std::u16string> m_name;
  ZObVector<ZObRef<WNxScalar>> m_parameters;
  ZOB_FIELDS(m_containerHandle, m_startCell, m_name, m_parameters);
};

class WNxExternalParamMgr : public ZObIDed {
  ZOB_CLASS(WNxExternalParamMgr, ZObIDed);

 public:
  const std::vector<ZObOwnedRef<WNxExternalParamFolder>>& GetFolders() const { return m_folders; }
  ZObRef<WNxExternalParamFolder> FindFolderContaining(ZObRef<WNxScalar> parameter) const;
  ZObRefVect<WNxExternalParamFolder> FindFoldersWithHandle(uint32_t containerHandle) const;
  void AddFolder(ZObRef<WNxExternalParamFolder> folder) { m_folders.push_back(folder); }
  /// Deletes it too, but not its parameters.
  void RemoveFolder(ZObRef<WNxExternalParamFolder> folder);

 private:
  ZObVector<ZObOwnedRef<WNxExternalParamFolder>> m_folders;
  ZOB_FIELDS(m_folders);
};
