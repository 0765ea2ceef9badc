/*
 * Links spreadsheets to a document and works out which requests bring its parameters back in step
 * with them. `CreateFromFile` checks its input and leaves the work to the create request. `Update`
 * reads the table of each folder on a container item, collects creations and edits in one list,
 * and runs that list as a single change. The records pass through a cache in sorted order, and the
 * planning of creations depends on that order. The remaining functions resume the watching of
 * items and derive the file names by which folders are shown and compared.
 */
#include "src/Request/Parameters/Linked/KQxLinkedParamUtil.h"

#include "host/Framework/Documents/ZPxSceneDoc.h"
#include "host/Framework/Links/ZPxOleClientItem.h"
#include "host/Kernel/Graph/WNxDesignUnit.h"
#include "host/Kernel/Parameters/WNxParamFolders.h"
#include "host/Kernel/Parameters/WNxUnitUtil.h"
#include "host/Kernel/Units/WNxUnitManager.h"
#include "host/Utility/HBxFile.h"
#include "src/Main/Client/KQxQHxClientContext.h"
#include "src/Main/KQxMessages.h"
#include "src/Request/Parameters/Linked/KQxLinkedParamRequests.h"

namespace {

// Lists are sorted before they are stored, so a cache hit needs no further work. The sort is
// stable and descending: names a, b, a become b, a, a, with the two a rows still in table order.
// Returning a copy keeps the caller independent of later changes to the cache.
KQxLinkedParamUtil::Records SortedRecords(const ZPxOleClientItem& item, std::u16string_view startCell) {
  if (const auto* const cached = KQxLinkedParamUtil::LookupParseCache(item, startCell)) return *cached;
  auto records = KQxLinkedParamUtil::Parse(item, startCell);
  std::ranges::stable_sort(records, std::greater(), &ParamData::GetName);
  KQxLinkedParamUtil::StoreParseCache(item, startCell, records);
  return records;
}

// Requests of other types are left as they are.
void SyncModelAfter(ZPxChangeRequest& request) {
  if (auto* const create = dynamic_cast<KQxCreateParamEqnReq*>(&request)) create->SetSyncModel(true);
  if (auto* const edit = dynamic_cast<KQxEditParamEqnReq*>(&request)) edit->SetSyncModel(true);
}

// Without a client context nothing is reported, but the caller still gets `kCancelled`.
HBxResult Refuse(void (KQxQHxClientContext::*report)()) {
  if (auto* const client = KQxQHxClientContext::Get()) (client->*report)();
  return HBxResult(kCancelled);
}

}  // namespace

HBxResult KQxLinkedParamUtil::CreateFromFile(ZPxSceneDoc& doc, bool link, std::u16string_view fileName,
                                             std::u16string_view startCell) {
  // Both checks come before the request is built, so a refusal leaves the document unchanged.
  if (!VerifyStartCell(startCell)) return Refuse(&KQxQHxClientContext::ReportInvalidStartCell);
  if (IsDuplicateLinkFolder(doc, fileName)) return Refuse(&KQxQHxClientContext::ReportDuplicateLinkFile);
  return KQxLinkedParamCreateRequest(std::u16string(fileName), link, std::u16string(startCell)).Execute(&doc);
}

HBxResult KQxLinkedParamUtil::Update(ZPxSceneDoc& doc, uint32_t containerId, const WNxDesignUnit& unit) {
  const auto folders = unit.GetExternalParamMgr()->FindFoldersWithHandle(containerId);
  // An item that no folder refers to has nothing to update, which is a success. A folder whose
  // item is gone is an error.
  if (folders.empty()) return {};
  const auto item = doc.GetCntrItem(containerId);
  if (!item) return HBxError(kInvalidInput);

  Requests requests;
  for (const auto& folder : folders) {
    const Records records = SortedRecords(*item, folder->GetStartCell());
    // Creations are queued ahead of the edits of existing parameters, so that a changed equation
    // can name a parameter whose row is new.
    AddCreateParamRequests(folder, unit.GetFragment(), doc.GetUnitMgr(), records, requests);
    AddUpdateParamRequests(folder->GetWNxParameters(), records, item->IsItemDeleted(), requests);
  }
  // The builders turn syncing off on the requests they make for each row, so the last one in the
  // list has to turn it on for the whole update.
  if (!requests.empty()) SyncModelAfter(*requests.back());

  // TODO(PJDxFactoryRowNotificationSkipList): the rows of a family are not told meanwhile, and a member is unlocked.
  KQxLinkedParamUpdateRequest update(item);
  for (const auto& request : requests) update.AddRequest(request);
  // Runs even when the list is empty, because executing the request is also what marks the item as
  // up to date.
  return doc.ProcessChangeRequest(update);
}

// The equation is tested with the units but without variables to look names up in, so 2*3 passes
// and A*3 does not. A malformed equation fails as well, and its row then takes the placeholder
// route.
bool KQxLinkedParamUtil::StandsAlone(const ParamData& record, const WNxUnitContext& units) {
  return static_cast<bool>(WNxUnitUtil::IsValidEqn(record.GetEquation().value_or(u""), units, nullptr, {}));
}

// Takes the record by value, so the caller's copy keeps the real equation for the edit that
// follows. Name, unit and comment stay as they were.
ParamData KQxLinkedParamUtil::Placeholder(ParamData record) {
  record.SetEquation(u"1.0");
  return record;
}

void KQxLinkedParamUtil::AddCreateParamRequests(const ZObRef<WNxExternalParamFolder>& folder,
                                                const ZObRef<WNxFragment>& fragment, const WNxUnitContext& units,
                                                const Records& records, Requests& requests) {
  Requests edits;
  for (auto record = records.begin(); record != records.end(); ++record) {
    // Compares neighbours only, so records with the same name must be adjacent. Of such a run,
    // just the last one can lead to a creation.
    const bool repeated = record + 1 != records.end() && record[1].GetName() == record->GetName();
    // The whole fragment is searched, not just this folder. Unlike `QueueRows`, an update does not
    // take over a user parameter that already has the name.
    if (repeated || fragment->FindVariable(record->GetName().value_or(u""))) continue;

    const bool alone = StandsAlone(*record, units);
    const auto create =
        MakeSmart<KQxCreateParamEqnReq>(fragment, units, alone ? *record : Placeholder(*record), folder);
    KQxLinkedParamCreateRequest::MakeLinked(*create);
    create->SetSyncModel(false);
    requests.push_back(create);
    if (!alone) edits.push_back(new KQxEditParamEqnReq(fragment, *record));
  }
  // Equations wait until all creations of this table are queued, since they may refer to one
  // another in either direction.
  requests.insert(requests.end(), edits.begin(), edits.end());
}

void KQxLinkedParamUtil::AddUpdateParamRequests(const WNxScalars& parameters, const Records& records, bool itemDeleted,
                                                Requests& requests) {
  // The map points into `records`, which must outlive it; the data for each edit is copied out
  // below.
  std::unordered_map<std::u16string, const ParamData*> byName;
  for (const ParamData& record : records) byName.emplace(record.GetName().value_or(u""), &record);

  for (const auto& parameter : parameters) {
    if (!parameter.IsKindOf<WNxReal>()) continue;
    // For a name that is not in the table, `operator[]` inserts a null pointer, which marks the
    // row as lost.
    const ParamData* const record = byName[parameter->GetName()];
    ParamData data = record ? *record : ParamData();
    // The exported flag is carried over from the parameter, so that the table data does not
    // overwrite it.
    if (record) data.SetExported(parameter->IsExportedParameter());

    const auto edit = MakeSmart<KQxEditParamEqnReq>(parameter, std::move(data));
    edit->SetSyncModel(false);
    // With parameters a and b and a table that holds only a, b gets empty data and is marked
    // broken. If its row comes back, the next update passes false here. A deleted item breaks them
    // all, even where a record was found.
    edit->MarkBroken(!record || itemDeleted);
    edit->SetCommentChanged(record != nullptr);
    requests.push_back(edit);
  }
}

void KQxLinkedParamUtil::FixBrokenEmbeddedEntry(ZPxSceneDoc& doc) {
  const auto links = doc.GetLinkManager();
  if (!links || !doc.GetDesignUnit()) return;
  ZObRefVect<ZPxOleClientItem> watchedNow;
  for (const auto& folder : doc.GetDesignUnit()->GetExternalParamMgr()->GetFolders()) {
    const auto item = links->FindItem(folder->GetZPxContainerHandle());
    // Skips folders whose item is gone and items that already have link information.
    if (!item || links->GetLinkInfo(item->GetItemNumber())) continue;
    links->AddLinkInfoAndMonitor(*item);
    watchedNow.push_back(item);
  }
  doc.HandleStaleLinks(watchedNow);
}

std::u16string KQxLinkedParamUtil::GetFolderFileName(const ZPxSceneDoc& doc, uint32_t containerId, bool fullPath) {
  const auto item = doc.GetCntrItem(containerId);
  // An embedded item is asked for its short name even when the caller wants the full path.
  return item ? item->GetDisplayName(fullPath && !item->IsEmbedded()) : u"";
}

std::u16string KQxLinkedParamUtil::GetFolderFileName(const ZPxSceneDoc& doc, const WNxExternalParamFolder& folder,
                                                     bool fullPath) {
  const std::u16string name = GetFolderFileName(doc, folder.GetZPxContainerHandle(), fullPath);
  // The stored name is returned as it is, whatever `fullPath` says.
  return name.empty() ? folder.GetName() : name;
}

std::u16string KQxLinkedParamUtil::GetLegacyFolderFileName(const ZPxSceneDoc& doc, uint32_t containerId,
                                                           bool fullPath) {
  const auto item = doc.GetCntrItem(containerId);
  return item ? item->GetDisplayName(fullPath) : u"";
}

std::u16string KQxLinkedParamUtil::GetLegacyFolderFileName(const ZPxSceneDoc& doc, const WNxExternalParamFolder& folder,
                                                           bool fullPath) {
  return GetLegacyFolderFileName(doc, folder.GetZPxContainerHandle(), fullPath);
}

bool KQxLinkedParamUtil::IsDuplicateLinkFolder(const ZPxSceneDoc& doc, std::u16string_view fileName) {
  const auto unit = doc.GetDesignUnit();
  if (!unit || fileName.empty()) return false;
  // Makes the path comparable by text: with /w as the current directory, data/../t.xls becomes
  // /w/t.xls. This is lexical, so symbolic links are not resolved.
  const std::u16string path = std::filesystem::absolute(HBxFile::PathOf(fileName)).lexically_normal().u16string();
  return std::ranges::any_of(unit->GetExternalParamMgr()->GetFolders(), [&](const auto& folder) {
    // Letter case is ignored. A folder whose item is gone is compared by its stored name.
    return HBxString::EqualsNoCase(GetFolderFileName(doc, *folder, true), path);
  });
}
