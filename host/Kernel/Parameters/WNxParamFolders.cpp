/*
 * Groups parameters in two ways that keep membership on opposite sides. A custom folder holds no
 * list: each parameter carries the private names of its folders in an attribute, and the folder
 * finds its members by scanning a fragment. An external folder stores references to its parameters
 * itself. In both cases a manager owns the folders, looks them up through one shared helper and
 * deletes a folder once it is out of the list.
 */
#include "host/Kernel/Parameters/WNxParamFolders.h"

#include "host/Database/ZObDefine.h"
#include "host/Kernel/Graph/WNxFragment.h"
#include "host/Kernel/Parameters/WNxParamAttributes.h"

ZOB_DEFINE(WNxCustomParamFolder);
ZOB_DEFINE(WNxCustomParamMgr);
ZOB_DEFINE(WNxExternalParamFolder);
ZOB_DEFINE(WNxExternalParamMgr);

namespace {

// Gives the first match in list order, or null when nothing matches. No manager refuses duplicates
// in `AddFolder`, so the order of adding decides between folders of the same name.
template <class Folder>
ZObRef<Folder> FindFolder(const ZObVector<ZObOwnedRef<Folder>>& folders, const auto& matches) {
  const auto found = std::ranges::find_if(folders, matches);
  return found == folders.end() ? nullptr : ZObRef<Folder>(*found);
}

}  // namespace

WNxCustomParamFolder::WNxCustomParamFolder(std::u16string displayName, std::u16string privateName,
                                           std::u16string clientId, bool deletable)
    : m_displayName(std::move(displayName)),
      m_privateName(std::move(privateName)),
      m_clientId(std::move(clientId)),
      m_deletable(deletable) {}

WNxScalars WNxCustomParamFolder::GetWNxParameters(const WNxFragment& fragment) const {
  WNxScalars members = fragment.GetNodes<WNxScalar>();
  // Membership is read from the parameters on every call, so a folder whose private name is
  // changed no longer finds those filed under the old one.
  std::erase_if(members, [&](const ZObRef<WNxScalar>& parameter) {
    const auto folders = parameter->FindAttribute<WNxCustomFolderParamAttr>();
    return !folders || !folders->HasFolderName(*m_privateName);
  });
  return members;
}

void WNxCustomParamFolder::AddParam(WNxScalar& parameter) const {
  // An attribute that is already there is extended instead of being joined by a second one.
  const auto folders = parameter.FindAttribute<WNxCustomFolderParamAttr>();
  (folders ? folders : parameter.AddAttribute<WNxCustomFolderParamAttr>())->AddFolderName(m_privateName);
}

void WNxCustomParamFolder::RemoveParam(WNxScalar& parameter, std::u16string_view privateName) {
  const auto folders = parameter.FindAttribute<WNxCustomFolderParamAttr>();
  if (folders && folders->RemoveFolderName(privateName)) parameter.DeleteAttribute(folders);
}

ZObRef<WNxCustomParamFolder> WNxCustomParamMgr::FindFolderWithInternalName(std::u16string_view name) const {
  return FindFolder(m_folders, [&](const auto& folder) { return folder->GetPrivateName() == name; });
}

ZObRef<WNxCustomParamFolder> WNxCustomParamMgr::FindFolderWithDisplayName(std::u16string_view name) const {
  return FindFolder(m_folders, [&](const auto& folder) { return folder->GetDisplayName() == name; });
}

void WNxCustomParamMgr::RemoveFolder(ZObRef<WNxCustomParamFolder> folder) {
  // A folder that is not in this list is not deleted. The parameters keep the private name in
  // their attributes, so a later folder with that name would have them as members.
  if (m_folders.Remove(folder)) ZOb::Delete(folder);
}

WNxExternalParamFolder::WNxExternalParamFolder(uint32_t containerHandle, std::u16string startCell, std::u16string name)
    : m_containerHandle(containerHandle), m_startCell(std::move(startCell)), m_name(std::move(name)) {}

WNxScalars WNxExternalParamFolder::GetWNxParameters() const {
  WNxScalars living;
  // A deleted parameter leaves its reference in `m_parameters`, so the result can be shorter than
  // the stored list.
  std::ranges::copy_if(m_parameters, std::back_inserter(living), &ZObRefBase::IsLoaded);
  return living;
}

ZObRef<WNxExternalParamFolder> WNxExternalParamMgr::FindFolderContaining(ZObRef<WNxScalar> parameter) const {
  return FindFolder(m_folders, [&](const auto& folder) { return folder->Contains(parameter); });
}

void WNxExternalParamMgr::RemoveFolder(ZObRef<WNxExternalParamFolder> folder) {
  if (m_folders.Remove(folder)) ZOb::Delete(folder);
}

// Containers may repeat among the folders: with handles 5, 7 and 5, asking for 5 gives the first
// and the third. The result is empty when none matches.
ZObRefVect<WNxExternalParamFolder> WNxExternalParamMgr::FindFoldersWithHandle(uint32_t containerHandle) const {
  ZObRefVect<WNxExternalParamFolder> found;
  for (const auto& folder : m_folders) {
    if (folder->GetZPxContainerHandle() == containerHandle) found.push_back(folder);
  }
  return found;
}
