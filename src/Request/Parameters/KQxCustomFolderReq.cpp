/*
 * Creates, deletes and edits the custom parameter folders of a document's design unit. Members are
 * tied to a folder by its private name, so that name has to be unique and a rename has to move the
 * members over. Deletion and editing first check through IsFolderOf that the folder is one of this
 * document. Each request also writes itself to the transcript and reads itself back, so the keys
 * of the two methods have to match.
 */
#include "src/Request/Parameters/KQxCustomFolderReq.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Graph/WNxFeatureUtil.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "src/Request/Parameters/KQxParameterMessages.h"
#include "src/Request/Parameters/KQxParameterRecord.h"

namespace {

constexpr char16_t kCreateName[] = u"Create Custom Parameter Folder";
constexpr char16_t kDeleteName[] = u"Delete Custom Parameter Folder";
constexpr char16_t kEditName[] = u"Edit Custom Parameter Folder";
constexpr uint32_t kFolderSlot = 1;

const ZPxRequestRegistration<KQxCreateCustomFolderReq> createRegistration{kCreateName};
const ZPxRequestRegistration<KQxDeleteCustomFolderReq> deleteRegistration{kDeleteName};
const ZPxRequestRegistration<KQxEditCustomFolderReq> editRegistration{kEditName};

ZObRef<WNxDesignUnit> DesignUnitOf(const ZPxSceneDoc* doc) { return doc ? doc->GetDesignUnit() : nullptr; }

// No document, or one without a design unit, gives null, just like a name that is not found.
ZObRef<WNxCustomParamFolder> FindFolder(const ZPxSceneDoc* doc, std::u16string_view internalName) {
  const ZObRef<WNxDesignUnit> unit = DesignUnitOf(doc);
  return unit ? unit->GetCustomParamMgr()->FindFolderWithInternalName(internalName) : nullptr;
}

// Looking the folder up by its own private name and comparing the result refuses null, a folder of
// another document and one already removed.
bool IsFolderOf(const ZPxSceneDoc* doc, const ZObRef<WNxCustomParamFolder>& folder) {
  return folder && FindFolder(doc, folder->GetPrivateName()) == folder;
}

// Both kinds of name are searched, because Rename uses one name for both.
bool IsNameTaken(const WNxCustomParamMgr& folders, std::u16string_view name) {
  return folders.FindFolderWithInternalName(name) || folders.FindFolderWithDisplayName(name);
}

// Null is allowed, so that a request can be built from a lookup that found nothing; it then fails
// in _Execute.
std::u16string InternalNameOf(const ZObRef<WNxCustomParamFolder>& folder) {
  return folder ? folder->GetPrivateName() : kAbsentText;
}

}  // namespace

KQxCreateCustomFolderReq::KQxCreateCustomFolderReq(std::u16string name, std::u16string internalName,
                                                   std::u16string clientId, bool deletable)
    : ZPxChangeRequest(kCreateCustomFolderIdentity, Classification::kNonShapeEdit),
      m_name(std::move(name)),
      m_internalName(std::move(internalName)),
      m_clientId(std::move(clientId)),
      m_deletable(deletable) {}

KQxCreateCustomFolderReq::KQxCreateCustomFolderReq(std::u16string name, std::u16string internalName, bool deletable)
    : KQxCreateCustomFolderReq(std::move(name), std::move(internalName), kAbsentText, deletable) {}

// The display name is checked against both names of existing folders, the internal name only
// against internal ones. With a folder shown as "Loads" and kept as "L1", a new folder may not be
// shown as "Loads" or "L1", but may be kept as "Loads".
HBxResult KQxCreateCustomFolderReq::_Execute(ZPxSceneDoc* doc) {
  const ZObRef<WNxDesignUnit> unit = DesignUnitOf(doc);
  // Two folders of one internal name would share their members.
  if (!unit || IsNameTaken(*unit->GetCustomParamMgr(), m_name) || FindFolder(doc, m_internalName)) {
    return HBxError(kCannotCreateCustomFolder);
  }
  m_folder = ZObNew<WNxCustomParamFolder>(unit->GetDCSegment(), m_name, m_internalName, m_clientId, m_deletable);
  ZPxTranscriptMgr& transcript = QHxUtil::GetTranscriptMgr();
  transcript.RegisterRef(transcript.GetNextRefRequestId(), kFolderSlot, m_folder);
  unit->GetCustomParamMgr()->AddFolder(m_folder);
  return {};
}

HBxResult KQxCreateCustomFolderReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kCreateName)
      .Put(u"Folder Name", m_name)
      .Put(u"Internal Folder Name", m_internalName)
      .Put(u"Folder Client Id", m_clientId)
      .Put(u"Folder Deletable By User", m_deletable)
      .Write();
}

HBxResult KQxCreateCustomFolderReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  KQxLenientReader(line)
      .Get(u"Folder Name", m_name)
      .Get(u"Internal Folder Name", m_internalName)
      .Get(u"Folder Client Id", m_clientId)
      .Get(u"Folder Deletable By User", m_deletable);
  return {};
}

KQxDeleteCustomFolderReq::KQxDeleteCustomFolderReq(ZObRef<WNxCustomParamFolder> folder, bool deleteParameters)
    : ZPxChangeRequest(kDeleteCustomFolderIdentity, Classification::kNonShapeEdit),
      m_folder(folder),
      m_deleteParameters(deleteParameters) {}

KQxDeleteCustomFolderReq::KQxDeleteCustomFolderReq(const ZPxSceneDoc* doc, std::u16string_view internalName,
                                                   bool deleteParameters)
    : KQxDeleteCustomFolderReq(FindFolder(doc, internalName), deleteParameters) {}

HBxResult KQxDeleteCustomFolderReq::_Execute(ZPxSceneDoc* doc) {
  if (!IsFolderOf(doc, m_folder)) return HBxError(kCannotDeleteCustomFolder);
  const ZObRef<WNxDesignUnit> unit = DesignUnitOf(doc);

  WNxScalars doomed;
  for (const ZObRef<WNxScalar>& member : m_folder->GetWNxParameters(*unit->GetFragment())) {
    // Internal members are passed over: they are neither taken out nor deleted.
    if (member->IsInternalParameter()) continue;
    WNxCustomParamFolder::RemoveParam(*member, m_folder->GetPrivateName());
    // Only user parameters are up for deletion; other members just leave the folder.
    if (m_deleteParameters && member->IsUserParameter()) doomed.push_back(member);
  }
  // A member that only other members use comes free once those have gone.
  do {
    // Suppose A is used only by B and both are listed in that order. The first pass removes B, the
    // second A, and the third finds nothing to remove and ends the loop. A member still used
    // elsewhere stays; as each further pass needs a removal, the loop cannot run forever.
    for (const ZObRef<WNxScalar>& member : doomed) WNxFeatureUtil::DisconnectNodes({member});
  } while (std::erase_if(doomed, [](const ZObRefBase& member) { return !member; }) > 0);

  unit->GetCustomParamMgr()->RemoveFolder(m_folder);
  return {};
}

// This has to run before _Execute removes the folder, because it reads the folder and its name;
// Script only repeats the stored text.
HBxResult KQxDeleteCustomFolderReq::CacheInputStrings(ZPxSceneDoc*) {
  ZPxRecordWriter piece;
  piece.Put(u"Custom Folder", m_folder)
      .Put(u"Folder Name", InternalNameOf(m_folder))
      .Put(u"Delete Parameters", m_deleteParameters);
  // Clearing first keeps a second call from storing the fields twice.
  ClearCachedInputString();
  AddToCachedInputString(piece.Line());
  return piece.Result();
}

HBxResult KQxDeleteCustomFolderReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kDeleteName).Append(GetCachedInputString()).Write();
}

// The name in the record is for its reader: the folder knows its own.
HBxResult KQxDeleteCustomFolderReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  KQxLenientReader(line).Get(u"Custom Folder", m_folder).Get(u"Delete Parameters", m_deleteParameters);
  return {};
}

// The internal name is copied here, so the record shows the one from before a rename even when
// Script runs after it.
KQxEditCustomFolderReq::KQxEditCustomFolderReq(ZObRef<WNxCustomParamFolder> folder, EEditRequestType type)
    : ZPxChangeRequest(kEditCustomFolderIdentity, Classification::kNonShapeEdit),
      m_type(type),
      m_internalName(InternalNameOf(folder)),
      m_folder(folder) {}

KQxEditCustomFolderReq::KQxEditCustomFolderReq(const ZPxSceneDoc* doc, std::u16string_view internalName,
                                               EEditRequestType type)
    : KQxEditCustomFolderReq(FindFolder(doc, internalName), type) {}

HBxResult KQxEditCustomFolderReq::_Execute(ZPxSceneDoc* doc) {
  if (!IsFolderOf(doc, m_folder)) return HBxError(kCannotEditCustomFolder);
  if (m_type == EEditRequestType::kRename) return Rename(doc);
  if (m_type != EEditRequestType::kSetDeletable) return HBxError(kCannotEditCustomFolder);
  m_folder->SetDeletable(m_deletable);
  return {};
}

HBxResult KQxEditCustomFolderReq::Rename(const ZPxSceneDoc* doc) const {
  const ZObRef<WNxDesignUnit> unit = DesignUnitOf(doc);
  // A folder's own present name counts as taken, so renaming it to that is refused.
  if (m_newName.empty() || IsNameTaken(*unit->GetCustomParamMgr(), m_newName)) return HBxError(kCannotEditCustomFolder);

  // The members and the old name must be fetched before SetPrivateName, because membership goes by
  // the private name.
  const WNxScalars members = m_folder->GetWNxParameters(*unit->GetFragment());
  const std::u16string oldName = m_folder->GetPrivateName();
  m_folder->SetDisplayName(m_newName);
  m_folder->SetPrivateName(m_newName);
  for (const ZObRef<WNxScalar>& member : members) {
    // In a rename from "Loads" to "Forces", each member is entered under "Forces" and then taken
    // out of "Loads". Internal members move too, since nothing skips them here.
    m_folder->AddParam(*member);
    WNxCustomParamFolder::RemoveParam(*member, oldName);
  }
  return {};
}

HBxResult KQxEditCustomFolderReq::Script(ZPxSceneDoc* doc) {
  return ZPxRecordWriter(doc, kEditName)
      .Put(u"Folder Edit Request Type", m_type)
      .Put(u"Custom Folder", m_folder)
      .Put(u"Internal Folder Name", m_internalName)
      .Put(u"Folder Name", m_newName)
      .Put(u"Folder Deletable By User", m_deletable)
      .Write();
}

HBxResult KQxEditCustomFolderReq::InitFromTranscript(ZPxSceneDoc*, const std::u16string& line) {
  // _Execute works from the folder reference; the internal name read here only serves the record.
  KQxLenientReader(line)
      .Get(u"Folder Edit Request Type", m_type)
      .Get(u"Custom Folder", m_folder)
      .Get(u"Internal Folder Name", m_internalName)
      .Get(u"Folder Name", m_newName)
      .Get(u"Folder Deletable By User", m_deletable);
  return {};
}
